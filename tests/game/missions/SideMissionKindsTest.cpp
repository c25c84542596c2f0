/*
 * Plays side missions from offer to payment or cancellation and checks that the count survives a
 * restart, that pay comes once and that loans are returned. A table of callbacks, one entry per
 * mission asset, feeds a single long journey, and the later tests each take one rule further.
 * Progress is made by raising MissionManager's events directly, not by sailing or fighting. The
 * tests work on the live profile, its file on disk and ChunkManager's store of free places, so a
 * journey has to put all three back in order before the next one starts.
 */
#include "engine/scene/Reflect.h"
#include "game/ai/kinds/Guards.h"
#include "game/core/SmallBehaviours.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/UIMenuTab.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/hud/slots/UIItemSlots.h"
#include "game/items/ShipItem.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/missions/kinds/Mission_Collect.h"
#include "game/missions/kinds/Mission_EnvironmentTrigger.h"
#include "game/missions/kinds/Mission_Fetch.h"
#include "game/missions/kinds/Mission_Kill.h"
#include "game/missions/kinds/Mission_TestItem.h"
#include "game/missions/kinds/Mission_TestShip.h"
#include "game/missions/zones/MissionKillZone.h"
#include "game/screens/story/UIMissionReward.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/map/Waypoint.h"
#include "game/world/pickups/CollectableItem_MoveToPlayer.h"
#include "tests/support/SeaTest.h"
#include "tests/support/TargetDummy.h"

#include <filesystem>
#include <functional>

namespace skerrow {
namespace {

/// A sight that a test passes through by hand.
class TestSight : public Component, public ITriggerableEvent {
    REFLECTED(TestSight);

public:
    // Bird watching spawns the sight with this default and leaves it unchanged, so another kind
    // here would alter what that mission is shown.
    E_ENVIRONMENT_TRIGGER_TYPE Type = E_ENVIRONMENT_TRIGGER_TYPE::BIRDS;

    E_ENVIRONMENT_TRIGGER_TYPE EventType() const override { return Type; }
    // The event interface asks for an ID of its own, and the component's is passed on. The
    // qualified name matters: an unqualified call would come back to this override without end.
    ObjectId InstanceId() const override { return Component::InstanceId(); }
};

REFLECT(TestSight, Component);

// The free places below lie about 40, 41.2, 50 and 72.1 from here, so whichever three the rum hunt
// takes, they pass its check for a distance of at least 30.
constexpr Vec3 HutPlace{0, 0, 20};
// Sixty from the first hut. The fetch mission needs a second hut, since its item has to wait
// somewhere other than with its giver.
constexpr Vec3 FarHutPlace{0, 0, 80};
/// Free places for wrecks, from 30 to 90 of the hut.
const std::vector<Vec3> FreePlaces = {{40, 0, 20}, {-40, 0, 30}, {0, 0, 70}, {60, 0, 60}};

class SideMissions;

/// One kind's journey: what it lends when given, one step of progress, and what must be back once it has ended.
struct Kind {
    // Serves both as the resource path and as the trace label that tells which kind a failure
    // belongs to.
    std::string_view Asset;
    /// Whatever gets the mission ready to count, after it is given and after each restore.
    std::function<void(class SideMissions&, Mission&)> Prepare;
    // Step and Lent are called without a check, so every entry must fill them. Prepare, Returned
    // and ForgetWorld may stay empty. A failed ASSERT inside a callback leaves only that callback,
    // and the journey goes on.
    std::function<void(class SideMissions&, Mission&)> Step;
    /// Checks what is lent while it runs.
    std::function<void(Mission&)> Lent;
    /// Checks that everything lent is back.
    std::function<void()> Returned;
    /// What the sea of a new run no longer holds.
    std::function<void(Mission&)> ForgetWorld;
};

/// A run with the mission manager, two huts of the human waters and free places for wrecks, and a captain who owns a
/// gun, a decoy and a second ship, and has side missions open to him.
class SideMissions : public SeaTest {
public:
    // The order counts: the managers must exist before places and huts are handed to them, and the
    // profile must be filled before MissionManager::Initialize, which restores missions from it.
    // The two items equipped last are the baseline that the checks for returned loans compare
    // with.
    SideMissions() : SeaTest(Launch::Later) {
        SetSail();
        DropAnchor();
        Game().CurrentLocale = E_WORLD_LOCALE::HUMAN;
        Spawn("{components: {MissionManager: , ChunkManager: }}");
        // Places belong to a locale, so these are given under the same one that the game and both
        // huts use.
        for (const Vec3 place : FreePlaces)
            ChunkManager::Current->GiveHutPosition(E_WORLD_LOCALE::HUMAN, place);
        Hut = &Place(HutPlace);
        FarHut = &Place(FarHutPlace);
        Profile().SavedStory = {StoryMission::FirstMissionId, true, true};
        Profile().PlayerInventory.GiveItem("Cannon", 1);
        Profile().PlayerInventory.GiveItem("shark_call", 1);
        Profile().GiveShip(Ship::GetPlayerShip("Raider"));
        // The pay of many jobs would bring a new level, whose celebration waits in the screens' queue.
        Profile().PlayerMaxXP = 1000000;
        MissionManager::Initialize();
        Equip(E_SLOT_TYPE::PASSIVE, 0, "Cannon");
        Equip(E_SLOT_TYPE::ACTIVE, 0, "shark_call");
    }

