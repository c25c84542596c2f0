/*
 * Plays delivery, tow and escort missions in a small world of huts, a ship and a mission manager,
 * and checks what each one takes from that world and gives back. The fixture builds the world and
 * counts what is on loan. A table of step functions then puts each kind through one shared round,
 * from being given to being restored from its record and paid. The single tests after it cover
 * thin records, the barge chain, refusals, the pick-up ring and the escort's losses and countdown.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/ui/Label.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/SmallBehaviours.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/missions/kinds/Mission_Delivery.h"
#include "game/missions/kinds/Mission_Escort.h"
#include "game/missions/kinds/Mission_TowDelivery.h"
#include "game/progression/barges/Barge.h"
#include "game/progression/barges/BargeTrigger.h"
#include "game/ship/BoatMotor.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/map/Waypoint.h"
#include "tests/support/SeaTest.h"

#include <functional>

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The one empty hut place of the run, beside the hut 40 away.
constexpr Vec3 SparePlace{44, 0, 9};

// Raises the arrival event directly, so a test can finish a leg at any hut without sailing there.
// Several tests check the outcome right after the call, with no frame in between.
void Reach(MissionGiverBase& hut) {
    MissionManager::OnGiverReached.Raise(hut);
}

/// A run with the mission manager at a hut by the ship, three more huts 40, 60 and 80 away and one spare hut place,
/// with the story past the point where side missions open.
class CargoMissions : public SeaTest {
protected:
    CargoMissions() : SeaTest(Launch::Later) {
        // Anchored after she sets sail, the ship stays where the hut distances are measured from
        // until a test moves her or resumes her motor.
        SetSail();
        DropAnchor();
        Game().CurrentLocale = E_WORLD_LOCALE::HUMAN;
        Spawn("{components: {MissionManager: , ChunkManager: }}");
        Profile().SavedStory = {StoryMission::FirstMissionId, true, false};
        Giver = &PlaceHut({3, 0, 0});
        // Measured from the giver these lie about 37, 60 and 84 away, all within the 35 to 150 in
        // which a tow looks for an idle hut.
        Others = {&PlaceHut({40, 0, 0}), &PlaceHut({0, 0, 60}), &PlaceHut({-80, 0, 10})};
        // ChunkManager::Current is used here, so the spawn above has to come first.
        ChunkManager::Current->HutPositions.AddPosition(E_WORLD_LOCALE::HUMAN, SparePlace);
        MissionManager::Initialize();
        // PayGold takes an offer's giver from this static, so it must be set before any offer is
        // made.
        MissionGiverBase::Current = Giver;
    }

    static MissionGiver& PlaceHut(Vec3 position) {
        auto& hut = SpawnAt<MissionGiver>("Places/MissionHut", position);
        // The locale is written before Register, so that the hut is complete when it is handed
        // over.
        hut.Locale = E_WORLD_LOCALE::HUMAN;
        MissionGiver::Register(hut);
        return hut;
    }

    static MissionManager& Manager() { return *MissionManager::Instance; }

    /// A fresh offer of the asset, as a hut would draw it.
    template <class T>
    static Held<T> Offer(std::string_view path) {
        // A copy, so the rewards and progress written to the offer leave the shared asset alone.
        Held<T> copy = CopyAsset(Resources::Require<T>(path));
        PayGold(*copy);
        return copy;
    }

public:
    /// Draws the offer's reward, and makes it 50 gold, so that its payment can be seen.
    static void PayGold(Mission& offer) {
        // The rewards are drawn first because the last line writes into offer.Reward. Replacing
        // the whole bonus list there leaves gold as the one thing paid.
        offer.SetMissionRewards(true, false);
        offer.Giver = MissionGiverBase::Current;
        auto gold = MissionBonus::GetBonus(E_MISSION_BONUS_TYPE::GOLD);
        gold->SetAndRoundAmount(50);
        offer.Reward->Bonuses = {gold};
    }

protected:
    /// The running side mission.
    static Mission* Running() {
        // The list may hold null entries, and story missions share it. Both are passed over, and
        // the first side mission found is returned.
        for (Mission* mission : Manager().ActiveMissions)
            if (mission && !As<StoryMission>(mission))
                return mission;
        return nullptr;
    }

    /// What a side mission lends the world while it runs.
    struct Loans {
        int Barges = 0;
        int Waypoints = 0;
        int BusyHuts = 0;
        int Escorts = 0;
        int PickupPoints = 0;
        // Counts places still empty, not things in use, so unlike the other fields it falls while
        // something is on loan.
        int SparePlaces = 0;
        bool operator==(const Loans&) const = default;
    };

    // Counts what is in use, not what exists: a waypoint that is switched off and an escort that
    // has left the fight both pass as returned, even if their objects are still in the scene. Busy
    // huts are looked for among the fixture's four.
    Loans Lent() const {
        Loans lent{.Barges = CountOf(Barge::Barges()),
                   .SparePlaces = ChunkManager::Current->GetNumEmptyHutPositions(E_WORLD_LOCALE::HUMAN)};
        for (const Ref<Waypoint>& waypoint : Scene::FindAll<Waypoint>())
            lent.Waypoints += waypoint->Self().IsActive() ? 1 : 0;
        for (const MissionGiver* hut : {Giver.Get(), Others[0].Get(), Others[1].Get(), Others[2].Get()})
            lent.BusyHuts += hut->State() == E_MISSION_GIVER_STATE::MISSION ? 1 : 0;
        for (const Ref<BrinkoFriend>& escort : Scene::FindAll<BrinkoFriend>())
            lent.Escorts += escort->IsAggro() ? 1 : 0;
        lent.PickupPoints = CountOf(Scene::FindAll<BargeTrigger>());
        return lent;
    }

    static int Gold() { return Profile().PlayerInventory.GetCurrency().Gold; }

    // Returns a reference into the profile's list, so a caller that goes on to cancel or save
    // should take a copy first.
    static const SavedMissionData& Record(std::string_view id) {
        const auto found = std::ranges::find(Profile().SavedMissions, id, &SavedMissionData::ID);
        EXPECT_NE(found, Profile().SavedMissions.end()) << id;
        return *found;
    }

    /// A new copy restored from the record, as a new run's manager restores it.
    template <class T>
    static Held<T> Restore(const SavedMissionData& record) {
        const Held<Mission> copy = CopyAsset(*Mission::GetMissionById(record.ID));
        // The record goes into the copy before the copy joins the active list. The save that
        // follows then writes the restored state and not that of a blank mission.
        copy->SetData(record);
        Manager().ActiveMissions.push_back(copy);
        MissionManager::SaveActiveMissions();
        // A cast to a reference throws if the record belongs to a mission of another kind than T.
        return Held<T>(&dynamic_cast<T&>(*copy));
    }

    /// Puts the ship in the pick-up point's ring, as sailing there would.
    void SailInto(const BargeTrigger& pickup) {
        Player().RigidbodyComponent()->Self().SetPosition(pickup.Self().Position());
        // The move alone reports nothing; the frames give the physics time to notice the overlap.
        RunFrames(3);
    }

    Ref<MissionGiver> Giver;
    // In order of distance from the ship: 40, 60 and 80. Tests pick a hut by this index.
    std::array<Ref<MissionGiver>, 3> Others;
};

/// One kind's round: given, a step of progress, saved, cancelled, restored from the saved record, and played out.
struct KindCase {
    std::string Name;
    std::string Asset;
    std::function<Mission&(CargoMissions&, std::string_view)> Give;
    /// What it lends once given, beyond what the run lent before.
    std::function<void(CargoMissions&, Mission&)> Progress;
    std::function<void(const SavedMissionData&)> CheckRecord;
    /// Plays the restored mission to its end.
    std::function<void(CargoMissions&, Mission&)> Finish;
    /// What never comes back: the tow's pick-up place.
    int PlacesKept = 0;
};

// The table's steps are plain lambdas that cannot reach the fixture's protected members, so this
// class makes public the few they need.
class CargoKinds : public CargoMissions, public testing::WithParamInterface<KindCase> {
public:
    // Exposed to the table's steps.
    using CargoMissions::Giver;
    using CargoMissions::Others;
    using CargoMissions::SailInto;
    static void Frames(int count) { RunFrames(count); }
};

// The returned reference outlives the local handle, so it is good only as long as the manager
// holds the mission. The reward is set before the mission is given, since the end pays what it
// finds there.
template <class T>
Mission& GiveKind(CargoMissions&, std::string_view path) {
    const Held<Mission> offer = CopyAsset(Resources::Require<T>(path));
    CargoMissions::PayGold(*offer);
    MissionManager::Instance->GiveMission(offer);
    return *offer;
}

// The cast is unchecked. It holds because the steps are run from the CargoKinds test alone, which
// passes itself as the fixture.
CargoKinds& Kinds(CargoMissions& fixture) {
    return static_cast<CargoKinds&>(fixture);
}

// Progress and Finish are handed different objects: the first gets the mission as given, the
// second a new one restored from the record. Whatever Finish relies on must therefore have come
// through the save.
const KindCase kinds[] = {
    {.Name = "Delivery",
     .Asset = "Missions/Delivery_Statue",
     .Give = GiveKind<Mission_Delivery>,
     .Progress =
         [](CargoMissions& fixture, Mission& mission) {
             auto& delivery = dynamic_cast<Mission_Delivery&>(mission);
             ASSERT_EQ(delivery.DeliveryData.size(), 3u);
             EXPECT_EQ(CountOf(Barge::Barges()), 3);
             // The middle hut is served first, so the chain loses a barge from between two others
             // and the count goes from 3 to 2.
             Reach(*delivery.DeliveryData[1].Target);
             Kinds(fixture).Frames(2);
             EXPECT_EQ(delivery.GetProgressString(), "1/3");
             EXPECT_EQ(CountOf(Barge::Barges()), 2);
         },
     .CheckRecord = [](const SavedMissionData& record) { EXPECT_EQ(record.TargetPositions.size(), 2u); },
     .Finish =
         [](CargoMissions& fixture, Mission& mission) {
             auto& delivery = dynamic_cast<Mission_Delivery&>(mission);
             ASSERT_EQ(delivery.DeliveryData.size(), 2u);
             EXPECT_EQ(CountOf(Barge::Barges()), 2);
             Reach(*Kinds(fixture).Giver);
             EXPECT_EQ(delivery.GetProgressString(), "1/3") << "the giver awaits no barge";
             // The loop ends because an arrival takes its entry out of the list. Going from the
             // back also serves the huts in another order than they were saved in.
             while (!delivery.DeliveryData.empty())
                 Reach(*delivery.DeliveryData.back().Target);
         }},
    {.Name = "Tow",
     .Asset = "Missions/Tow",
     .Give = GiveKind<Mission_TowDelivery>,
     .Progress =
         [](CargoMissions& fixture, Mission& mission) {
             auto& tow = dynamic_cast<Mission_TowDelivery&>(mission);
             ASSERT_TRUE(tow.SpawnedTrigger);
             // The world has a single empty hut place, so the pick-up point can be nowhere else.
             EXPECT_EQ(Flat(tow.SpawnedTrigger->Self().Position()), SparePlace);
             // Reaching the giver too early must change nothing, although the same hut is where
             // the tow ends later.
             Reach(*Kinds(fixture).Giver);
             EXPECT_EQ(tow.TowState, Mission_TowDelivery::E_TOW_STATE::PICKUP) << "nothing to deliver yet";
             Kinds(fixture).SailInto(*tow.SpawnedTrigger);
             EXPECT_EQ(tow.TowState, Mission_TowDelivery::E_TOW_STATE::DELIVER);
             // The vessel comes on the rope once its dialogue has been read.
             ASSERT_TRUE(UIModalWindow_Dialogue::CurrentWindow);
             UIModalWindow_Dialogue::CurrentWindow->Confirm();
             Kinds(fixture).Frames(2);
             EXPECT_TRUE(tow.SpawnedBarge);
             // With the vessel on the rope, the waypoint leads back to the hut that gave the job.
             EXPECT_EQ(tow.SpawnedWaypoint->TargetPosition(), Kinds(fixture).Giver->WorldPosition());
         },
     .CheckRecord =
         [](const SavedMissionData& record) {
             // The tow's state is saved as text beside the locale, which lets the restored mission
             // begin at the delivery and skip the pick-up.
             EXPECT_EQ(record.MissionInfo, "HUMAN#DELIVER");
             EXPECT_EQ(record.TargetPositions.size(), 1u);
         },
     .Finish =
         [](CargoMissions& fixture, Mission& mission) {
             auto& tow = dynamic_cast<Mission_TowDelivery&>(mission);
             EXPECT_TRUE(tow.SpawnedBarge) << "a tow restored on its way home has the vessel behind it at once";
             EXPECT_EQ(CountOf(Barge::Barges()), 1);
             // Any hut but the giver must leave the tow running.
             Reach(*Kinds(fixture).Others[1]);
             EXPECT_FALSE(tow.HasEnded());
             Reach(*Kinds(fixture).Giver);
         },
     .PlacesKept = 1},
    {.Name = "Escort",
     .Asset = "Missions/Escort",
     .Give = GiveKind<Mission_Escort>,
     .Progress =
         [](CargoMissions& fixture, Mission& mission) {
             auto& escort = dynamic_cast<Mission_Escort&>(mission);
             ASSERT_EQ(escort.SpawnedFriends.size(), 5u);
             escort.SpawnedFriends[0]->Kill();
             Kinds(fixture).Frames(2);
             EXPECT_EQ(escort.NumAlive, 4);
         },
     .CheckRecord =
         [](const SavedMissionData& record) {
             // The text holds the number still afloat, 5 - 1 = 4, and the restored mission spawns
             // that many. The one position saved is the hut they are bound for.
             EXPECT_EQ(record.MissionInfo, "4");
             EXPECT_EQ(record.TargetPositions.size(), 1u);
         },
     .Finish =
         [](CargoMissions&, Mission& mission) {
             auto& escort = dynamic_cast<Mission_Escort&>(mission);
             EXPECT_EQ(escort.SpawnedFriends.size(), 4u) << "the survivors come back round the ship";
             EXPECT_EQ(escort.GetProgressString(), "0/2") << "an escort is not counted, only brought in";
             Reach(*escort.Target);
         }},
};

// Every kind passes through the same checks twice, once after a cancel and once after a finished
// mission, and the loans must be back both times. Gold must stay put after the first and rise once
// after the second.
TEST_P(CargoKinds, IsGivenProgressesIsSavedCancelledRestoredAndPaidOnceWithEveryLoanBack) {
    const KindCase& kind = GetParam();
    const Loans before = Lent();
    const int goldBefore = Gold();

    Mission& given = kind.Give(*this, kind.Asset);
    // Copied now, because the mission may be gone once it has been cancelled.
    const std::string id = given.ID;
    const Loans lent = Lent();
    // Waypoints and busy huts are the loans that all three kinds take. Barges, escorts and pick-up
    // points depend on the kind, so its own steps look at those.
    EXPECT_GT(lent.Waypoints, before.Waypoints);
    EXPECT_GT(lent.BusyHuts, before.BusyHuts);
    kind.Progress(*this, given);
    MissionManager::SaveActiveMissions();
    // Held by value, since the cancel below may remove the entry from the saved list.
    const SavedMissionData record = Record(id);
    kind.CheckRecord(record);

    Manager().CancelMission(&given);
    RunFrames(2);
    Loans back = Lent();
    back.SparePlaces += kind.PlacesKept;
    EXPECT_EQ(back.Barges, before.Barges);
    EXPECT_EQ(back.Waypoints, before.Waypoints);
    EXPECT_EQ(back.BusyHuts, before.BusyHuts);
    EXPECT_EQ(back.Escorts, before.Escorts);
    EXPECT_EQ(back.PickupPoints, before.PickupPoints);
    EXPECT_EQ(Gold(), goldBefore) << "a cancel pays nothing";
    EXPECT_FALSE(Running());

    const Held<Mission> restored = Restore<Mission>(record);
    EXPECT_EQ(restored->CurrentAmount, record.CurrentProgress);
    kind.Finish(*this, *restored);
    RunFrames(2);
    EXPECT_FALSE(Running());
    EXPECT_GT(Gold(), goldBefore) << "paid at the end";
    const int paid = Gold();
    // An arrival and a cancel after the end are the two ways a second payment could slip in, so
    // both are tried.
    Reach(*Giver);
    Manager().CancelMission(&*restored);
    RunFrames(2);
    EXPECT_EQ(Gold(), paid) << "and only once";
    back = Lent();
    // A tow uses up its place for good: the 0 left plus the 1 kept must equal the 1 counted
    // before. The other kinds add 0.
    back.SparePlaces += kind.PlacesKept;
    EXPECT_EQ(back.Barges, before.Barges);
    EXPECT_EQ(back.Waypoints, before.Waypoints);
    EXPECT_EQ(back.BusyHuts, before.BusyHuts);
    EXPECT_EQ(back.Escorts, before.Escorts) << "brought in, the restored escort's survivors are out of the fight";
    EXPECT_EQ(back.PickupPoints, before.PickupPoints);
    EXPECT_EQ(back.SparePlaces, before.SparePlaces);
}

// Each row's name becomes part of a test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, CargoKinds, testing::ValuesIn(kinds),
                         [](const testing::TestParamInfo<KindCase>& info) { return info.param.Name; });

// Only two huts were found for three barges: the record names two, and the mission ends with the second of them.
TEST_F(CargoMissions, ADeliveryRestoresOneBargePerSavedHutAndEndsWithTheLast) {
    SavedMissionData record = Offer<Mission_Delivery>("Missions/Delivery_Statue")->GenerateSaveData();
    // The target stays at three although two huts are listed, so the end has to come from the list
    // running out and not from the count.
    record.TargetProgress = 3;
    record.TargetPositions = {Others[0]->WorldPosition(), Others[2]->WorldPosition()};
    Profile().SavedMissions.push_back(record);
    const Held<Mission_Delivery> delivery = Restore<Mission_Delivery>(record);
    ASSERT_EQ(delivery->DeliveryData.size(), 2u);
    EXPECT_EQ(CountOf(Barge::Barges()), 2);
    // The saved order is kept: the second position in the record becomes the second barge's hut.
    EXPECT_EQ(delivery->DeliveryData[1].Target.Get(), Others[2].Get());

    const int gold = Gold();
    Reach(*Others[0]);
    Reach(*Others[2]);
    EXPECT_TRUE(delivery->HasEnded());
    EXPECT_GT(Gold(), gold);
    RunFrames(2);
    EXPECT_TRUE(Barge::Barges().empty());
}

// A record that names no hut still to serve (one written before the huts were saved): nothing is in tow, and the
// next hut reached pays, rather than the job waiting out its day.
TEST_F(CargoMissions, ADeliveryRestoredWithNoHutToServeEndsAtTheNextHutReached) {
    SavedMissionData record = Offer<Mission_Delivery>("Missions/Delivery_Statue")->GenerateSaveData();
    record.TargetProgress = 3;
    record.TargetPositions.clear();
    Profile().SavedMissions.push_back(record);
    const Held<Mission_Delivery> delivery = Restore<Mission_Delivery>(record);
    EXPECT_TRUE(delivery->DeliveryData.empty());
    EXPECT_TRUE(Barge::Barges().empty());

    const int gold = Gold();
    // With no hut to serve, any hut will do; this one was never named as a target.
    Reach(*Others[1]);
    EXPECT_TRUE(delivery->HasEnded());
    EXPECT_GT(Gold(), gold);
}

// The head's hut comes first: the two behind it are tied up again, to the ship and to each other, and keep up.
TEST_F(CargoMissions, AThreeBargeChainLosingItsHeadStaysInTowBehindTheShip) {
    const Held<Mission_Delivery> offer = Offer<Mission_Delivery>("Missions/Delivery_Statue");
    Manager().GiveMission(offer);
    ASSERT_EQ(offer->DeliveryData.size(), 3u);
    // Both are taken before the delivery, because the entries behind the head move up once its own
    // is removed.
    const Ref<Barge> second = offer->DeliveryData[1].CargoToDeliver, third = offer->DeliveryData[2].CargoToDeliver;
    Reach(*offer->DeliveryData[0].Target);
    RunFrames(2);
    ASSERT_THAT(Barge::Barges(), ElementsAre(second, third));
    // The second barge now hangs on the ship's own body, and the third still hangs on the second.
    EXPECT_EQ(second->ChainJoint->ConnectedBody.Get(), Player().RigidbodyComponent().Get());
    EXPECT_EQ(third->ChainJoint->ConnectedBody.Get(), second->BargeJoint->Self().Get<Body>());

    // Ten seconds under way, turning: the rope keeps both within their lengths of the ship all the while.
    BoatMotor& motor = *Player().MotorComponent();
    motor.Resume();
    float farthestSecond = 0, farthestThird = 0, sailed = 0;
    for (float t = 0; t < 10; t += Time::PhysicsStep) {
        motor.Turn(0.3f);
        RunFrames(1);
        const Vec3 ship = Player().GetDamageTargetPosition();
        // The ship starts at the origin, so this shows that she really got under way. Without it,
        // the limits below would also be met by a ship lying still.
        sailed = std::max(sailed, DistanceTo(ship, Vec3(0)));
        farthestSecond = std::max(farthestSecond, DistanceTo(second->BargeJoint->Self().Position(), ship));
        farthestThird = std::max(farthestThird, DistanceTo(third->BargeJoint->Self().Position(), ship));
    }
    EXPECT_GT(sailed, 5);
    // The third barge hangs one link further back and is allowed 2 more, 4.6 against 2.6.
    EXPECT_LT(farthestSecond, 2.6f);
    EXPECT_LT(farthestThird, 4.6f);
}

// A run left by the menus, not by sinking, takes its barges with the scene; the next run's rope starts at its ship.
TEST_F(CargoMissions, ARunEndedWithoutSinkingLeavesNoBargeOnTheNextRope) {
    const Ref<Barge> towed = Barge::AddBarge(Resources::Require<Barge>("Barges/CargoBarge"), true);
    ASSERT_EQ(CountOf(Barge::Barges()), 1);
    ASSERT_TRUE(Scene::LoadNow("MainMenu"));
    RunFrames(2);
    // The reference reads as empty once its barge has been destroyed with the scene.
    EXPECT_FALSE(towed);
    EXPECT_TRUE(Barge::Barges().empty());

    SetSail();
    const Ref<Barge> next = Barge::AddBarge(Resources::Require<Barge>("Barges/CargoBarge"), true);
    EXPECT_THAT(Barge::Barges(), ElementsAre(next));
    // The list of barges is shared between runs. One left over from the last run would stand ahead
    // of this barge, which would then be tied to it and not to the ship.
    EXPECT_EQ(next->ChainJoint->ConnectedBody.Get(), Player().RigidbodyComponent().Get());
}

TEST_F(CargoMissions, ADeliveryIsRefusedWhileATowingItemIsEquippedAndItsTextCountsTheLoad) {
    const Held<Mission_Delivery> hay = Offer<Mission_Delivery>("Missions/Delivery_Hay");
    // Checked before the item is equipped, so the refusal below can be put down to the item.
    EXPECT_TRUE(hay->CanAcceptMission());
    EXPECT_EQ(hay->GetDescription(), "Deliver 2 Hay");
    EXPECT_EQ(Offer<Mission_Delivery>("Missions/Delivery_Statue")->GetDescription(), "Deliver 3 Statues");

    Profile().PlayerInventory.GiveItem("wrecking_ball", 1);
    Player().SetItems(ShipItem::GetItemById("wrecking_ball")->SlotType(), {"wrecking_ball"});
    EXPECT_FALSE(hay->CanAcceptMission());
    // The refusal also tells the player why, naming the item by its display name and not by its
    // id.
    ASSERT_TRUE(UIModalWindow::Window);
    EXPECT_THAT(UIModalWindow::Window->ConfirmationText->Text,
                HasSubstr(fmt::format("if you have {} equipped", ShipItem::GetItemById("wrecking_ball")->ItemName)));
}

TEST_F(CargoMissions, ATowIsNotOfferedWithoutAHutInReachAndIsCancelledUnpaidIfItFindsNoneWhenGiven) {
    const Held<Mission_TowDelivery> tow = Offer<Mission_TowDelivery>("Missions/Tow");
    EXPECT_TRUE(tow->CanBeOfferedBy(*Giver));
    for (const Ref<MissionGiver>& other : Others)
        other->ChangeState(E_MISSION_GIVER_STATE::MISSION);
    EXPECT_FALSE(tow->CanBeOfferedBy(*Giver)) << "no idle hut 35 to 150 away";
    Others[1]->ChangeState(E_MISSION_GIVER_STATE::STORY);
    // Idle again, but now only about 30 from the giver, which is under the 35 required.
    Others[1]->Self().SetPosition({0, 0, 30});
    EXPECT_FALSE(tow->CanBeOfferedBy(*Giver)) << "the only one is too near";
    const int gold = Gold();
    // Given in spite of the refusal, the tow has to end by itself. It pays nothing, leaves no
    // pick-up point or saved record behind, and sets the giver free again.
    Manager().GiveMission(tow);
    RunFrames(2);
    EXPECT_TRUE(tow->HasEnded());
    EXPECT_FALSE(Running());
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(Scene::FindAll<BargeTrigger>().empty());
    EXPECT_EQ(ChunkManager::Current->GetNumEmptyHutPositions(E_WORLD_LOCALE::HUMAN), 1) << "its place not taken";
    EXPECT_EQ(Giver->State(), E_MISSION_GIVER_STATE::STORY);
    EXPECT_EQ(std::ranges::count(Profile().SavedMissions, tow->ID, &SavedMissionData::ID), 0);
}

TEST_F(CargoMissions, APickupPointFiresOnceForTheShipAloneAndClearsThePickupsInIt) {
    const Ref<SceneObject> coin =
        &Spawn("{layer: Collectable, components: {SphereCollider: {Radius: 0.2, IsTrigger: true}}}");
    // 4 from where the pick-up point's centre will be, and put there first, so the point has to
    // clear what already lies in its ring.
    coin->SetPosition({20, 0, 4});
    auto& pickup = SpawnAt<BargeTrigger>("Barges/TowPickup", {20, 0, 0});
    std::vector<ObjectId> collected;
    int entered = 0;
    // These listeners are added with an owner, so they may capture the test's locals.
    MissionManager::OnCollectedWorld.Add(Owner(), [&](ObjectId id) { collected.push_back(id); });
    pickup.OnPlayerEnteredTriggerEvent.Add(Owner(), [&] { ++entered; });
    RunFrames(2);
    EXPECT_FALSE(coin) << "no pickup lies in the ring";

    SailInto(pickup);
    // Takes the ship out and back in. The second entry must raise neither event again, as the
    // trigger switched itself off after the first.
    Player().RigidbodyComponent()->Self().SetPosition({0, 0, 0});
    RunFrames(3);
    SailInto(pickup);
    EXPECT_THAT(collected, ElementsAre(pickup.Self().InstanceId()));
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(pickup.TriggerComp->Self().IsActive());
}

TEST_F(CargoMissions, AnEscortFailsAtTheLossThatLeavesTooFewAndItsCountdownStandsStillWhilePaused) {
    const Held<Mission_Escort> escort = Offer<Mission_Escort>("Missions/Escort");
    escort->Timer = 60;
    Manager().GiveMission(escort);
    ASSERT_EQ(escort->SpawnedFriends.size(), 5u);
    EXPECT_EQ(escort->GetDescription(), "Escort 5 Merchantmen where 2 must survive.");
    // Three of five sunk leaves two, exactly the number that must survive, so the mission goes on.
    for (int lost = 0; lost < 3; ++lost)
        escort->SpawnedFriends[lost]->Kill();
    RunFrames(2);
    EXPECT_FALSE(escort->HasEnded()) << "two still afloat";

    GameManager::TogglePause(true);
    RunSeconds(30);
    // The frames run before the pause had already brought 60 down to 59, and thirty paused seconds
    // take nothing more off.
    EXPECT_EQ(escort->Timer, 59);
    GameManager::TogglePause(false);
    RunSeconds(30);
    EXPECT_FALSE(escort->HasEnded());
    // 59 less the 30 seconds just played leaves about 29, so another 31 run past the end.
    RunSeconds(31);
    EXPECT_TRUE(escort->HasEnded()) << "out of time after sixty seconds of play";
    // The two left are not sunk by the failure. They leave the fight and are removed once they are
    // out of sight.
    for (const Ref<BrinkoFriend>& left : {escort->SpawnedFriends[3], escort->SpawnedFriends[4]}) {
        EXPECT_FALSE(left->IsAggro());
        EXPECT_TRUE(left->Self().Get<DestroyWhenOffscreen>());
    }
}

TEST_F(CargoMissions, AnEscortsFourthLossOfFiveFailsIt) {
    const Held<Mission_Escort> escort = Offer<Mission_Escort>("Missions/Escort");
    Manager().GiveMission(escort);
    // One loss more than the test above: 5 - 4 leaves one afloat, below the two needed, and the
    // mission fails without waiting for its timer.
    for (int lost = 0; lost < 4; ++lost)
        escort->SpawnedFriends[lost]->Kill();
    RunFrames(2);
    EXPECT_TRUE(escort->HasEnded());
    EXPECT_FALSE(Running());
}

// Arriving after a loss, every survivor, whatever its place in the list, leaves the fight, holds its fire and turns
// for the hut, where its orders, not its aggro, steer it (tests/play/story/escort-mission.play sees them put in).
TEST_F(CargoMissions, AnEscortArrivingSendsEverySurvivorIntoTheHut) {
    const Held<Mission_Escort> escort = Offer<Mission_Escort>("Missions/Escort");
    Manager().GiveMission(escort);
    // Sinks one from the middle of the list, so there are survivors on both sides of the gap.
    escort->SpawnedFriends[2]->Kill();
    RunFrames(2);
    Reach(*escort->Target);
    for (const Ref<BrinkoFriend>& ship : escort->SpawnedFriends) {
        // A sunken ship may keep its entry in the list, and it is given no orders.
        if (ship->IsDead())
            continue;
        EXPECT_FALSE(ship->IsAggro());
        EXPECT_TRUE(ship->BehaviorInfo->OverrideMove);
        EXPECT_FALSE(ship->BehaviorInfo->CanAttack);
        EXPECT_FALSE(ship->IsTargetable());
        EXPECT_EQ(ship->BehaviorInfo->StartPos, Flat(escort->Target->WorldPosition()));
    }
}

} // namespace
} // namespace skerrow
