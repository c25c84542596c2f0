/*
 * Drives the debug commands by their captions in a fully built sea and checks what each one leaves
 * behind: where the ship lies, which missions run, and what the slots, chests and bounty hold. The
 * fixture builds the sea before the test body, finds a command in its own set, invokes it and lets
 * frames pass before anything is measured. The HUD, the managers, the profile and the item and
 * mission catalogues are global, so tests alter them in place and take a reading beforehand to
 * compare with. Where the moment of invocation matters, a test invokes the command directly and
 * chooses the frames itself.
 */
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/bounty/BountyData.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/debug/DebugButtons.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/items/ShipItem.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/missions/StoryMissionGiver.h"
#include "game/missions/story/StoryMissionKinds.h"
#include "game/progression/battlepass/UIBattlePassMenu.h"
#include "game/world/pickups/CollectableItem_Chest.h"
#include "game/world/volumes/IslandTrigger.h"
#include "game/world/volumes/ShopAccessVolume.h"
#include "tests/game/world/WorldTest.h"

namespace skerrow {

/// A side mission that asks nothing, for the huts to offer: the sea holds none of its own yet.
class Mission_Errand : public Mission {
    REFLECTED(Mission_Errand);

public:
    std::string GetDescription() const override { return "An errand"; }
    void Initialize() override {}
    void OnMissionCancelled() override {}
};

// The asset text in AddErrand names this class as its type, so the reflected name and that text
// have to agree.
REFLECT(Mission_Errand, Mission);

namespace {

/// The real sea, built, with the commands of one front end.
class CheatsAtSea : public WorldTest {
protected:
    // A fresh fixture is made for each test, so each body starts with a newly built sea.
    CheatsAtSea() { Build(); }

    // The assertion returns from this helper only: an unknown caption is recorded as a failure
    // with its name, and the calling test carries on. The two frames let work that the command
    // leaves to later updates take effect before the caller measures.
    void Run(std::string_view caption) {
        const BrinkoCheats::Command* command = Commands.Find(caption);
        ASSERT_NE(command, nullptr) << caption;
        command->Invoke();
        RunFrames(2);
    }

    // The catalogue is handed out as const, so the cast is what lets a test put its own item among
    // those a command picks from. The reference returned and the catalogue entry are the same
    // object.
    static ShipItem& AddItem(std::string_view yaml) {
        ShipItem& item = BuildAsset<ShipItem>(yaml);
        const_cast<std::vector<Ref<ShipItem>>&>(ShipItem::AllItems()).push_back(&item);
        return item;
    }

    // Measured from where the ship is at the moment of the call, so the same place gives different
    // answers before and after a move.
    static float FromShip(Vec3 place) { return DistanceTo(Player().Self(), place); }

    /// The items of the HUD's slots, in order.
    static std::vector<std::string> SlotIds() {
        // An empty slot adds an empty string instead of being skipped. The list therefore keeps
        // one entry per slot, and comparing two lists also shows an item that has merely changed
        // slots.
        std::vector<std::string> ids;
        for (const Ref<UIBrinkoDragDropItem>& slot : InGameHUD::Instance->ItemSlots())
            ids.push_back(slot->Item ? slot->Item->ID : "");
        return ids;
    }

    // Inactive objects are not asked for here, unlike in the searches that pass Inactive::Include.
    static std::vector<Ref<CollectableItem_Chest>> ActiveChests() { return Scene::FindAll<CollectableItem_Chest>(); }

    static void AddErrand() {
        Mission& errand = BuildAsset<Mission_Errand>(
            "{type: Mission_Errand, ID: cheat_errand, Difficulty: EASY, Amount: [2, 2], DisplayName: Errand, Bonuses: "
            "[{Reward: GOLD, RangeLow: [12, 12], RangeHigh: [52, 52]}]}");
        // The errand takes the place of the huts' own jobs, so that a random pick can only be it.
        auto& catalogue = const_cast<std::vector<Ref<Mission>>&>(Mission::AllMissions());
        // The erase has to come before the push: the errand is no StoryMission either and would be
        // thrown out with the rest. Story missions stay, so the loaded chapter still has its
        // entry.
        std::erase_if(catalogue, [](const Ref<Mission>& mission) { return !As<StoryMission>(mission); });
        catalogue.push_back(&errand);
    }