    // The locale is set before the hut is registered, so that it is registered as a hut of the
    // human waters from the start.
    static MissionGiver& Place(Vec3 position) {
        auto& hut = SpawnAt<MissionGiver>("Places/MissionHut", position);
        hut.Locale = E_WORLD_LOCALE::HUMAN;
        MissionGiver::Register(hut);
        return hut;
    }

    static MissionManager& Manager() { return *MissionManager::Instance; }

    // Hidden bars are searched too, because the hold is usually closed when a test asks. Empty
    // entries are passed over, and null comes back when no slot has this type and index.
    static Ref<UIBrinkoDragDropItem> Slot(E_SLOT_TYPE type, int index) {
        for (const Ref<UIItemSlots>& bar : InGameHUD::Instance->Self().GetAllInChildren<UIItemSlots>(Inactive::Include))
            for (const Ref<UIBrinkoDragDropItem>& slot : bar->GetItemSlots())
                if (slot && slot->Slot.Type == type && slot->ItemIndex == index)
                    return slot;
        return nullptr;
    }
    // Goes through the slot in the interface, as a player's drag would, and then runs frames so
    // that the change can reach the ship. If the slot is missing, the ASSERT fails the test but
    // only returns from here.
    static void Equip(E_SLOT_TYPE type, int index, const std::string& id) {
        const Ref<UIBrinkoDragDropItem> slot = Slot(type, index);
        ASSERT_TRUE(slot) << "no slot " << index << " of type " << EnumName(type);
        slot->SetItem(id);
        RunFrames();
    }
    // Asks the ship itself, not the slot that Equip wrote to, so a change that never reached the
    // ship shows up. An empty slot gives an empty string.
    static std::string Equipped(E_SLOT_TYPE type, int index) {
        const Ref<ShipItem> item = Player().GetItemByTag(type, index);
        return item ? item->ID : "";
    }

    // Returns the first active mission that is not part of the story, or null. The tests run one
    // side mission at a time, so the first is the only one.
    static Mission* SideMission() {
        for (Mission* mission : Manager().ActiveMissions)
            if (mission && !As<StoryMission>(mission))
                return mission;
        return nullptr;
    }

    /// Takes the job at the hut, as its menu does, and puts away the inventory that a loan opens.
    Mission* Take(std::string_view path) {
        // A copy is offered because SetMissionRewards draws targets and pay into the mission, and
        // the shared asset must not carry them over to the next offer.
        const Held<Mission> offer = CopyAsset(Resources::Require<Mission>(path));
        offer->SetMissionRewards(true, false);
        offer->Giver = Hut;
        // The player stands in the hut's trigger while the job is queued and given, and leaves
        // before the screens are answered.
        Hut->OnPlayerEnteredTrigger();
        Manager().AddQueuedMission(*offer);
        Manager().GiveQueuedMissions();
        Hut->OnPlayerExitedTrigger();
        PutAwayScreens();
        // Looked up among the active missions, so callers hold the mission that the manager runs
        // and not the local offer.
        return SideMission();
    }

    /// Answers the screens that a job brings up: the hold that a loan opens, and the reward.
    static void PutAwayScreens() {
        // A few frames first, so that screens asked for just now have joined the queue before it
        // is checked.
        RunFrames(3);
        // At most eight rounds, so a screen that never closes leads to a failed check and not to a
        // test that hangs.
        for (int i = 0; i < 8 && InGameHUD::Instance->IsQueueBusy(); ++i) {
            for (const Ref<UIMissionReward>& reward : InGameHUD::Instance->Self().GetAllInChildren<UIMissionReward>())
                reward->CloseMenu();
            // The bare run builds no pages for the hold, so a loan's hold may wait unseen: its close hands over.
            const Ref<UIMenuTab> tab = InGameHUD::Instance->MenuTab;
            // An unseen hold is closed only while the game is not paused. When it is paused and
            // the hold is hidden, the hold is left alone.
            if (tab && (tab->Self().IsActive() || !GameManager::GameIsPaused()))
                tab->Close();
            RunSeconds(1);
        }
    }

    /// How a run ended: through the menus, which write the file, or killed, which leaves it as it last stood.
    enum class Ending { Quit, Killed };

    /// A restart: the live world forgets the mission, and a new run restores it from the file.
    static Mission* Restart(const std::function<void(Mission&)>& forgetWorld, Ending ending = Ending::Quit) {
        // The copy is taken before the old world is torn down and put back afterwards, so whatever
        // the teardown writes is lost, as it would be if the process had ended at that point.
        const std::string file = PlayerProfile::ProfileFilePath(Profile().PlayerName);
        const std::string left = file + ".left";
        // Skipped for a killed run, so that the next one sees only what the game had saved of its
        // own accord.
        if (ending == Ending::Quit)
            PlayerProfile::SaveProfile();
        std::filesystem::copy_file(file, left, std::filesystem::copy_options::overwrite_existing);
        if (Mission* running = SideMission()) {
            // Runs while the mission still exists, because the callbacks find wrecks and bottles
            // through its lists.
            if (forgetWorld)
                forgetWorld(*running);
            // Destroyed and not cancelled: cancelling gives back the loan, which a closing game
            // does not do. Pointers to the old mission are dead from here, so callers must use the
            // one returned.
            Destroy(*running);
        }
        RunFrames();
        // Whatever the old run would still have written goes with it.
        PlayerProfile::SaveProfile();
        // The rename replaces the file just written with the copy set aside above.
        std::filesystem::rename(left, file);
        PlayerProfile::RefreshSystemProfiles();
        PlayerProfile::LoadProfile(Profile().PlayerName);
        // Brings the missions back from the profile that was just loaded. Without it the lookup
        // below would find nothing to return.
        MissionManager::Initialize();
        return SideMission();
    }

