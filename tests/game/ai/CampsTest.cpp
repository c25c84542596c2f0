/*
 * Checks how camps wake, recall and release their units, and how bounty hunts start, advance and
 * are saved. Camp tests gather units under a zone, move the ship nearer or farther, run frames and
 * look at which units have joined the fight. Bounty tests raise the wanted rating by kills or
 * direct calls, then sink the hunters and read the stage, the rating or the profile. Both work
 * through the shared player and manager, so what a step expects depends on the steps before it.
 * Units that may be destroyed on the way are held through Ref, which then tests false.
 */
#include "engine/physics/Collider.h"
#include "game/ai/bounty/BountyData.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/ai/camps/CampZones.h"
#include "game/ai/kinds/Carrier.h"
#include "game/ai/kinds/Kraken.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/statics/Places.h"
#include "game/world/chunks/Placeholders.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

class Camps : public UnitsTest {
protected:
    static constexpr Vec3 Site{0, 0, 20};

    // The camp is moved to the site before it gets its units, since moving a parent afterwards
    // would carry them along. UpdateEntities follows the last SetParent so that it sees the
    // complete set.
    static Ref<AIEntityCampZone> Pitch(std::initializer_list<BrinkoAIEntity*> units, bool canReaggro) {
        AIEntityCampZone& camp = AIEntityCampZone::CreateCampZone(6);
        camp.Self().SetPosition(Site);
        camp.CanReaggro = canReaggro;
        for (BrinkoAIEntity* unit : units)
            unit->Self().SetParent(&camp.Self());
        camp.UpdateEntities();
        RunFrames();
        return camp;
    }

    // Sets the ship down at the given distance at once instead of sailing there, then runs three
    // frames for the camp to respond.
    static void SailTo(float southOfSite) {
        Player().Self().SetPosition(Site - Axis::Forward * southOfSite);
        RunFrames(3);
    }
};

// One unit sleeps and one is awake before the camp exists. The camp cannot wake twice, so it
// disappears after its one alarm, and both units, though its children, must outlive it.
TEST_F(Camps, ASpentCampLetsGoOfEveryUnit) {
    const Ref sleeper = &Hulk(Site), early = &Awake(Hulk(Site + Axis::Right));
    const Ref camp = Pitch({sleeper, early}, false);
    EXPECT_FALSE(sleeper->IsAggro());
    SailTo(5);
    EXPECT_FALSE(camp);
    ASSERT_TRUE(sleeper && early);
    EXPECT_TRUE(IsRegistered(*sleeper));
}

TEST_F(Camps, ACarrierLaunchesIsCalledHomeAndCanWakeAgain) {
    auto& carrier = SpawnAt<BrinkoEnemy_Carrier>("Units/Dwarf/Carrier", Site);
    BrinkoEnemy_Aircraft& aircraft = *carrier.Self().GetInChildren<BrinkoEnemy_Aircraft>();
    const Ref camp = Pitch({&carrier}, true);
    // The aircraft sits inside the carrier and is not counted as a unit of the camp.
    EXPECT_EQ(camp->Entities.size(), 1u);
    SailTo(5);
    EXPECT_FALSE(camp->CampIsAggro);

    // The second visit shows that the recall restores everything that a launch needs.
    for (int visit = 0; visit < 2; ++visit) {
        SailTo(2.5f);
        RunSeconds(1.5f);
        // The launch is staggered: after 1.5 seconds the aircraft fights while the carrier still
        // waits, and 3 seconds later the carrier has joined too.
        EXPECT_TRUE(IsRegistered(aircraft));
        EXPECT_FALSE(carrier.IsAggro());
        RunSeconds(3);
        EXPECT_TRUE(IsRegistered(carrier));
        EXPECT_TRUE(carrier.IsTargetable() && aircraft.IsTargetable());

        SailTo(12);
        // Both stop being targets as soon as the ship is 12 away, before they are home. The waits
        // below cover the rest of the way back, until the aircraft is inside the carrier again and
        // nobody is left in the manager's count.
        EXPECT_FALSE(carrier.IsTargetable() || aircraft.IsTargetable());
        ASSERT_TRUE(RunUntil([&] { return !carrier.IsAggro(); }, 30));
        RunSeconds(1.5f);
        EXPECT_TRUE(aircraft.Self().IsWithin(carrier.Self()));
        EXPECT_EQ(Manager().GetNumEntities(), 0);
    }
}

