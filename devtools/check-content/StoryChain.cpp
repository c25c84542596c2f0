// The story from its first chapter to the final fight: every chapter once, in its settled order, with the places,
// givers, templates and gate keys that it needs.

#include "engine/animation/SplineMover.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/TypeInfo.h"
#include "game/ai/camps/CampZones.h"
#include "game/ai/kinds/Guards.h"
#include "game/bosses/gates/BossGateKinds.h"
#include "game/hud/trident/UITridentScreen.h"
#include "game/items/ShipItem.h"
#include "game/items/kinds/Item_BasicProjectile.h"
#include "game/items/kinds/Item_MachineGun.h"
#include "game/items/kinds/Item_Particle.h"
#include "game/missions/StoryMissionGiver.h"
#include "game/missions/story/BossChapters.h"
#include "game/missions/story/Story_FindGoldBoat.h"
#include "game/missions/story/Story_FishingHutChapters.h"
#include "game/missions/story/Story_PlaceChapters.h"
#include "game/missions/story/Story_VisitChapters.h"
#include "game/missions/zones/MissionKillZone.h"
#include "game/screens/story/UIStoryTowerMenus.h"
#include "game/world/pickups/SpawnCollectableOnDeath.h"
#include "game/world/volumes/IslandTrigger.h"
#include "game/world/volumes/TeleportVolume.h"

#include <set>

