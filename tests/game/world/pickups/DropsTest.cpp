/*
 * Sinks units that carry one chosen drop and checks what is left on the water: how many pickups,
 * where they lie and what they count for. A typical test calls UnitWith, sets the drop's fields,
 * kills the unit with a Hit, runs frames so that the drop can act, and gathers the pickups with
 * Out. The tests of the health rows and of a stray drop need no unit, and the one of chances and
 * amounts needs no scene object at all.
 */
#include "game/ai/BrinkoEnemy.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/missions/MissionManager.h"
#include "game/world/OpenWater.h"
#include "game/world/pickups/CollectableItem_Chest.h"
#include "game/world/pickups/CollectableItem_MoveToPlayer.h"
#include "game/world/pickups/SpawnCollectableOnDeath.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

class Drops : public SeaTest {
protected:
    Drops() { DropAnchor(); }

    /// A unit far from the ship, carrying that drop.
    template <class Drop>
    static std::pair<BrinkoEnemy*, Drop*> UnitWith() {
        // The unit sleeps while its own drops are taken off and the new one is put on, so the new
        // drop first wakes on a complete unit. With the old drops left in place, the counts in the
        // tests would mix two sources.
        BrinkoEnemy& unit = SpawnAt<BrinkoEnemy>("Units/Native/Ship_Small", {0, 0, 25});
        unit.Self().SetActive(false);
        for (const Ref<SpawnCollectableOnDeath>& other : unit.Self().GetAll<SpawnCollectableOnDeath>())
            DestroyNow(other.Get());
        Drop& component = unit.Self().template Add<Drop>();
        unit.Self().SetActive(true);
        RunFrames(2);
        return {&unit, &component};
    }

    template <class T>
    static std::vector<Ref<T>> Out() {
        return Scene::FindAll<T>();
    }
};

TEST_F(Drops, AUnitDropsOnceAndTheDropGoes) {
    auto [unit, drop] = UnitWith<SpawnCollectableOnDeath_Key>();
    // A Ref turns false once its component is gone, so it can be asked after the hit, when the
    // plain pointer may no longer be followed.
    const Ref<SpawnCollectableOnDeath_Key> kept = drop;
    unit->Hit(10000, false, false, true);
    RunFrames(2);
    EXPECT_EQ(Out<CollectableItem_Key>().size(), 1u);
    EXPECT_FALSE(kept) << "the drop removed itself";
}

TEST_F(Drops, NothingComesOfAnEmptyKindOrAMissingShip) {
    auto [unit, goods] = UnitWith<SpawnCollectableOnDeath_Goods>();
    // The goods get a number and a value but no kind, and that alone must keep them from coming
    // out.
    goods->NumGoodsToSpawn = 3;
    goods->GoodsValue = 5;
    unit->Hit(10000, false, false, true);

    auto [second, health] = UnitWith<SpawnCollectableOnDeath_Health>();
    // Takes chance out of the second half: if no health comes, the missing ship is the reason and
    // not an unlucky roll.
    health->AlwaysSpawn = true;
    Player().Self().SetActive(false);
    Destroy(&Player().Self());
    RunFrames(2);
    second->Hit(10000, false, false, true);
    RunFrames(2);
    EXPECT_TRUE(Out<CollectableItem_Goods>().empty());
    EXPECT_TRUE(Out<CollectableItem_Health>().empty());
}

TEST_F(Drops, TheHealthRowFollowsTheLevelAtWaking) {
    struct Case {
        int PlayerLevel;
        int Row;
    };
    // A row is chosen only when the player's level is above it: level 5 still takes row 0, level 6
    // takes row 5, and level 10 stays on 5 until 11. A Row of -1 expects the player's own level
    // instead, which is 0 for the first case.
    for (const Case& test : {Case{0, -1}, Case{1, 0}, Case{5, 0}, Case{6, 5}, Case{10, 5}, Case{11, 10}}) {
        Profile().PlayerLevel = test.PlayerLevel;
        SceneObject& holder = SceneObject::Create("Drop");
        holder.SetActive(false);
        auto& drop = holder.Add<SpawnCollectableOnDeath_Health>();
        // Pushed out of order, so the choice cannot lean on a sorted list.
        for (const int level : {5, 0, 10})
            drop.HealthSpawns.push_back(RandomHealthSpawn(level));
        // The row is chosen on waking, so the level and the rows must both be in place before
        // this.
        drop.Self().SetActive(true);
        TakeErrors(); // the drop has no unit
        const int chosen = drop.ChosenHealthSpawn.Level;
        EXPECT_EQ(chosen, test.Row == -1 ? test.PlayerLevel : test.Row) << "level " << test.PlayerLevel;
    }
}