TEST_F(Camps, ACarrierSunkDuringItsWaitStaysOutOfTheFight) {
    const Ref carrier = &Awake(SpawnAt<BrinkoEnemy_Carrier>("Units/Dwarf/Carrier", {0, 0, 5}));
    RunSeconds(2);
    // Two seconds after waking, the carrier is still in the wait seen in the test above. Its
    // pending entry must not bring it into the fight once it has been sunk.
    Sink(*carrier);
    RunSeconds(1.5f);
    EXPECT_FALSE(IsRegistered(*carrier));
    ASSERT_TRUE(RunUntil([&] { return !carrier; }));
    EXPECT_EQ(Manager().EnemyAIs().size(), 2u) << "its aircraft fight on";
}

// Two enemies are listed but there is one place, Bow, so the first entry takes it and the second
// is reported as an error. The 10 points of damage belong to the first entry alone, so the health
// shows which one was pitched.
TEST_F(Camps, AnAdjustedCampWithTooFewPlacesPitchesThoseItHasAndSaysSo) {
    auto& placeholder =
        Spawn("{position: [0, 0, 20], children: {Bow: {position: [1, 0, 0]}}}").Add<DummyCamp_Adjusted>();
    const Ref kind = &Resources::Require<BrinkoEnemy>("Units/Human/Ship_Small");
    placeholder.CampEnemiesAsStructArray = {{.Enemy = kind, .InitialDamageToHealth = 10}, {.Enemy = kind}};
    const Ref<SceneObject> camp = placeholder.Spawn();
    ASSERT_TRUE(camp);
    const auto& zone = camp->Require<AIEntityCampZone>();
    ASSERT_EQ(zone.Entities.size(), 1u);
    EXPECT_NEAR(zone.Entities[0]->Self().Position().x, 1, 1e-4f);
    EXPECT_EQ(zone.Entities[0]->Health(), zone.Entities[0]->InitialHealth - 10);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

// GoogleTest builds a new fixture for each test, and the UnitsTest base is constructed first, so
// the player is there when this constructor uses it.
class Bounties : public UnitsTest {
protected:
    Bounties() {
        Player().GodMode = true;
        Wanted().SpawnBounties();
    }

    static BountyManager& Wanted() { return *GameManager::BOUNTY_MANAGER; }
};

TEST_F(Bounties, KillsBringTheHuntersAndSinkingThemOpensTheNextStage) {
    for (const E_WANTED_STAGE stage :
         {E_WANTED_STAGE::SEA_PATROL, E_WANTED_STAGE::MARAUDER, E_WANTED_STAGE::PIRATES, E_WANTED_STAGE::ROYAL_NAVY}) {
        SCOPED_TRACE(EnumName(stage));
        // The cap of 100 turns a rating that never reaches its threshold into a failed assertion
        // below instead of an endless loop.
        for (int kills = 0; kills < 100 && !Wanted().HasBounty; ++kills)
            Sink(Hulk({50, 0, 50}));
        const UnitList hunters = Manager().EnemyAIs();
        ASSERT_GE(hunters.size(), 2u);
        // A hunter not yet seen shrugs off the sinking, which is why the stage has to be finished
        // by repeated attempts as the hunters come into sight.
        Sink(*hunters.front());
        EXPECT_FALSE(hunters.front()->IsDead()) << "it has not been seen yet";

        const auto sinkThoseInSight = [&] {
            // The list is fetched anew at each attempt, so it holds whoever is in the fight at
            // that moment.
            for (IBrinkoAI* hunter : Manager().EnemyAIs())
                Sink(*hunter);
            return !Wanted().HasBounty;
        };
        ASSERT_TRUE(RunUntil(sinkThoseInSight, 40));
        // CurrentStage names the stage just beaten, and the rating starts from 0 again for the
        // next.
        EXPECT_EQ(Wanted().CurrentStage(), stage);
        EXPECT_EQ(Wanted().WantedRating, 0);
    }
}

TEST_F(Bounties, TheKrakensHuntIsSavedAsWonWithItsKillAndItsChestAndCountedOnce) {
    // Skips the earlier hunts without a fight. With ROYAL_NAVY as the last stage beaten, the next
    // hunt to fill up is the kraken's. The loop relies on RemoveBounty to advance the stage.
    while (Wanted().CurrentStage() < E_WANTED_STAGE::ROYAL_NAVY)
        Wanted().RemoveBounty();
    for (int kills = 0; kills < 100 && !Wanted().HasBounty; ++kills)
        Sink(Hulk({50, 0, 50}));
    ASSERT_TRUE(Wanted().HasBounty);
    // Adds up the chests of each rarity, so the test need not know which rarity the kraken drops.
    const auto chests = [](const PlayerProfile& profile) {
        int count = 0;
        for (const auto& [rarity, held] : profile.PlayerInventory.SavedGameChests)
            count += held;
        return count;
    };
    // Risen astern, it could be out of sight and so out of reach: it is brought before the bow. Its arms go first, so
    // that the head's fall brings no kills of theirs to count.
    Ref<BrinkoEnemy_Kraken_Head> head;
    std::vector<Ref<BrinkoAIEntity>> arms;
    for (IBrinkoAI* unit : Manager().EnemyAIs())
        if (auto* found = dynamic_cast<BrinkoEnemy_Kraken_Head*>(unit))
            head = found;
        else if (auto* arm = dynamic_cast<BrinkoEnemy_Kraken_Arm*>(unit))
            arms.emplace_back(arm);
    ASSERT_TRUE(head);
    head->Self().Parent()->SetPosition(Player().Self().Position() + Axis::Forward * 6.f);
    const auto sinkAll = [](const auto& parts) {
        // Holds the list by reference, so the list must outlive the returned function. That is why
        // the head gets a named array below and not a temporary.
        return [&parts] {
            bool allDead = true;
            for (const auto& part : parts) {
                // Comes before the check and without an early exit, so each part is struck at
                // every attempt even while another is still alive.
                Sink(*part);
                allDead = allDead && part->IsDead();
            }
            return allDead;
        };
    };
    ASSERT_TRUE(RunUntil(sinkAll(arms), 40));
    // Counted after the arms are gone and before the head falls, so the difference belongs to the
    // head and the hunt alone.
    const int hunts = Profile().TotalBountiesKilled;
    const int chestsBefore = chests(Profile());
    const std::array<Ref<BrinkoEnemy_Kraken_Head>, 1> heads{head};
    ASSERT_TRUE(RunUntil(sinkAll(heads), 40));
    // The saved profile has to be read while the hunt is still open. Had it ended already, the
    // checks below could not tell a save made at the head's death from one made at the end.
    ASSERT_TRUE(Wanted().HasBounty) << "the rest of the kraken is still sinking";

    // A game killed now, before the last of the kraken has gone under, comes back with the head counted as a hunter
    // sunk and the hunt as won.
    const int sunkAndWon = hunts + 2;
    const Held<PlayerProfile> onDisk = ProfileOnDisk();
    EXPECT_EQ(onDisk->TotalBountiesKilled, sunkAndWon);
    EXPECT_EQ(onDisk->TotalKrakensKilled, Profile().TotalKrakensKilled);
    EXPECT_EQ(chests(*onDisk), chestsBefore + 1);

    ASSERT_TRUE(RunUntil([] { return !Wanted().HasBounty; }, 40));
    EXPECT_EQ(Wanted().CurrentStage(), E_WANTED_STAGE::KRAKEN);
    EXPECT_EQ(Profile().TotalBountiesKilled, sunkAndWon) << "the hunt's end counts it no more";
    EXPECT_EQ(chests(Profile()), chestsBefore + 1);
}

TEST_F(Bounties, AmongIslandsTheHuntersArriveOnOpenWater) {
    // Beside an island the hunters come from a ring round the ship. Land over all of the ring but its first point must
    // send them there; land over all of it still lets them come. One point lies in the middle of an island, whose land
    // within the shore's wall is hollow and farther from the wall than the room that the hunters ask for.
    const Vec3 ship = Flat(Player().GetDamageTargetPosition());
    const std::vector<Vec3> ring = BrinkoStatics::GetPositionsOnCircle(ship, 12, 20);
    // Makes the ship count as beside an island. It is a trigger on a layer of its own and adds no
    // land.
    Spawn(fmt::format(
        "{{layer: IslandTrigger, position: [{}, 0, {}], components: {{SphereCollider: {{IsTrigger: true}}}}}}",
        ship.x + 25, ship.z));
    const auto land = [](Vec3 at) {
        Spawn(fmt::format(
            "{{layer: StaticObstacles, position: [{}, 0, {}], components: {{SphereCollider: {{Radius: 4}}}}}}", at.x,
            at.z));
    };
    Spawn(fmt::format("{{layer: StaticObstacles, position: [{}, 0, {}], components: {{MeshRenderer: {{Model: "
                      "islands/round}}, ShoreCollider: {{}}}}}}",
                      ring[1].x, ring[1].z));
    // Starts at 2 because point 0 stays open water and point 1 already has the round island.
    for (size_t point = 2; point < ring.size(); ++point)
        land(ring[point]);
    RunFrames();
    const auto arrival = [&](E_WANTED_STAGE stage) {
        Wanted().ActivateBounty(stage);
        const UnitList hunters = Manager().EnemyAIs();
        EXPECT_FALSE(hunters.empty());
        // Reads the place of the parent, where the group was set down, and not the hunter's own
        // offset within it. The test removes no hunters between draws, so it takes the last in the
        // list.
        return hunters.empty() ? Vec3{} : Flat(hunters.back()->GetTransform().Parent()->Position());
    };
    for (int draw = 0; draw < 8; ++draw) {
        const Vec3 at = arrival(E_WANTED_STAGE::SEA_PATROL);
        EXPECT_LT(Distance(at, ring[0]), 0.01f) << "draw " << draw << " came at " << at.x << "," << at.z;
    }

    land(ring[0]);
    RunFrames();
    const Vec3 at = arrival(E_WANTED_STAGE::SEA_PATROL);
    // With no open point left, which one is chosen does not matter, as long as it is one of the
    // ring.
    EXPECT_TRUE(std::ranges::any_of(ring, [&](Vec3 point) { return Distance(at, point) < 0.01f; }));
}

TEST_F(Bounties, TheRatingHalvesOnRequestAndStandsStillInABossFight) {
    // Three quarters of the way to the first patrol, whatever the threshold.
    const float threshold = Wanted().Bounties.front().BountyValue();
    // The cast rounds down to whole kills. With a threshold of 100 and 10 a kill, 7.5 becomes 7
    // and the rating 70; the first reduction takes 50 and leaves 20, and the second stops at 0
    // instead of going to -30.
    const int kills = static_cast<int>(threshold * 0.75f / Wanted().BountyAmount);
    const float rating = static_cast<float>(kills) * Wanted().BountyAmount;
    // Above half, the first reduction leaves something over, so it tests the subtraction and the
    // second one tests the floor at 0.
    ASSERT_GT(rating, threshold / 2);
    for (int kill = 0; kill < kills; ++kill)
        Wanted().AddBounty();
    GameManager::OnBossAggroed.Raise();
    // Neither call may have an effect during the boss fight, neither the gain nor the reduction.
    Wanted().AddBounty();
    Wanted().ReduceBounty();
    EXPECT_NEAR(Wanted().WantedRating, rating, 1e-4f);

    GameManager::OnBossUnaggroed.Raise();
    Wanted().ReduceBounty();
    EXPECT_NEAR(Wanted().WantedRating, rating - threshold / 2, 1e-4f);
    Wanted().ReduceBounty();
    EXPECT_EQ(Wanted().WantedRating, 0);
}

} // namespace

} // namespace skerrow