    static Currency Purse() { return Profile().PlayerInventory.GetCurrency(); }
    /// Rises with any reward that a high offer can pay.
    static int64_t Wealth() {
        // One number for every sort of pay: 50 gold, 1 emerald, 3 goods, level 2 and 40 XP give 50
        // + 1000 + 3 + 200000 + 40 = 201093. The tests only compare two readings, so the weights
        // need not match any price.
        const Currency purse = Purse();
        return purse.Gold + (purse.Emerald + purse.Sapphire) * 1000 + Profile().PlayerInventory.PlayerGoods +
               Profile().PlayerLevel * int64_t{100000} + Profile().PlayerXP;
    }

    // Reports a kill without a fight: the dummy only carries the type that listeners look at, and
    // its size is left as it was spawned.
    static void Sink(E_TARGETABLE_TYPE type = E_TARGETABLE_TYPE::SHIP) {
        TargetDummy& dummy = SpawnWith<TargetDummy>();
        dummy.TargetType = type;
        MissionManager::OnEnemyKilled.Raise(dummy);
    }

    static std::vector<Kind> Kinds();

    Ref<MissionGiver> Hut;
    Ref<MissionGiver> FarHut;
};

int FreePlaceCount() {
    return ChunkManager::Current->GetNumEmptyHutPositions(E_WORLD_LOCALE::HUMAN);
}

// Fills Lent for kinds that lend nothing, as the journey calls it without asking whether it is
// set.
void NoLoan(Mission&) {}

std::vector<Kind> SideMissions::Kinds() {
    // Casting to a reference throws if the asset is of another class, so a wrong path fails
    // loudly. The callbacks capture this helper by value because they outlive the call to Kinds.
    const auto hunt = [](Mission& m) -> Mission_CollectWorld& { return dynamic_cast<Mission_CollectWorld&>(m); };
    return {
        {.Asset = "Missions/TestItem",
         .Prepare =
             [](SideMissions&, Mission& m) {
                 auto& test = dynamic_cast<Mission_TestItem&>(m);
                 const Ref<ShipItem> item = test.ItemToTest();
                 ASSERT_TRUE(Profile().PlayerInventory.OwnsItem(test.ItemIDToTest));
                 // Called again after the restore, when the item may already be back in its slot.
                 // It is then left there, so the gun or decoy noted as displaced is not replaced
                 // by the loan itself.
                 if (!Player().IsItemEquipped(std::string_view(test.ItemIDToTest)))
                     SideMissions::Equip(item->SlotType(), 0, test.ItemIDToTest);
             },
         .Step = [](SideMissions&, Mission&) { SideMissions::Sink(); },
         .Lent =
             [](Mission& m) {
                 EXPECT_TRUE(
                     Player().IsItemEquipped(std::string_view(dynamic_cast<Mission_TestItem&>(m).ItemIDToTest)));
             },
         .Returned =
             [] {
                 // Both slots are checked because the draw may lend an item for either one.
                 EXPECT_EQ(Equipped(E_SLOT_TYPE::PASSIVE, 0), "Cannon");
                 EXPECT_EQ(Equipped(E_SLOT_TYPE::ACTIVE, 0), "shark_call");
                 // No mission is left to ask which item was drawn, so the whole pool is checked.
                 // This works because the captain owns none of the pool's items himself.
                 for (const std::string& id : Resources::Require<Mission_TestItem>("Missions/TestItem").ItemPool)
                     EXPECT_FALSE(Profile().PlayerInventory.OwnsItem(id)) << id << " was lent, and is gone again";
             }},
        {.Asset = "Missions/SinkEasy",
         .Step =
             [](SideMissions&, Mission& m) {
                 // A unit of whatever kind and size the offer drew.
                 const auto& kill = dynamic_cast<Mission_Kill&>(m);
                 TargetDummy& unit = SpawnWith<TargetDummy>();
                 unit.TargetType = kill.TargetType;
                 // DEFAULT in an offer means that size does not matter, so the unit gets a real
                 // one. Otherwise it takes the size the offer asks for.
                 unit.EntitySize = kill.TargetSize == E_ENTITY_SIZE::DEFAULT ? E_ENTITY_SIZE::SMALL : kill.TargetSize;
                 MissionManager::OnEnemyKilled.Raise(unit);
             },
         .Lent = NoLoan},
        {.Asset = "Missions/GatherGold",
         .Step = [](SideMissions&, Mission&) { MissionManager::OnCollected.Raise(E_MISSION_COLLECT_TYPE::GOLD, 25); },
         .Lent = NoLoan},
        {.Asset = "Missions/RumHunt",
         .Step =
             [hunt](SideMissions&, Mission& m) {
                 ASSERT_FALSE(hunt(m).SpawnedCollectibles.empty());
                 // A bottle is named by the ID of its scene object, not by that of the component.
                 // The list is read afresh on each step, since the restore lays new bottles.
                 MissionManager::OnCollectedWorld.Raise(hunt(m).SpawnedCollectibles.front()->Self().InstanceId());
             },
         .Lent =
             [hunt](Mission& m) {
                 EXPECT_EQ(hunt(m).SpawnedShipwrecks.size(), 3u);
                 // Three of the four places are in use, which leaves one. The same must hold after
                 // a restart, so the restored wrecks may not take places on top of the old ones.
                 EXPECT_EQ(FreePlaceCount(), CountOf(FreePlaces) - 3) << "each wreck takes a free place";
                 for (const Ref<SceneObject>& wreck : hunt(m).SpawnedShipwrecks)
                     EXPECT_GE(DistanceTo(wreck->Position(), HutPlace), 30);
             },
         .Returned = [] { EXPECT_EQ(FreePlaceCount(), CountOf(FreePlaces)) << "the wrecks' places are free again"; },
         .ForgetWorld =
             [hunt](Mission& m) {
                 // The place is given back before the wreck is destroyed, because it is read from
                 // the wreck's position. Without this the three old wrecks would still hold their
                 // places and only one would be free for the restored mission.
                 for (const Ref<SceneObject>& wreck : hunt(m).SpawnedShipwrecks) {
                     ChunkManager::Current->GiveHutPosition(E_WORLD_LOCALE::HUMAN, Flat(wreck->Position()));
                     Destroy(wreck.Get());
                 }
                 for (const auto& bottle : hunt(m).SpawnedCollectibles)
                     Destroy(&bottle->Self());
             }},
        // Its first step is the pick-up at the far hut and the stowing; the second, the sail home.
        {.Asset = "Missions/FetchTrinket",
         .Step =
             [](SideMissions& run, Mission& m) {
                 auto& fetch = dynamic_cast<Mission_Fetch&>(m);
                 // Past the pick-up, all that remains is to reach the home hut, so a single event
                 // finishes the step.
                 if (fetch.FetchState != E_FETCH_STATE::PICKUP)
                     return MissionManager::OnGiverReached.Raise(*run.Hut);
                 ASSERT_EQ(fetch.Target.Get(), run.FarHut.Get()) << "the item waits at the far hut";
                 // Reaching home without the item must not complete the job. The checks that
                 // follow would fail if it did.
                 MissionManager::OnGiverReached.Raise(*run.Hut);
                 // Stands for the player's arrival at the far hut. It is more than a question
                 // here: the item is expected in the inventory right after it.
                 ASSERT_TRUE(Manager().IsMissionGiverPickup(run.FarHut->Self().InstanceId()));
                 EXPECT_TRUE(Profile().PlayerInventory.OwnsItem(fetch.FetchItemID));
                 // Puts the item where the gun sits, which gives the check for the return
                 // something to restore.
                 SideMissions::Equip(E_SLOT_TYPE::PASSIVE, 0, fetch.FetchItemID);
                 // Picking up and stowing together count as one of the two steps, and the delivery
                 // is the other.
                 EXPECT_EQ(fetch.GetProgressString(), "1/2");
             },
         .Lent =
             [](Mission& m) {
                 EXPECT_EQ(Equipped(E_SLOT_TYPE::PASSIVE, 0), dynamic_cast<Mission_Fetch&>(m).FetchItemID);
             },
         .Returned =
             [] {
                 EXPECT_EQ(Equipped(E_SLOT_TYPE::PASSIVE, 0), "Cannon") << "the gun is back where the item was";
                 // As with the lent items, no mission is left to name the one fetched, so every
                 // fetch item is looked for.
                 for (const Ref<ShipItem>& item : ShipItem::AllItems())
                     EXPECT_FALSE(ShipItem::IsFetchItem(item->ID) && Profile().PlayerInventory.OwnsItem(item->ID));
             }},
        {.Asset = "Missions/TestOwnedShip",
         .Step = [](SideMissions&, Mission&) { SideMissions::Sink(); },
         .Lent = [](Mission&) { EXPECT_EQ(Profile().NextShipID, "Raider"); },
         .Returned =
             [] {
                 EXPECT_EQ(Profile().NextShipID, GameManager::StartingShipID);
                 EXPECT_TRUE(Profile().OwnsShip("Raider")) << "an owned ship stays owned";
             }},
        {.Asset = "Missions/TestUnownedShip",
         .Step = [](SideMissions&, Mission&) { SideMissions::Sink(); },
         .Lent =
             [](Mission& m) {
                 const std::string& lent = dynamic_cast<Mission_TestShip&>(m).ShipIDToTest;
                 EXPECT_EQ(Profile().NextShipID, lent);
                 EXPECT_TRUE(Profile().OwnsShip(lent));
                 // The profile's choice of ship is not enough: the ship the player is sailing must
                 // have changed as well.
                 EXPECT_EQ(GameManager::GetPlayer()->ID, lent);
             },
         .Returned =
             [] {
                 EXPECT_EQ(Profile().NextShipID, GameManager::StartingShipID);
                 EXPECT_EQ(GameManager::GetPlayer()->ID, GameManager::StartingShipID);
                 // The starting ship and the Raider are the captain's own and are passed over. Any
                 // other ship still owned is a loan that was not taken back.
                 for (const Ref<Ship>& ship : Ship::AllShips())
                     if (ship->ID != GameManager::StartingShipID && ship->ID != "Raider")
                         EXPECT_FALSE(Profile().OwnsShip(ship->ID)) << ship->ID << " was only lent";
             }},
        {.Asset = "Missions/BirdWatching",
         .Step = [](SideMissions&,
                    Mission&) { MissionManager::OnEnvironmentTriggerActivated.Raise(SpawnWith<TestSight>()); },
         .Lent = NoLoan},
    };
}

TEST_F(SideMissions, EachKindCountsKeepsItsPlaceOverARestartPaysOnceAndGivesBackWhatItLent) {
    // All kinds run one after another in the same fixture, so something left behind by one can
    // make a later one fail.
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.Asset);
        Mission* mission = Take(kind.Asset);
        ASSERT_TRUE(mission);
        // Read before the restart, while this pointer is still good, and used below as the upper
        // limit of steps.
        const int required = mission->RequiredAmount;
        if (kind.Prepare)
            kind.Prepare(*this, *mission);

