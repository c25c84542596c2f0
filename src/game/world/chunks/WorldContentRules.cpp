/*
 * Checks the game's content against what the world code needs in order to fill the sea. Three
 * rules do the work: one looks at the island folders by level, one at the placeholders inside each
 * island, and one at the sea scene with its slots, locales and huts. Each reports through
 * ContentCheck::Expect, and mostly goes on after a failure, so one run can show many faults. The
 * limits repeat conditions used while spawning, such as NeighbourDistance and the children of a
 * camp, so a change there has to be made here as well.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/kinds/BrinkoLootEntity.h"
#include "game/core/data/SpawnStartInfo.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/BrinkoLevelLoadManager.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/StoryMissionGiver.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/chunks/Island.h"
#include "game/world/chunks/Placeholders.h"
#include "game/world/volumes/IslandTrigger.h"
#include "game/world/volumes/RepairAccessVolume.h"
#include "game/world/volumes/ShopAccessVolume.h"
#include "game/world/volumes/WorldLocaleVolume.h"

namespace skerrow {
namespace {

using enum E_WORLD_LOCALE;
using Modifier = E_ISLAND_MODIFIER;

constexpr int FewestPlainIslands = 6;

template <class T>
std::vector<Ref<T>> Within(const SceneObject& object) {
    return TryGetComponentsInChildren<T>(object);
}

template <class T, class Test>
int CountWithin(const SceneObject& object, Test test) {
    return static_cast<int>(std::ranges::count_if(Within<T>(object), [&](const Ref<T>& one) { return test(*one); }));
}

// An island must match both locale and modifier exactly. A folder with many islands can therefore
// still count as empty for one pair.
ChunkManager::IslandList IslandsIn(std::string_view folder, E_WORLD_LOCALE locale, Modifier modifier) {
    ChunkManager::IslandList islands = Resources::LoadAll<Island>(folder);
    std::erase_if(islands,
                  [&](const Island* one) { return one->IslandLocale != locale || one->IslandModifier != modifier; });
    return islands;
}

void CheckLocaleIslands(ContentCheck& check, const std::string& folder, E_WORLD_LOCALE locale) {
    const ChunkManager::IslandList plain = IslandsIn(folder, locale, Modifier::NONE);
    check.Expect(CountOf(plain) >= FewestPlainIslands, folder, fmt::format("too few plain {} islands", locale));
    for (const Modifier modifier : {Modifier::START, Modifier::STRUCTURE})
        check.Expect(!IslandsIn(folder, locale, modifier).empty(), folder, fmt::format("no {} {}", locale, modifier));
    // Goes through the pairs in both directions, since containing is one-sided: "Reef Large"
    // contains "Reef" but not the other way round, so that pair is reported once. Case is ignored,
    // and an island is not compared with itself.
    for (const Island* island : plain)
        for (const Island* other : plain)
            check.Expect(island == other || !ToLowerContains(island->Self().Name, other->Self().Name), *island,
                         "its name contains another's, which could then never be its neighbour");
}

const ContentRule foldersFillEverySlot("Island folders", [](ContentCheck& check) {
    // The folders of single levels are checked for human islands only; the other four locales draw
    // on the bands 10, 20 and 30.
    for (const int level : {1, 2, 5, 6, 7, 8, 9})
        CheckLocaleIslands(check, fmt::format("Islands/Lv{}/", level), HUMAN);
    for (const int band : {10, 20, 30}) {
        const std::string folder = fmt::format("Islands/Lv{}/", band);
        for (const E_WORLD_LOCALE locale : {ORC, ELF, DWARF, VIKING})
            CheckLocaleIslands(check, folder, locale);
        for (const Modifier modifier : EnumValues<Modifier>())
            if (IsBossIslandModifier(modifier))
                check.Expect(!IslandsIn(folder, NONE, modifier).empty(), folder, fmt::format("no {}", modifier));
    }
});

const ContentRule islandsCanSpawn("Islands", [](ContentCheck& check) {
    for (const Island* island : Resources::LoadAll<Island>("Islands")) {
        const SceneObject& root = island->Self();
        for (const Dummy_Camp* camp : Within<Dummy_Camp>(root)) {
            const auto* adjusted = As<const DummyCamp_Adjusted>(camp);
            // An adjusted camp spawns from its own list, so CampEnemies is not looked at for it.
            const int members = adjusted ? CountOf(adjusted->CampEnemiesAsStructArray) : CountOf(camp->CampEnemies);
            // Matches SpawnCamp, which places no more enemies than there are children: four
            // enemies with three children fail here. An adjusted camp may be empty, a plain one
            // may not.
            check.Expect((adjusted || members > 0) && members <= camp->Self().ChildCount(), *camp,
                         "a camp needs enemies, and a child for each");
        }
        // Only an exact Dummy_Single needs a template. Dummy_Single_Adjusted spawns from its Enemy
        // field and passes without one.
        for (const Dummy_Single* single : Within<Dummy_Single>(root))
            check.Expect(single->DynamicTemplate || !single->IsExactly<Dummy_Single>(), *single,
                         "it stands for nothing");
        check.Expect(CountWithin<Dummy_Single>(root, std::mem_fn(&Dummy_Single::StandsFor<RepairAccessVolume>)) <= 1 &&
                         CountWithin<Dummy_Single>(root, std::mem_fn(&Dummy_Single::StandsFor<BrinkoLootEntity>)) <= 1,
                     *island, "only one repair ship and one gold ship are thinned out");
        const auto isClose = [&](const Dummy_Camp& camp) {
            return DistanceTo(root, camp.Self()) < IslandTrigger::CloseGuardDistance;
        };
        // Asked of plain islands only, and a camp exactly at CloseGuardDistance doesn't count as
        // close.
        check.Expect(island->IslandModifier != Modifier::NONE || CountWithin<Dummy_Camp>(root, isClose) > 0, *island,
                     "it needs a camp close enough to stay when the island is UNCOMMON");
    }
});

void CheckSlots(ContentCheck& check, const ChunkManager& world) {
    const ChunkManager::SlotList slots = world.GetIslandTriggers();
    // Within looks at every depth and the lists are compared in order, so a slot nested deeper or
    // listed in another place fails.
    check.Expect(slots == Within<IslandTrigger>(world.Self()), world, "slots must be its direct children");
    for (const IslandTrigger* slot : slots) {
        const SceneObject& place = slot->Self();
        check.Expect(place.ChildCount() == 0 && place.Layer() == LAYER_ISLAND_TRIGGER && place.Get<Collider>(), *slot,
                     "a slot is a childless trigger on the layer IslandTrigger");
        // Relies on the order of the enum: NONE, START and STRUCTURE lie at or below STRUCTURE and
        // are skipped. The camp bosses are covered by the folder rule, but FINAL_BOSS is not one
        // of them and is checked here. An island in either of the two folders is enough.
        if (slot->IslandModifier > Modifier::STRUCTURE && !IsBossIslandModifier(slot->IslandModifier))
            check.Expect(!IslandsIn("Islands/Missions", slot->IslandLocale, slot->IslandModifier).empty() ||
                             !IslandsIn("Islands/PortalIslands", slot->IslandLocale, slot->IslandModifier).empty(),
                         *slot, "no story island fits it");
    }
    // Makes sure that SetStructureByLocale finds a plain slot for each site whatever the seed. Two
    // sites can compete for a slot only if they lie less than twice NeighbourDistance apart. If
    // three sites, this one included, lie that close, three plain slots are needed: the other two
    // take at most two of them, and one is left.
    for (const IslandTrigger* site : world.GetIslandTriggers(Modifier::STRUCTURE)) {
        const auto countNear = [&](Modifier modifier, float distance) {
            return std::ranges::count_if(world.GetIslandTriggers(modifier), [&](const IslandTrigger* other) {
                return other->IslandLocale == site->IslandLocale && DistanceTo(site->Self(), other->Self()) < distance;
            });
        };
        // Every site within twice the distance, itself included, may take one of those slots.
        check.Expect(countNear(Modifier::NONE, ChunkManager::NeighbourDistance) >=
                         countNear(Modifier::STRUCTURE, 2 * ChunkManager::NeighbourDistance),
                     *site, "some seeds leave this site no plain slot to move to");
        // SetStructureByLocale hands this index to the chosen slot and leaves -1 behind, so a
        // negative one here would give the moved site no name.
        check.Expect(site->MapNameIndex >= 0, *site, "a site needs a name");
    }
}

void CheckLocale(ContentCheck& check, const SceneObject& sea, const ChunkManager& world, E_WORLD_LOCALE locale) {
    const auto isHere = [&](const auto& thing) { return thing.Locale == locale; };
    // Only shops with a story hut are counted, so a locale may have more shops as long as exactly
    // one of them has the template.
    const auto hasStoryHut = [&](const ShopAccessVolume& shop) { return isHere(shop) && shop.MissionHutTemplate; };
    check.Expect(CountWithin<WorldLocaleVolume>(sea, isHere) > 0 && CountWithin<PlayerSpawnPoint>(sea, isHere) == 1 &&
                     CountWithin<ShopAccessVolume>(sea, hasStoryHut) == 1 && world.GetStartIslandTrigger(locale),
                 world,
                 fmt::format("{} needs a volume, a spawn point, a start slot and a shop with a story hut", locale));
}

void CheckHuts(ContentCheck& check, const SceneObject& sea) {
    for (const MissionGiver* place : Within<MissionGiver>(sea)) {
        // The place finds itself too, at distance 0, which is why the count must be above 1: two
        // means one real neighbour.
        const auto isNear = [&](const MissionGiver& other) {
            return DistanceTo(place->Self(), other.Self()) <= ChunkManager::HutClusterDistance;
        };
        check.Expect(CountWithin<MissionGiver>(sea, isNear) > 1, *place, "a lone place can never get a hut");
    }
    const std::vector<Ref<StoryMissionGiver>> givers = check.All<StoryMissionGiver>();
    // The ids are put together from the prefix and the name, such as npc_orc. Five of them belong
    // to peoples and four to points of the compass.
    for (const std::string who : {"orc", "human", "elf", "dwarf", "viking", "north", "south", "east", "west"})
        check.Expect(FindIf(givers, [&](const StoryMissionGiver* giver) { return giver->ID == "npc_" + who; }), sea,
                     "there is no story giver npc_" + who);
}

const ContentRule seaIsComplete("The sea", [](ContentCheck& check) {
    const SceneObject* sea = check.ExpectScene(BrinkoLevelLoadManager::MediumWorldSceneName);
    const ChunkManager* world = sea ? sea->GetInChildren<ChunkManager>() : nullptr;
    // Stops here because all the checks below need both the scene and its ChunkManager.
    if (!check.Expect(world, BrinkoLevelLoadManager::MediumWorldSceneName, "it needs a ChunkManager"))
        return;
    CheckSlots(check, *world);
    for (const E_WORLD_LOCALE locale : {ORC, HUMAN, ELF, DWARF, VIKING})
        CheckLocale(check, *sea, *world, locale);
    CheckHuts(check, *sea);

    // Guards a project setting, not the scene: the activation trigger must ignore each of these
    // four layers.
    for (const int layer : {LAYER_DEFAULT, LAYER_STATIC_OBSTACLES, LAYER_ENEMY, LAYER_ENTITY_CAMP})
        check.Expect(!LayerMatrix::Get().Meet(LAYER_ACTIVATION_TRIGGER, layer), "settings/layers.yaml",
                     fmt::format("the activation trigger must not meet layer {}", layer));
});

} // namespace
} // namespace skerrow