TEST_F(Drops, HealthChanceAndAmountGrowAsTheShipSuffers) {
    const RandomHealthSpawn row(3);
    // The argument is the share of health left. The chance falls evenly from 0.75 at none to 0.25
    // at full, so half health gives 0.75 - 0.5 * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(row.GetLerpedSpawnChance(1), 0.25f);
    EXPECT_FLOAT_EQ(row.GetLerpedSpawnChance(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(row.GetLerpedSpawnChance(0), 0.75f);
    EXPECT_EQ(row.GetLerpedHealthChance(1), 100);
    EXPECT_EQ(row.GetLerpedHealthChance(0.5f), 200);
    RandomHealthSpawn halves(3);
    halves.HealthRangeToGive = {0, 5};
    // Half of the range 0 to 5 is 2.5, which becomes 2; with 0.3 of the health left it is 5 * 0.7
    // = 3.5, which becomes 4. Rounding halves upwards would give 3 for the first.
    EXPECT_EQ(halves.GetLerpedHealthChance(0.5f), 2) << "a half goes to the even number";
    EXPECT_EQ(halves.GetLerpedHealthChance(0.3f), 4) << "3.5 also goes to the even number";
}

TEST_F(Drops, GlowBallsRingTheirUnit) {
    auto [unit, drop] = UnitWith<SpawnCollectableOnDeath_TridentGlowBall>();
    drop->SpawnSize = E_ENTITY_SIZE::LARGE;
    // Read before the hit, as the drop may be gone once its unit has died.
    const Vec3 centre = drop->Self().Position();
    unit->Hit(10000, false, false, true);
    RunFrames(1);
    const auto balls = Out<CollectableItem_TridentGlowBall>();
    ASSERT_EQ(balls.size(), 3u);
    for (const auto& ball : balls)
        EXPECT_NEAR(Length(Flat(ball->Self().Position() - centre)), 0.5f, 0.05f);
}

TEST_F(Drops, ATutorialChestCountsForMissions) {
    auto [unit, drop] = UnitWith<SpawnCollectableOnDeath_Chest>();
    drop->Chest = E_COLLECTABLE_ITEM::CHEST_TUTORIAL;
    drop->SpawnType = E_COLLECTABLE_SPAWN_TYPE::INSTANT;
    int counted = 0;
    // Adds up the amounts rather than the calls, so one call that reports two chests fails the
    // test as surely as two calls do.
    MissionManager::OnCollected.Add(Owner(), [&](E_MISSION_COLLECT_TYPE type, int amount) {
        if (type == E_MISSION_COLLECT_TYPE::CHEST)
            counted += amount;
    });
    unit->Hit(10000, false, false, true);
    RunFrames(3);
    const auto chests = Out<CollectableItem_Chest>();
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_FALSE(chests[0]->RewardsToGive.empty()) << "the tutorial's cards";
    // Collected by hand, so the count does not depend on the ship sailing there.
    chests[0]->OnCollected();
    EXPECT_EQ(counted, 1);
}

// A galleon sunk as she sails past an island's point, or over a hut on stilts, dies where no ship can come: what a
// chapter needs of her must lie where a ship can sail to it, whichever way it comes out.
TEST_F(Drops, AChestOrAKeyFromAUnitOverLandOrAHutComesDownAfloat) {
    struct Ground {
        const char* name;
        const char* thing;
        float offset;
    };
    const Ground grounds[] = {
        {"an island", "layer: StaticObstacles, components: {MeshRenderer: {Model: islands/round}, ShoreCollider: {}}",
         1},
        {"a hut on stilts", "base: Places/Stilts", 0.3f},
    };
    for (const Ground& ground : grounds) {
        SCOPED_TRACE(ground.name);
        std::vector<SceneObject*> spawned;
        const auto dropOver = [&](SpawnCollectableOnDeath& drop, BrinkoEnemy& unit) {
            const Vec3 at = Flat(unit.Self().Position());
            // The doubled braces print as single ones, so a hut under a unit at x 0, z 25 reads
            // {base: Places/Stilts, position: [0.3, 0, 25]}.
            spawned.push_back(
                &Spawn(fmt::format("{{{}, position: [{}, 0, {}]}}", ground.thing, at.x + ground.offset, at.z)));
            RunFrames();
            // Makes sure that the unit really is over blocked water; otherwise a drop that fell
            // straight down would pass.
            ASSERT_FALSE(IsOpenWater(drop.Self().Position(), 0.5f));
            unit.Hit(10000, false, false, true);
            // Long enough for a thrown chest to finish its arc before its place is read.
            RunSeconds(2);
        };
        // Room for a hull to come alongside.
        const auto reachable = [](Vec3 place) { return IsOpenWater(place, 0.5f); };
        for (const E_COLLECTABLE_SPAWN_TYPE type :
             {E_COLLECTABLE_SPAWN_TYPE::INSTANT, E_COLLECTABLE_SPAWN_TYPE::ARC_TOWARDS_PLAYER}) {
            auto [unit, drop] = UnitWith<SpawnCollectableOnDeath_Chest>();
            drop->SpawnType = type;
            dropOver(*drop, *unit);
            const auto chests = Out<CollectableItem_Chest>();
            ASSERT_EQ(chests.size(), 1u);
            const Vec3 landed = chests[0]->Self().Position();
            EXPECT_TRUE(reachable(landed))
                << "the chest of type " << ToInt(type) << " came down at " << landed.x << "," << landed.z;
            // Takes the chest off the water, so the next round again finds exactly one.
            chests[0]->OnCollected();
        }
        auto [unit, drop] = UnitWith<SpawnCollectableOnDeath_Key>();
        dropOver(*drop, *unit);
        const auto keys = Out<CollectableItem_Key>();
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_TRUE(reachable(keys[0]->Self().Position()));
        keys[0]->OnCollected();
        // Clears what was put down for all three drops, so the next ground is tested without the
        // last one beneath it.
        for (SceneObject* thing : spawned)
            DestroyNow(*thing);
        RunFrames();
    }
}

TEST_F(Drops, ADropWithoutAUnitSaysSo) {
    SceneObject::Create("Stray").Add<SpawnCollectableOnDeath_Key>();
    RunFrames(1);
    // Exactly one error is expected, and it names the drop's own type.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("SpawnCollectableOnDeath_Key Entity is NULL!")));
}

} // namespace
} // namespace skerrow