    // The set keeps its cheat instances between runs, so state such as the hut index carries over
    // from one Run to the next within a test and starts anew with the next test.
    BrinkoCheats::CommandSet Commands;
};

TEST_F(CheatsAtSea, MovesLandOnTheWaterBesideTheirPlaceAndStopTheShip) {
    // The ship is given way on her first, so that the zero read after the move can only come from
    // the command.
    Player().RigidbodyComponent()->Velocity = Vec3(0, 0, 2);
    // Invoked directly, because the velocity has to be read before a frame of physics can change
    // it.
    Commands.Find("Teleport To Human")->Invoke();
    EXPECT_EQ(Player().RigidbodyComponent()->Velocity, Vec3(0));
    RunFrames(2);
    const Ref<IslandTrigger> start = World().GetStartIslandTrigger(E_WORLD_LOCALE::HUMAN);
    ASSERT_TRUE(start);
    EXPECT_LT(FromShip(start->Self().Position()), 25);

    const std::pair<std::string_view, E_ISLAND_MODIFIER> bosses[] = {
        {"Teleport To Broadside", E_ISLAND_MODIFIER::BOSS_BROADSIDE},
        {"Teleport To Bullet", E_ISLAND_MODIFIER::BOSS_BULLET},
        {"Teleport To Crab", E_ISLAND_MODIFIER::BOSS_CRAB},
        {"Teleport To Mortar", E_ISLAND_MODIFIER::BOSS_MORTAR},
        {"Teleport To Snake", E_ISLAND_MODIFIER::BOSS_SNAKE},
        {"Teleport To Dragon", E_ISLAND_MODIFIER::BOSS_DRAGON_FLYING},
        {"Teleport To Serpent", E_ISLAND_MODIFIER::BOSS_DRAGON_WATER}};
    for (const auto& [caption, modifier] : bosses) {
        SCOPED_TRACE(caption);
        const ChunkManager::SlotList slots = World().GetIslandTriggers(modifier);
        ASSERT_FALSE(slots.empty());
        Run(caption);
        // The place to compare with is 15 units towards negative z from the first slot, not the
        // slot itself. With the limit of 20 the ship may lie up to 35 from the slot, but only on
        // that side.
        EXPECT_LT(FromShip(slots.front()->Self().Position() + Vec3(0, 0, -15)), 20);
    }

    const std::pair<std::string_view, E_WORLD_LOCALE> homes[] = {{"Teleport To Dwarves", E_WORLD_LOCALE::DWARF},
                                                                 {"Teleport To Orcs", E_WORLD_LOCALE::ORC},
                                                                 {"Teleport To Vikings", E_WORLD_LOCALE::VIKING},
                                                                 {"Teleport To Elves", E_WORLD_LOCALE::ELF}};
    for (const auto& [caption, locale] : homes) {
        SCOPED_TRACE(caption);
        const Ref<IslandTrigger> home = World().GetStartIslandTrigger(locale);
        ASSERT_TRUE(home);
        Run(caption);
        EXPECT_LT(FromShip(home->Self().Position()), 25);
    }

    Run("Teleport To Nearest Shop");
    // The start value is far above the limit, so a sea without shops fails the check below instead
    // of passing it.
    float nearest = 1e9f;
    for (const Ref<ShopAccessVolume>& shop : Scene::FindAll<ShopAccessVolume>())
        nearest = std::min(nearest, FromShip(shop->Self().Position()));
    EXPECT_LT(nearest, 20);

    Player().TeleportTo(Vec3(0, 0, -148));
    RunFrames(2);
    // Lines logged by the moves so far are dropped, so that the single message counted below
    // belongs to this command.
    Messages.clear();
    Run("Get Island Enemies Left");
    EXPECT_EQ(Messages.size(), 1u);
}

TEST_F(CheatsAtSea, ThreeHutsAreVisitedInTurnAndThenTheFirstAgain) {
    std::vector<Ref<StoryMissionGiver>> huts = Scene::FindAll<StoryMissionGiver>();
    ASSERT_GE(huts.size(), 3u);
    // The huts beyond the third are switched off to make the round exactly three long. The fourth
    // visit then has to wrap round to index 0, however many huts the sea holds.
    for (size_t hut = 3; hut < huts.size(); ++hut)
        huts[hut]->Self().SetActive(false);
    huts.resize(3);
    std::vector<size_t> visited;
    for (int visit = 0; visit < 4; ++visit) {
        Run("Spawn At Next Story Mission Hut");
        // The hut visited is worked out from the ship's position: the nearest one counts. The
        // comparison is strict, so the lower index wins a tie.
        size_t nearest = 0;
        for (size_t hut = 0; hut < huts.size(); ++hut)
            if (FromShip(huts[hut]->Self().Position()) < FromShip(huts[nearest]->Self().Position()))
                nearest = hut;
        visited.push_back(nearest);
    }
    EXPECT_EQ(visited, (std::vector<size_t>{0, 1, 2, 0}));
    // The panel's list counts apart from this one.
    EXPECT_EQ(BrinkoCheats::CommandSet().Instance<MissionCheats>().hutIndex, 0);
}

TEST_F(CheatsAtSea, ARandomMissionIsTakenFromTheNearestHut) {
    AddErrand();
    const std::vector<Ref<MissionGiver>> huts = Scene::FindAll<MissionGiver>();
    ASSERT_FALSE(huts.empty());
    // The last hut is taken rather than the first, so that where there are several, a command that
    // simply used the first one found would name the wrong giver.
    const Ref<MissionGiver> hut = huts.back();
    MoorAt(hut->Self().Position() + Vec3(0, 0, -4));
    const size_t before = MissionManager::Instance->ActiveMissions.size();
    Run("Give Random Mission");
    ASSERT_EQ(MissionManager::Instance->ActiveMissions.size(), before + 1);
    EXPECT_FALSE(As<StoryMission>(MissionManager::Instance->ActiveMissions.back().Get())) << "any side mission";
    EXPECT_EQ(MissionManager::Instance->ActiveMissions.back()->Giver.Get(), hut.Get());
    // Taking the mission also leaves this hut as the current giver, just as the mission itself
    // records it.
    EXPECT_EQ(MissionGiverBase::Current.Get(), hut.Get());
}

TEST_F(CheatsAtSea, TheObjectiveMoveWaitsASecondOfUnpausedPlayAndLandsBesideTheTarget) {
    const Ref<StoryMission> chapter = MissionManager::Instance->GetLoadedStoryMission();
    // Only this kind of chapter offers the target position used here, so the test depends on the
    // sea starting with one.
    const auto* sailTo = As<StoryMission_DistanceCheck>(chapter.Get());
    ASSERT_TRUE(sailTo) << (chapter ? chapter->ID : "no chapter");
    const Vec3 target = sailTo->GetTeleportTargetPosition();
    // The ship has to start well outside the final limit of 25, or the last check would hold
    // without any move.
    ASSERT_GT(FromShip(target), 30);
    Commands.Find("Spawn At Find Objective")->Invoke();
    GameManager::TogglePause(true);
    // Two paused seconds are longer than the whole wait, so a timer that ran on through the pause
    // would have moved the ship by now.
    RunSeconds(2);
    EXPECT_GT(FromShip(target), 30);
    GameManager::TogglePause(false);
    // Half a second of play is still short of the wait. The next 0.6 brings the unpaused total to
    // 1.1 seconds, just past it, and only then may the ship have moved.
    RunSeconds(0.5f);
    EXPECT_GT(FromShip(target), 30);
    RunSeconds(0.6f);
    EXPECT_LT(FromShip(target), 25);
}

TEST_F(CheatsAtSea, EachChestCommandBringsItsRarityToThePlayerWithItsCards) {
    const std::pair<std::string_view, E_ITEM_RARITY> rows[] = {{"Spawn Common Chest", E_ITEM_RARITY::COMMON},
                                                               {"Spawn Un Common Chest", E_ITEM_RARITY::UNCOMMON},
                                                               {"Spawn Rare Chest", E_ITEM_RARITY::RARE},
                                                               {"Spawn Legendary Chest", E_ITEM_RARITY::LEGENDARY}};
    for (const auto& [caption, rarity] : rows) {
        SCOPED_TRACE(caption);
        const auto before = ActiveChests();
        // No frame runs between the command and the checks, so the chest is read as it was
        // spawned, still within one unit of the ship.
        Commands.Find(caption)->Invoke();
        const std::vector<Ref<CollectableItem_Chest>> after = ActiveChests();
        ASSERT_EQ(after.size(), before.size() + 1);
        // The new chest is taken to be the last one found. The size check above comes first, so
        // the list is not empty here.
        const CollectableItem_Chest& chest = *after.back();
        EXPECT_EQ(chest.ChestRarity, rarity);
        EXPECT_EQ(chest.RewardsToGive.size(), 3u);
        EXPECT_EQ(chest.SpawnType, E_COLLECTABLE_SPAWN_TYPE::ARC_TOWARDS_PLAYER);
        EXPECT_LT(FromShip(chest.Self().Position()), 1);
        // These frames let the chest act before the next row. Each row counts afresh, so it does
        // not matter whether the earlier chest is still there.
        RunFrames(2);
    }
}

// A fresh sea for each row, which lacks one thing: the commands that need it leave the run and its file as they were,
// and log only their own lines.
TEST_F(CheatsAtSea, EachCommandWithoutTheOneThingItNeedsDoesNothing) {
    // One row: what is missing, how to take it away, the captions that must then do nothing, and
    // the log lines that must appear. An empty Lines asks for no particular line.
    struct Need {
        std::string_view What;
        std::function<void()> Remove;
        std::vector<std::string_view> Captions;
        std::vector<std::string> Lines;
    };
    // A command that needs two things stands in two rows: the move to the objective is tried once
    // without the HUD and once without the mission manager.
    const Need needs[] = {
        {"the HUD",
         [] { DestroyNow(InGameHUD::Instance.Get()); },
         {"Give Rare Weapons", "Give Rare Or Higher Random Weapons", "Spawn Rare Chest", "Spawn At Find Objective",
          "Spawn At Next Story Mission Hut", "Show Battle Pass Button"},
         {"Ingamehud instance is null"}},
        {"the mission manager",
         [] { DestroyNow(MissionManager::Instance.Get()); },
         {"Next Story Mission", "Give Random Mission", "Spawn Common Chest", "Spawn At Find Objective"},
         {}},
        {"the battle pass's screen",
         [] { DestroyNow(&UIBattlePassMenu::Instance()->Self()); },
         {"Finish Current Season"},
         {}},
    };
    for (const Need& need : needs) {
        SCOPED_TRACE(need.What);
        // The row before destroyed part of its sea, so each row builds again. All that follows up
        // to the removal is set up while everything still exists.
        Build();
        AddErrand();
        const std::vector<Ref<MissionGiver>> huts = Scene::FindAll<MissionGiver>();
        ASSERT_FALSE(huts.empty());
        // Moored at a hut with the errand on offer, the random mission lacks nothing but what this
        // row removes.
        MoorAt(huts.back()->Self().Position() + Vec3(0, 0, -4));
        const auto* sailTo = As<StoryMission_DistanceCheck>(MissionManager::Instance->GetLoadedStoryMission().Get());
        ASSERT_TRUE(sailTo);
        // The target and the ID are copied out now, because the chapter may no longer be reachable
        // once the manager is destroyed.
        const Vec3 objective = sailTo->GetTeleportTargetPosition();
        const std::string chapter = sailTo->ID;
        const size_t missions = MissionManager::Instance->ActiveMissions.size();
        const std::vector<std::string> slots = SlotIds();
        // Saving first brings the file level with the profile in memory. A save made by a command
        // that had changed something would then show as a difference from this reading.
        PlayerProfile::SaveProfile();
        const auto file = [] { return Files::Read(PlayerProfile::ProfileFilePath(Profile().PlayerName)); };
        const auto saved = file();
        const Vec3 at = Player().Self().Position();
        const int rank = Profile().SavedBattlePass.Rank;

        need.Remove();
        RunFrames();
        Messages.clear();
        for (const std::string_view caption : need.Captions)
            Commands.Find(caption)->Invoke();
        // Longer than the one-second wait of the objective move, so a move that had only been put
        // off would show in the distances below.
        RunSeconds(1.5f);
        EXPECT_EQ(file(), saved);
        // The allowance of 5 leaves room for the ship to drift during the wait.
        EXPECT_LT(FromShip(at), 5);
        EXPECT_GT(FromShip(objective), 25);
        EXPECT_TRUE(ActiveChests().empty());
        EXPECT_EQ(Profile().SavedBattlePass.Rank, rank);
        // The slots and missions can be compared only in rows that left their owner alive.
        if (InGameHUD::Instance)
            EXPECT_EQ(SlotIds(), slots);
        if (MissionManager::Instance) {
            EXPECT_EQ(MissionManager::Instance->ActiveMissions.size(), missions);
            EXPECT_EQ(MissionManager::Instance->GetLoadedStoryMission()->ID, chapter);
        }
        for (const std::string& line : need.Lines)
            EXPECT_THAT(Messages, testing::Contains(line));
        // Units that sink or sleep meanwhile find no HUD to take their bars back; that is the sea's own complaint.
        std::vector<std::string> errors = TakeErrors();
        std::erase_if(errors,
                      [](const std::string& error) { return ContainsText(error, "InGameHUD Instance is null"); });
        EXPECT_THAT(errors, testing::IsEmpty());
    }
}

TEST_F(CheatsAtSea, TheNextStoryMissionPaysItsChapterAndGivesTheNext) {
    const Ref<StoryMission> chapter = MissionManager::Instance->GetLoadedStoryMission();
    ASSERT_TRUE(chapter);
    const std::string first = chapter->ID;
    Run("Next Story Mission");
    // The hand-over takes time, and there may be no loaded chapter in between. A null therefore
    // counts as not yet, and the wait ends only on a chapter with another ID.
    EXPECT_TRUE(RunUntil([&] {
        const Ref<StoryMission> now = MissionManager::Instance->GetLoadedStoryMission();
        return now && now->ID != first;
    }));
}

TEST_F(CheatsAtSea, TheLastFightRefusesTheItemsItCannotUse) {
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        item->ItemRarity = E_ITEM_RARITY::COMMON;
    // Added after the loop, which would otherwise have made it COMMON as well. It is now the one
    // LEGENDARY item, so the command has a single candidate and the result is known.
    AddItem("{type: ShipItem, ID: Wrecking_Ball_Iron, ItemType: PASSIVE_WEAPON, ItemRarity: LEGENDARY}");
    const Ref<StoryMission> chapter =
        MissionManager::Instance ? MissionManager::Instance->GetLoadedStoryMission() : nullptr;
    ASSERT_TRUE(chapter);
    const std::string ownId = chapter->ID;
    // Works like SlotIds but looks at passive slots only, since the item at stake is a passive
    // weapon.
    const auto passiveItems = [] {
        std::vector<std::string> ids;
        for (const Ref<UIBrinkoDragDropItem>& slot : InGameHUD::Instance->ItemSlots())
            if (slot->Slot.Type == E_SLOT_TYPE::PASSIVE)
                ids.push_back(slot->Item ? slot->Item->ID : "");
        return ids;
    };
    const std::vector<std::string> before = passiveItems();
    // The live chapter is given the final mission's ID, so the command believes the last fight is
    // on. The ID is put back before the second run, which shows that it alone caused the refusal.
    chapter->ID = StoryMission::FinalMissionId;
    Run("Give Legendary Weapons");
    EXPECT_EQ(passiveItems(), before);
    chapter->ID = ownId;
    Run("Give Legendary Weapons");
    EXPECT_THAT(passiveItems(), testing::Each("Wrecking_Ball_Iron"));
}

TEST_F(CheatsAtSea, GiveBountyEndsOnceHuntedOrWhenARaiseChangesNothing) {
    BountyManager& bounty = *GameManager::BOUNTY_MANAGER;
    // With the bounty off a raise leaves the rating as it was, which is the sign for the command's
    // repeating loop to stop.
    bounty.EnableBounty = false;
    Run("Give Bounty");
    RunFrames(5);
    EXPECT_FALSE(bounty.HasBounty);
    // The loop has given up: switching the bounty on later raises nothing by itself.
    bounty.EnableBounty = true;
    const float rating = bounty.WantedRating;
    RunFrames(5);
    EXPECT_EQ(bounty.WantedRating, rating);

    Run("Give Bounty");
    // The command is invoked once and goes on raising over later frames until the hunt begins, so
    // the test polls instead of counting presses.
    ASSERT_TRUE(RunUntil([&] { return bounty.HasBounty; }, 30));
    // Once the hunters are out, it does nothing.
    const float hunted = bounty.WantedRating;
    Run("Give Bounty");
    RunFrames(5);
    EXPECT_EQ(bounty.WantedRating, hunted);
}

TEST_F(CheatsAtSea, RemoveBountyTakesSomeOffAndARaiseUnderWayEndsWithItsManager) {
    BountyManager& bounty = *GameManager::BOUNTY_MANAGER;
    // There has to be some rating to take off before the removal can be seen.
    bounty.AddBounty();
    const float raised = bounty.WantedRating;
    ASSERT_GT(raised, 0);
    Run("Remove Bounty");
    EXPECT_LT(bounty.WantedRating, raised);

    Run("Give Bounty");
    // The raise must still be under way at this point, or destroying the manager would not
    // interrupt anything. The local reference must not be used after that.
    ASSERT_FALSE(bounty.HasBounty);
    Destroy(&bounty);
    RunFrames(5);
    EXPECT_FALSE(GameManager::BOUNTY_MANAGER);
}

TEST_F(CheatsAtSea, ThePanelsBountyKillSinksTheHuntingCampAndLeavesTheSleepingOnes) {
    DebugButtons& panel = SpawnWith<DebugButtons>();
    BountyManager& bounty = *GameManager::BOUNTY_MANAGER;
    // Finds a camp by its object name and collects its units. Camps and units may be inactive
    // until a stage wakes them, so both searches include inactive ones; an unknown name gives an
    // empty list.
    const auto hunters = [](std::string_view camp) {
        for (const Ref<BountyCamp>& each : Scene::FindAll<BountyCamp>(Inactive::Include))
            if (each->Self().Name == camp)
                return each->Self().GetAllInChildren<BrinkoEnemy>(Inactive::Include);
        return std::vector<Ref<BrinkoEnemy>>();
    };
    // Both lists are gathered before the camp is woken, so the same units can be followed through
    // the kill.
    const std::vector<Ref<BrinkoEnemy>> sleeping = hunters("SEA_PATROL_Bounty_Camp");
    const std::vector<Ref<BrinkoEnemy>> hunting = hunters("MARAUDER_Bounty_Camp");
    ASSERT_FALSE(sleeping.empty());
    ASSERT_FALSE(hunting.empty());

    // The second stage's camp out before the first's: the sleeping camp comes first in the scene.
    bounty.ActivateBounty(E_WANTED_STAGE::MARAUDER);
    // Waking the camp directly skips the usual raises, so the flag that marks a hunt is set by
    // hand.
    bounty.HasBounty = true;
    RunFrames(2);
    panel.KillBounty();
    RunFrames(2);
    // A unit that has already been removed leaves a null reference, which counts as sunk. For the
    // sleeping camp below, null counts as a failure.
    for (const Ref<BrinkoEnemy>& unit : hunting)
        EXPECT_TRUE(!unit || unit->IsDead());
    for (const Ref<BrinkoEnemy>& unit : sleeping)
        EXPECT_TRUE(unit && !unit->IsDead());
}

TEST_F(CheatsAtSea, ThePanelsBountyButtonAlsoGivesUpWhenTheBountyIsOff) {
    DebugButtons& panel = SpawnWith<DebugButtons>();
    BountyManager& bounty = *GameManager::BOUNTY_MANAGER;
    bounty.EnableBounty = false;
    panel.IncreaseBounty();
    RunFrames(3);
    bounty.EnableBounty = true;
    const float rating = bounty.WantedRating;
    RunFrames(3);
    EXPECT_EQ(bounty.WantedRating, rating);
    // A second press has to start a new raise, so having given up once must not leave the button
    // blocked.
    panel.IncreaseBounty();
    EXPECT_TRUE(RunUntil([&] { return bounty.HasBounty; }, 30));
}

} // namespace
} // namespace skerrow