namespace skerrow {

namespace {

// Holds the settled list of story chapters and checks the chain of missions in the content against
// it. CheckOrder goes through list and chain side by side: a chapter after the opening that cannot
// play yet is noted as unfilled, while other gaps are errors. CheckNeeds then asks each chapter in
// the chain for its giver and, by its class, for island slots, templates, menu pages or a boss
// gate. The rule at the end runs both on the same chain, so faults of order do not keep the needs
// from being checked.
struct Chapter {
    std::string_view Id;
    /// The class that plays it. A chapter whose class or asset is not in the game yet is left out of the chain.
    std::string_view Class;
};

/// Saves hold these ids, so the order is settled for good.
constexpr Chapter TheStory[] = {
    {"dabloon_defeat_island", "Story_DefeatIsland"},
    {"dabloon_upgrade", "Story_DabloonUpgrade"},
    {"equip_tutorial_items", "Story_EquipTutorialItems"},
    {"find_gold_boat", "Story_FindGoldBoat"},
    {"summon_to_fishing_hut", "Story_SummonToFishingHut"},
    {"kill_crab_monster", "Story_KillCrabMonster"},
    {"capture_tutorial_structure", "Story_CaptureTutorialStructure"},
    {"necromancer_meeting", "Story_Necromancer_Meeting"},
    {"necromancer_escort", "Story_Necromancer_Escort"},
    {"kill_undead_enemies", "Story_KillUndeadEnemies"},
    {"find_human_skull_hut", "Story_FindHumanSkullHut"},
    {"kill_fish_monsters", "Story_KillFishMonsters"},
    {"fish_monster_ship_delivery", "Story_FishMonsterShipDelivery"},
    {"summoned_by_pirates_cove", "Story_SummonedByPiratesCove"},
    {"find_wizard_tower", "Story_FindWizardTower"},
    {"chase_necromancer", "Story_ChaseNecromancer"},
    {"use_portal", "Story_UsePortal"},
    {"kill_dwarf_mech", "Story_KillDwarfMech"},
    {"deliver_crystal_ball", "Story_DeliverCrystalBall"},
    {"kill_evil_tower", "Story_KillEvilTower"},
    {"find_boss_gate", "Story_FindBossGate"},
    {"kill_boss_broadside", "Story_KillBoss_Broadside"},
    {"kill_boss_bullet_hell", "Story_KillBoss_BulletHell"},
    {"kill_boss_mortar", "Story_KillBoss_Mortar"},
    {"kill_boss_snake", "Story_KillBoss_Snake"},
    {"kill_boss_shark", "Story_KillBoss_Shark"},
    {"kill_crocodile", "Story_KillCrocodile"},
    {"kill_boss_water_dragon", "Story_KillBoss_WaterDragon"},
    {"kill_boss_flying_dragon", "Story_KillBoss_FlyingDragon"},
    {"kill_volcano_monster", "Story_KillVolcanoMonster"},
    {"kill_boss_crab", "Story_KillBoss_Crab"},
    {"kill_final_boss", "Story_KillFinalBoss"},
};

// Chapters at index 0 to 2 must be in the chain in any case. The excuse of a missing class or
// asset holds only from index 3, find_gold_boat, onwards.
constexpr int FrozenOpening = 3;

/// Whether the chain walked from the first chapter is the story in its order, with only the chapters that cannot
/// play yet left out.
void CheckOrder(ContentCheck& check, const std::vector<Ref<StoryMission>>& chain) {
    std::set<std::string> seen;
    for (const Ref<StoryMission>& chapter : chain)
        check.Expect(seen.insert(chapter->ID).second, *chapter, "the chain comes back to this chapter");
    // The last chapter may lead nowhere, or back to one already walked. A next chapter that the
    // walk did not reach means that it broke off early. An empty chain has no last chapter and
    // skips this.
    if (const Ref<StoryMission> last = chain.empty() ? nullptr : chain.back())
        check.Expect(!last->NextMission || seen.contains(last->NextMission->ID), *last,
                     "the chain stops here, short of the final fight");

    // Place in the chain, which moves only on a match, while index goes through the whole list.
    // With a list of A, B, C and a chain of A, C: A matches, B is set aside while next stays at 1,
    // then C matches and next ends at 2, the chain's size.
    size_t next = 0;
    std::vector<std::string_view> waiting;
    for (int index = 0; index < std::ssize(TheStory); ++index) {
        const Chapter& wanted = TheStory[index];
        const bool chained = next < chain.size() && chain[next]->ID == wanted.Id;
        if (chained) {
            // A wrong class is reported, yet the chapter still counts as found, so that one
            // mistake does not put all later chapters out of place.
            const std::string_view kind = chain[next]->ClassName();
            check.Expect(kind == wanted.Class, *chain[next],
                         fmt::format("the chapter {} is a {}", wanted.Id, wanted.Class));
            ++next;
            continue;
        }
        const bool written = std::ranges::any_of(Mission::AllMissions(),
                                                 [&](const Ref<Mission>& mission) { return mission->ID == wanted.Id; });
        // Being playable takes both an asset with the id and a class of that name. A chapter with
        // both has no excuse for its absence, which is how one in the wrong place is caught.
        const bool playable = written && TypeInfo::Named(wanted.Class) != nullptr;
        check.Expect(index >= FrozenOpening && !playable, "the story",
                     fmt::format("the chapter {} is missing from the chain, or out of its place", wanted.Id));
        waiting.push_back(wanted.Id);
        check.Unfilled(fmt::format("story chapter {} ({})", wanted.Id, wanted.Class));
    }
    // The count stops at the first chapter without a match, so everything from there on is
    // included, real chapters too: a chain of A, X, C against a list of A, B, C reports 2, from X.
    // The index is guarded because the message is built even when the check passes.
    check.Expect(next == chain.size(), "the story",
                 fmt::format("the chain holds {} chapters that are not the story's, from {}", chain.size() - next,
                             next < chain.size() ? chain[next]->ID : std::string()));
    fmt::print("story: {} of {} chapters to {}{}{}\n", chain.size(), std::size(TheStory), StoryMission::FinalMissionId,
               waiting.empty() ? "" : "; not in the game yet: ", fmt::join(waiting, " "));
}

// Modifier and locale must belong to the same slot. NONE is compared like any other value: it
// finds slots marked NONE, not slots of whatever locale.
bool HasSlot(ContentCheck& check, E_WORLD_LOCALE locale, E_ISLAND_MODIFIER modifier) {
    return std::ranges::any_of(check.All<IslandTrigger>(), [&](const Ref<IslandTrigger>& slot) {
        return slot->IslandModifier == modifier && slot->IslandLocale == locale;
    });
}

void CheckSlot(ContentCheck& check, const StoryMission& chapter, E_WORLD_LOCALE locale, E_ISLAND_MODIFIER modifier) {
    check.Expect(HasSlot(check, locale, modifier), chapter,
                 fmt::format("the sea has no {} slot of the locale {} for this chapter", modifier, locale));
}

// The search uses the id alone; the last argument only tells the reader of the message where that
// id comes from.
void CheckGiver(ContentCheck& check, const StoryMission& chapter, std::string_view id, std::string_view what) {
    check.Expect(std::ranges::any_of(check.All<StoryMissionGiver>(),
                                     [&](const Ref<StoryMissionGiver>& giver) { return giver->ID == id; }),
                 chapter, fmt::format("no story giver has the id {} ({})", id, what));
}

// The number asked for is a count, not an index. Pages beyond it must be set as well, and a
// missing menu fails before its pages are touched.
void CheckTowerPages(ContentCheck& check, const StoryMission& chapter, const Ref<UIWizardTowerMenu>& menu, int pages) {
    check.Expect(menu && std::ssize(menu->Pages) >= pages &&
                     std::ranges::all_of(menu->Pages, [](auto& page) { return static_cast<bool>(page); }),
                 chapter, fmt::format("the wizard's pages need {} pages or more", pages));
}

/// The key item that the boss's gate yields to, when the gate's kind has one.
Ref<ShipItem> GateKey(BossGate& gate) {
    // A null result means either a gate of another kind or one whose Weapon is not set. The caller
    // notes both alike as unfilled.
    if (auto* shooting = As<BossGate_Shooting>(&gate))
        return Ref<ShipItem>(shooting->Weapon.Get());
    if (auto* mortar = As<BossGate_Mortar>(&gate))
        return Ref<ShipItem>(mortar->Weapon.Get());
    if (auto* crab = As<BossGate_Crab>(&gate))
        return Ref<ShipItem>(crab->Weapon.Get());
    return nullptr;
}

void CheckBossChapter(ContentCheck& check, Story_KillBoss& chapter) {
    CheckSlot(check, chapter, E_WORLD_LOCALE::NONE, chapter.Modifier());
    const auto gates = check.All<BossGate>();
    const auto gate =
        std::ranges::find_if(gates, [&](const Ref<BossGate>& one) { return one->BossType() == chapter.BossType(); });
    // A boss without a gate is noted as unfilled, not failed, and the return keeps the end
    // iterator from being dereferenced below.
    if (gate == gates.end()) {
        check.Unfilled(fmt::format("gate of the {} boss", chapter.BossType()));
        return;
    }
    const Ref<ShipItem> key = GateKey(**gate);
    // Having no key passes here, because the next step notes it as unfilled. A key that is set
    // must also be found by its id.
    check.Expect(!key || ShipItem::GetItemById(key->ID), chapter,
                 fmt::format("the gate's key {} is in no item table", key ? key->ID : std::string()));
    if (!key)
        check.Unfilled(fmt::format("key of the {} boss's gate", chapter.BossType()));
}

void CheckNeeds(ContentCheck& check, StoryMission& chapter) {
    CheckGiver(check, chapter, chapter.HutID, "HutID");
    // A boss chapter takes the first branch and is not asked for a plain island as well. The tests
    // further down stand on their own, so a chapter that fits several of them gets the checks of
    // each.
    if (auto* kill = As<Story_KillBoss>(&chapter))
        CheckBossChapter(check, *kill);
    else if (auto* island = As<Story_KillEnemyInChunk>(&chapter))
        CheckSlot(check, chapter, E_WORLD_LOCALE::NONE, island->Modifier());
    if (auto* convoy = As<Story_FindGoldBoat>(&chapter)) {
        const SplineMover* boat = convoy->GoldBoatPrefab.Get();
        check.Expect(convoy->Medium_GoldBoatPathPrefab && boat && convoy->GoldBoatGuardPrefab, chapter,
                     "the convoy needs its route, its gold boat and its guard");
        // The boat is tested again, since the check above reports a missing one and carries on.
        check.Expect(boat && boat->Self().GetInChildren<SpawnCollectableOnDeath_Chest>(Inactive::Include) &&
                         boat->Self().GetInChildren<AIEntityCampZone>(Inactive::Include),
                     chapter, "the gold boat must drop the chest that ends the chapter, and carry its camp");
    }
    if (auto* summons = As<Story_SummonToFishingHut>(&chapter)) {
        CheckGiver(check, chapter, summons->StoryGiverId, "StoryGiverId");
        CheckGiver(check, chapter, "npc_south", "the southern fishermen");
    }
    if (auto* crabs = As<Story_KillCrabMonster>(&chapter))
        check.Expect(
            crabs->MonsterCampPrefab &&
                !crabs->MonsterCampPrefab->Self().GetAllInChildren<BrinkoEnemy_Guard>(Inactive::Include).empty(),
            chapter, "the crabs' zone needs guards, whose first death wins the chapter");
    if (auto* tower = As<Story_FindWizardTower>(&chapter)) {
        CheckSlot(check, chapter, E_WORLD_LOCALE::NONE, E_ISLAND_MODIFIER::WIZARD_TOWER);
        CheckTowerPages(check, chapter, tower->MenuToSpawn, 1);
    }
    if (auto* ball = As<Story_DeliverCrystalBall>(&chapter)) {
        // InfoPage is an index, so the count needed is one more: a page at index 2 takes 3 pages.
        CheckTowerPages(check, chapter, ball->MenuToSpawn, Story_DeliverCrystalBall::InfoPage + 1);
        check.Expect(ball->BargePrefab && ball->BargeVisualPrefab, chapter, "the ball needs its barge and its load");
    }
    if (auto* portal = As<Story_UsePortal>(&chapter)) {
        CheckSlot(check, chapter, portal->FirstPortalLocale, portal->FirstPortalIslandModifier);
        CheckSlot(check, chapter, portal->SecondPortalLocale, portal->SecondPortalIslandModifier);
    }
    if (auto* crab = As<Story_KillBoss_Crab>(&chapter))
        check.Expect(crab->TridentScreenPrefab && crab->TridentScreenPrefab->TridentItem, chapter,
                     "the crab's chapter gives the trident through its screen");
}

const ContentRule theStoryIsWhole("The story", [](ContentCheck& check) {
    const std::vector<Ref<StoryMission>> chain = StoryMission::GetOrderedStoryMissions();
    CheckOrder(check, chain);
    // Needs are asked only of chapters that the chain holds, so one still waiting for its class or
    // asset raises no further faults.
    for (const Ref<StoryMission>& chapter : chain)
        CheckNeeds(check, *chapter);
});

} // namespace

} // namespace skerrow