        // Counted and saved; a restart keeps the count and what is lent, and lends nothing twice.
        const std::string fresh = mission->GetProgressString();
        kind.Step(*this, *mission);
        kind.Lent(*mission);
        const std::string progress = mission->GetProgressString();
        EXPECT_NE(progress, fresh) << "a step counts";
        mission = Restart(kind.ForgetWorld);
        ASSERT_TRUE(mission);
        EXPECT_EQ(mission->GetProgressString(), progress);
        // The restored mission must find its way back to the hut that gave it.
        EXPECT_EQ(mission->Giver.Get(), Hut.Get());
        if (kind.Prepare)
            kind.Prepare(*this, *mission);
        kind.Lent(*mission);

        // Completed: paid once, and the loan is back.
        const int64_t before = Wealth();
        // One step is already counted, so the mission may end early. If 5 are needed and each step
        // counts 1, it is gone after four more, and asking for SideMission again keeps the
        // callback from using a dead pointer.
        for (int step = 0; step < required && SideMission(); ++step)
            kind.Step(*this, *mission);
        PutAwayScreens();
        ASSERT_FALSE(SideMission()) << "done after " << required << " steps";
        EXPECT_GT(Wealth(), before);
        EXPECT_EQ(Hut->State(), E_MISSION_GIVER_STATE::STORY);
        if (kind.Returned)
            kind.Returned();
        const int64_t paid = Wealth();
        // A kill and some gold, either of which would have moved a mission of that sort, must find
        // nothing left that listens and pays.
        Sink();
        MissionManager::OnCollected.Raise(E_MISSION_COLLECT_TYPE::GOLD, 25);
        EXPECT_EQ(Wealth(), paid) << "nothing more is paid";

        // Cancelled part of the way: no pay, and the loan is back just the same.
        mission = Take(kind.Asset);
        ASSERT_TRUE(mission);
        if (kind.Prepare)
            kind.Prepare(*this, *mission);
        // One step is made first, so the cancellation meets a mission with progress and with its
        // loan in use.
        kind.Step(*this, *mission);
        Manager().CancelMission(mission);
        PutAwayScreens();
        EXPECT_FALSE(SideMission());
        EXPECT_EQ(Wealth(), paid);
        if (kind.Returned)
            kind.Returned();
        // Story missions keep their records. Any other record would bring the cancelled job back
        // at the next start.
        for (const SavedMissionData& record : Profile().SavedMissions)
            EXPECT_TRUE(As<StoryMission>(Mission::GetMissionById(record.ID))) << record.ID << " is still saved";
        // The game killed at once: the next run has neither the mission nor what it lent.
        EXPECT_FALSE(Restart(kind.ForgetWorld, Ending::Killed)) << "a mission given up is back";
        if (kind.Returned)
            kind.Returned();
    }
    // Catches errors that were reported along the way without failing any check above.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SideMissions, AFetchKilledJustAfterItsItemIsStowedGoesHomeWithItAndIsPaidThere) {
    // The item stowed for the sail home: the next run sends the player home with it, and pays there.
    auto* fetch = dynamic_cast<Mission_Fetch*>(Take("Missions/FetchTrinket"));
    ASSERT_TRUE(fetch);
    ASSERT_TRUE(Manager().IsMissionGiverPickup(FarHut->Self().InstanceId()));
    Equip(E_SLOT_TYPE::PASSIVE, 0, fetch->FetchItemID);
    // Nothing is saved by the test itself, so the pick-up and the stowing must have been written
    // to the file by the game. The empty callback is fine, as this kind leaves no wrecks to clear
    // away.
    fetch = dynamic_cast<Mission_Fetch*>(Restart(nullptr, Ending::Killed));
    ASSERT_TRUE(fetch);
    EXPECT_EQ(fetch->FetchState, E_FETCH_STATE::DELIVER);
    EXPECT_EQ(fetch->Target.Get(), Hut.Get()) << "the waypoint leads home";
    const int64_t before = Wealth();
    MissionManager::OnGiverReached.Raise(*Hut);
    PutAwayScreens();
    EXPECT_FALSE(SideMission());
    EXPECT_GT(Wealth(), before);
    EXPECT_EQ(Equipped(E_SLOT_TYPE::PASSIVE, 0), "Cannon");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SideMissions, AKillCountsOnlyUnitsOfItsDrawnKindAndSize) {
    // This copy is never given to the manager. The test sets its fields by hand and asks it
    // directly.
    auto& kill = dynamic_cast<Mission_Kill&>(*CopyAsset(Resources::Require<Mission>("Missions/SinkEasy")).Get());
    struct Case {
        E_TARGETABLE_TYPE Type;
        E_ENTITY_SIZE Size;
        bool Counts;
    };
    // A large ship.
    const Case cases[] = {
        {E_TARGETABLE_TYPE::SHIP, E_ENTITY_SIZE::DEFAULT, true},
        {E_TARGETABLE_TYPE::EVERYTHING, E_ENTITY_SIZE::LARGE, true},
        {E_TARGETABLE_TYPE::EVERYTHING, E_ENTITY_SIZE::DEFAULT, true},
        {E_TARGETABLE_TYPE::TOWER, E_ENTITY_SIZE::LARGE, false},
        {E_TARGETABLE_TYPE::SHIP, E_ENTITY_SIZE::SMALL, false},
    };
    TargetDummy& largeShip = SpawnWith<TargetDummy>();
    largeShip.TargetType = E_TARGETABLE_TYPE::SHIP;
    largeShip.EntitySize = E_ENTITY_SIZE::LARGE;
    // Kind and size must both fit, and EVERYTHING and DEFAULT fit anything. For the large ship,
    // TOWER with LARGE fails on the kind and SHIP with SMALL on the size.
    for (const Case& c : cases) {
        kill.TargetType = c.Type;
        kill.TargetSize = c.Size;
        EXPECT_EQ(kill.Counts(largeShip), c.Counts) << EnumName(c.Type) << " " << EnumName(c.Size);
    }
    kill.TargetType = E_TARGETABLE_TYPE::SHIP;
    kill.TargetSize = E_ENTITY_SIZE::MEDIUM;
    kill.RequiredAmount = 5;
    EXPECT_EQ(kill.GetDescription(), "Kill 5 Medium Ships");
    // The drawn kind and size are saved as two names joined by a hash sign, since neither can be
    // read from the asset after a restart.
    EXPECT_EQ(kill.GenerateSaveData().MissionInfo, "SHIP#MEDIUM");

    // The draw: no large units below level 4, aircraft only among the dwarves, and then always small.
    Profile().PlayerLevel = 3;
    // The draw is random, so one offer would prove little. The captain is still in human waters
    // here, which is why aircraft are ruled out as well.
    for (int draw = 0; draw < 60; ++draw) {
        kill.SetMissionRewards(true, false);
        EXPECT_NE(kill.TargetSize, E_ENTITY_SIZE::LARGE);
        EXPECT_NE(kill.TargetType, E_TARGETABLE_TYPE::AIRCRAFT);
    }
    Profile().PlayerLevel = 12;
    Game().CurrentLocale = E_WORLD_LOCALE::DWARF;
    bool sawAircraft = false;
    for (int draw = 0; draw < 80; ++draw) {
        kill.SetMissionRewards(true, false);
        if (kill.TargetType == E_TARGETABLE_TYPE::AIRCRAFT) {
            sawAircraft = true;
            EXPECT_EQ(kill.TargetSize, E_ENTITY_SIZE::SMALL);
        }
    }
    // Without this the size check above could pass by never running. If one draw in four were an
    // aircraft, 80 draws would miss them all about once in ten billion runs.
    EXPECT_TRUE(sawAircraft);
}

TEST_F(SideMissions, AShortRumHuntStillLaysABottleAtEveryWreckAndCanBeFinished) {
    auto* hunt = dynamic_cast<Mission_CollectWorld*>(Take("Missions/RumHunt"));
    ASSERT_TRUE(hunt);
    hunt->RequiredAmount = 2;
    // The share is rounded up over three wrecks: two bottles give 1 each, where rounding down
    // would give 0. Ten give 4 each, 12 in all, where 3 each would lay only 9.
    EXPECT_EQ(hunt->BottlesPerWreck(), 1);
    hunt->RequiredAmount = 10;
    EXPECT_EQ(hunt->BottlesPerWreck(), 4);
    Manager().CancelMission(hunt);
    RunFrames();

    // Restored for two bottles, as an offer of two would be.
    hunt = dynamic_cast<Mission_CollectWorld*>(Take("Missions/RumHunt"));
    // The amount is changed on the running mission and must be saved before the restart, or the
    // restored one would lay bottles for the amount first drawn.
    hunt->RequiredAmount = 2;
    MissionManager::SaveActiveMissions();
    hunt = dynamic_cast<Mission_CollectWorld*>(Restart([](Mission& m) {
        for (const Ref<SceneObject>& wreck : dynamic_cast<Mission_CollectWorld&>(m).SpawnedShipwrecks) {
            ChunkManager::Current->GiveHutPosition(E_WORLD_LOCALE::HUMAN, Flat(wreck->Position()));
            Destroy(wreck.Get());
        }
    }));
    ASSERT_TRUE(hunt);
    // Three wrecks with one bottle each make one more than needed, so collecting two must be
    // enough to finish.
    ASSERT_EQ(hunt->SpawnedCollectibles.size(), 3u);
    const int64_t before = Wealth();
    for (int i = 0; i < 2; ++i)
        MissionManager::OnCollectedWorld.Raise(hunt->SpawnedCollectibles.front()->Self().InstanceId());
    PutAwayScreens();
    EXPECT_FALSE(SideMission());
    EXPECT_GT(Wealth(), before);
}

TEST_F(SideMissions, ALentItemGoesBackIntoASlotOfItsOwnTypeLeavingTheOthersAlone) {
    // The decoy is lent for the active slot, where the shark call sat; the passive gun must stay where it is.
    for (const std::string_view asset : {"Missions/TestItem", "Missions/FetchTrinket"}) {
        SCOPED_TRACE(asset);
        Mission* mission = Take(asset);
        ASSERT_TRUE(mission);
        std::string lent;
        if (auto* test = As<Mission_TestItem>(mission)) {
            // Lend the one active item of the pool, whatever the draw picked.
            Profile().PlayerInventory.TakeItem(test->ItemIDToTest, 1);
            // Changed only after the drawn item has been taken out under its old ID. The other way
            // round, that item would stay in the inventory with no mission to take it back.
            test->ItemIDToTest = "straw_decoy";
            Profile().PlayerInventory.GiveItemForMission("straw_decoy", 1);
            lent = "straw_decoy";
        } else {
            auto& fetch = dynamic_cast<Mission_Fetch&>(*mission);
            ASSERT_TRUE(Manager().IsMissionGiverPickup(FarHut->Self().InstanceId()));
            lent = fetch.FetchItemID;
        }
        const E_SLOT_TYPE type = ShipItem::GetItemById(lent)->SlotType();
        const std::string displaced = Equipped(type, 0);
        // An empty slot would make the check for the return meaningless, so something must have
        // been displaced.
        ASSERT_FALSE(displaced.empty());
        Equip(type, 0, lent);
        ASSERT_EQ(Equipped(type, 0), lent);
        Manager().CancelMission(mission);
        PutAwayScreens();
        EXPECT_EQ(Equipped(type, 0), displaced);
        // For the decoy, the active slot gets back the shark call and the passive one must still
        // hold the Cannon. For a passive item it is the other way round.
        EXPECT_EQ(Equipped(E_SLOT_TYPE::PASSIVE, 0), type == E_SLOT_TYPE::PASSIVE ? displaced : "Cannon");
        EXPECT_EQ(Equipped(E_SLOT_TYPE::ACTIVE, 0), type == E_SLOT_TYPE::ACTIVE ? displaced : "shark_call");
        EXPECT_FALSE(Profile().PlayerInventory.OwnsItem(lent));
    }
}

TEST_F(SideMissions, AShipTestDoneJustBeforeTheGameClosesLeavesTheLentShipOutOfTheFile) {
    auto* test = dynamic_cast<Mission_TestShip*>(Take("Missions/TestUnownedShip"));
    ASSERT_TRUE(test);
    const std::string lent = test->ShipIDToTest;
    ASSERT_EQ(Profile().NextShipID, lent);
    // A single kill is now enough to finish the test sail.
    test->RequiredAmount = 1;
    Sink();
    PutAwayScreens();
    ASSERT_FALSE(SideMission());

    // The game closes without another save: the file alone must hold the captain's own ship.
    PlayerProfile::RefreshSystemProfiles();
    // Loaded without a save before it, so the mission's end must itself have written the profile,
    // and only after the ship was given back.
    PlayerProfile::LoadProfile(Profile().PlayerName);
    EXPECT_EQ(Profile().NextShipID, GameManager::StartingShipID);
    EXPECT_FALSE(Profile().OwnsShip(lent));
    EXPECT_TRUE(Profile().SavedMissions.empty() ||
                !As<Mission_TestShip>(Mission::GetMissionById(Profile().SavedMissions.front().ID)));
}

TEST_F(SideMissions, OnlyOneShipTestWaitsOrRunsAndItsShipsSuitTheCaptainsLevel) {
    const Mission& owned = Resources::Require<Mission>("Missions/TestOwnedShip");
    const Held<Mission> offer = CopyAsset(Resources::Require<Mission>("Missions/TestUnownedShip"));
    EXPECT_TRUE(offer->HasLessThanMaxCount());
    // Queued but not given: a waiting offer must already use up the limit, also for the other ship
    // test's asset.
    Manager().AddQueuedMission(*offer);
    EXPECT_FALSE(owned.HasLessThanMaxCount()) << "a test of any ship counts";
    Manager().ClearQueuedMission();

    // Each pair is a captain's level and the highest ship level he may be offered: at level 3, for
    // example, a ship of level 9 is allowed and one of 10 is not.
    for (const auto [level, highest] : {std::pair(3, 9), std::pair(12, 19), std::pair(25, 30)}) {
        Profile().PlayerLevel = level;
        for (int draw = 0; draw < 20; ++draw) {
            offer->SetMissionRewards(true, false);
            const Ref<Ship> ship = Ship::GetPlayerShip(dynamic_cast<Mission_TestShip&>(*offer).ShipIDToTest);
            ASSERT_TRUE(ship);
            EXPECT_LE(ship->ShipLevel, highest);
            EXPECT_FALSE(Profile().OwnsShip(ship->ID));
        }
    }
}

TEST_F(SideMissions, ARestoredLoanWithMinutesLeftIsCancelledWhenTheyRunOutInPlay) {
    Mission* test = Take("Missions/TestItem");
    ASSERT_TRUE(test);
    const std::string lent = dynamic_cast<Mission_TestItem&>(*test).ItemIDToTest;
    test->Expiration = Clock::Now() + TimeSpan::Minutes(5);
    MissionManager::SaveActiveMissions();
    test = Restart({});
    ASSERT_TRUE(test);
    // Four of the five minutes pass in play, which is 240 of 300 seconds.
    RunSeconds(60 * 4);
    EXPECT_TRUE(SideMission()) << "four minutes in, one is left";
    GameManager::TogglePause(true);
    // Had these two minutes counted, six would have passed and the mission would be gone.
    RunSeconds(120);
    EXPECT_TRUE(SideMission()) << "a pause holds the clock";
    GameManager::TogglePause(false);
    // 240 + 62 = 302 seconds in play, just over the limit.
    RunSeconds(62);
    EXPECT_FALSE(SideMission());
    EXPECT_FALSE(Profile().PlayerInventory.OwnsItem(lent));
}

TEST_F(SideMissions, ARestoredGuardHuntPutsItsZoneBackAndEndsWhenItsGuardSinks) {
    // No hut offers it: the kind comes back from older saves alone.
    auto& hunt = BuildAsset<Mission_KillSpecial>(R"({ID: guard_hunt, Difficulty: HARD, Amount: [1, 1],
        DisplayName: Guard Hunt, Bonuses: [{Reward: GOLD, RangeLow: [50, 50], RangeHigh: [50, 50]}],
        MissionCampZone: {components: {MissionKillZone: {Entity: ./Guard}}, children: {Guard: {base: Units/Human/Guard_Ship}}}})");
    // Put on the list so that a saved record can be matched to this mission by its ID. It also
    // puts the mission within reach of the random pick, which makes the draws below a real test.
    const_cast<std::vector<Ref<Mission>>&>(Mission::AllMissions()).push_back(&hunt);
    for (int draw = 0; draw < 30; ++draw)
        EXPECT_FALSE(As<Mission_KillSpecial>(Mission::GetRandomMissionByDifficulty(E_MISSION_DIFFICULTY::HARD, true)));

    const Held<Mission> offer = CopyAsset(hunt);
    offer->SetMissionRewards(true, false);
    offer->Giver = Hut;
    SavedMissionData record = offer->GenerateSaveData();
    SavedMissionData lost = record;
    // Everything but the place stays intact, so a refusal can only come from the missing position.
    lost.TargetPositions.clear();
    const Vec3 zonePlace{10, 0, 40};
    record.TargetPositions = {zonePlace};

    // A record that has lost its zone's place cannot be played, and goes.
    Profile().SavedMissions = {lost};
    MissionManager::Initialize();
    RunFrames();
    EXPECT_FALSE(SideMission());

    Profile().SavedMissions = {record};
    // Initialize runs again on a profile holding one good record, which is enough to restore a
    // mission without a full restart.
    MissionManager::Initialize();
    auto* restored = As<Mission_KillSpecial>(SideMission());
    ASSERT_TRUE(restored);
    ASSERT_TRUE(restored->SpawnedKillZone);
    EXPECT_EQ(restored->SpawnedKillZone->Self().Position(), zonePlace);
    EXPECT_TRUE(restored->Pointer);
    // The text names the guard in the zone, not the mission's display name.
    EXPECT_EQ(restored->GetDescription(), "Kill Harbour Guard");
    // Saving the restored mission gives the same place again, so the zone does not drift from one
    // restart to the next.
    EXPECT_EQ(restored->GenerateSaveData().TargetPositions, std::vector<Vec3>{zonePlace});

    // Another kill does nothing; the guard's ends it, with its pay.
    Sink();
    EXPECT_EQ(SideMission(), restored);
    const int64_t before = Wealth();
    const Ref<BrinkoEnemy_Guard> guard = restored->SpawnedKillZone->Entity;
    ASSERT_TRUE(guard);
    // The event carries the very guard that the zone holds. The dummy above was a ship too, so it
    // is this one target that counts and not its type.
    MissionManager::OnEnemyKilled.Raise(*guard);
    PutAwayScreens();
    EXPECT_FALSE(SideMission());
    EXPECT_GT(Wealth(), before);

    // Cancelled, it leaves the zone and its guard in the sea, and only the waypoint goes.
    Profile().SavedMissions = {record};
    MissionManager::Initialize();
    restored = As<Mission_KillSpecial>(SideMission());
    ASSERT_TRUE(restored);
    // Both are noted before the cancellation, because the mission that leads to them is gone
    // afterwards.
    const Ref<MissionKillZone> zone = restored->SpawnedKillZone;
    const Ref<Waypoint> pointer = restored->Pointer;
    Manager().CancelMission(restored);
    RunFrames();
    EXPECT_TRUE(zone);
    // The waypoint may be destroyed or merely switched off, and either will do.
    EXPECT_FALSE(pointer && pointer->Self().IsActive());
}

} // namespace
} // namespace skerrow
