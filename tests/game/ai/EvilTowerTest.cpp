/*
 * Drives the tower's two attacks, the rows of ground spikes and the beam, and checks where and
 * when they strike. Spikes are taken straight from the object pool and report through
 * OnDamagerSpawned, while the beam is started through its attack asset and looked up as a child of
 * the tower. The beam tests also follow it after its tower dies or it changes hands.
 */
#include "game/ai/towers/EvilTower.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "game/attacks/EvilTowerAttacks.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

class EvilTower : public UnitsTest {
protected:
    static BrinkoEnemy& Tower(Vec3 offset = {0, 0, 3}) {
        return Awake(SpawnAt<BrinkoEnemy>("Units/Landmarks/EvilTower", Player().Self().Position() + offset));
    }
    // Places the pooled weapon at the tower's foot before activating it, as the rows run out from
    // there; the caller then starts it with Attack.
    static EvilTowerGroundAttack& Spikes(const BrinkoEnemy& tower) {
        EvilTowerGroundAttack& spikes =
            *BrinkoObjectManager::Instance->GetWeapon<EvilTowerGroundAttack>(E_POOL_WEAPON::EVIL_EYE_TOWER_SPIKES);
        spikes.Self().SetPosition(Flat(tower.Self().Position()));
        spikes.Self().SetActive(true);
        return spikes;
    }
    static AIAttackBehavior_EvilTowerBeamAttack& BeamAsset() {
        return Resources::Require<AIAttackBehavior_EvilTowerBeamAttack>("AI/Attacks/Units/Evil_Beam");
    }
};

TEST_F(EvilTower, TenRowsRunOutThirtySixDegreesApartEachEndingInASpike) {
    BrinkoEnemy& tower = Tower({0, 0, 20});
    EvilTowerGroundAttack& spikes = Spikes(tower);
    std::vector<Vec3> struck;
    spikes.OnDamagerSpawned.Add(Owner(), [&](SceneObject& spike) { struck.push_back(spike.Position()); });
    spikes.Attack({2, 2}, 1, 1);
    RunSeconds(0.5f);
    EXPECT_TRUE(struck.empty()) << "the rows have their marks to run first";
    RunSeconds(2.5f);
    ASSERT_EQ(struck.size(), 10u);
    const Vec3 centre = Flat(tower.Self().Position());
    for (int i = 0; i < 10; ++i) {
        const Vec3 out = Flat(struck[i]) - centre;
        EXPECT_NEAR(Length(out), 2, 0.01f);
        // The remainder is the signed distance to the nearest multiple of 36, so rows that atan2
        // reports as negative pass too: -72 gives 0, and 40 would give 4.
        EXPECT_NEAR(std::remainder(glm::degrees(std::atan2(out.z, out.x)), 36.f), 0, 0.1f) << i;
    }
}

TEST_F(EvilTower, RowWaitsAreWholeSecondsAndARowWithoutMarksStrikesAtTheFoot) {
    // The times fit rounding to the nearest whole second with halves going to the even one: 0.4
    // becomes 0, while 1.5 and 2.5 both become 2. Rounding 2.5 up to 3 would miss its 2.05 limit.
    const struct {
        float Delay;
        float SpikesBy;
    } cases[] = {{0.4f, 0.05f}, {1.5f, 2.05f}, {2.5f, 2.05f}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Delay);
        BrinkoEnemy& tower = Tower({0, 0, 20});
        EvilTowerGroundAttack& spikes = Spikes(tower);
        int count = 0;
        spikes.OnDamagerSpawned.Add(Owner(), [&] { ++count; });
        spikes.Attack({1, 1}, 1, each.Delay);
        RunSeconds(each.SpikesBy);
        EXPECT_EQ(count, 10);
        Destroy(tower.Self());
    }
    BrinkoEnemy& tower = Tower({0, 0, 20});
    EvilTowerGroundAttack& spikes = Spikes(tower);
    std::vector<Vec3> struck;
    spikes.OnDamagerSpawned.Add(Owner(), [&](SceneObject& spike) { struck.push_back(spike.Position()); });
    spikes.Attack({0, 0}, 1, 1);
    // No time passes between Attack and this check, so rows of zero marks have to strike within
    // the call itself.
    ASSERT_EQ(struck.size(), 10u);
    EXPECT_NEAR(DistanceTo(struck.front(), tower.Self().Position()), 0, 0.01f);
}

TEST_F(EvilTower, ABeamBurnsOneIntervalAfterItComesOnAndGoesWithItsTower) {
    BrinkoEnemy& tower = Tower();
    RunFrames();
    BeamAsset().Attack(0, tower, &Player());
    EvilTowerBeamAttack& beam = *tower.Self().GetInChildren<EvilTowerBeamAttack>();
    // Moving the emitter onto the ship makes the beam reach it without depending on aim. Health
    // unchanged at 0.8 seconds and lower at 1.2 puts the first burn between the two.
    beam.Self().GetInChildren<ParticleEmitter>()->Self().SetPosition(Player().Self().Position());
    const int health = Player().Health();
    RunSeconds(0.8f);
    EXPECT_EQ(Player().Health(), health);
    RunSeconds(0.4f);
    EXPECT_LT(Player().Health(), health);

    Sink(tower);
    EXPECT_FALSE(beam.IsBeamOn());
    // The beam leaves the dying tower's hierarchy at once; its return to the pool's container is
    // checked 5.2 seconds later.
    EXPECT_FALSE(beam.Self().IsWithin(tower.Self()));
    RunSeconds(5.2f);
    EXPECT_EQ(beam.Self().Parent(), beam.Self().Require<PoolObject>().ContainerTransform.Get()) << "back in its pool";
}

TEST_F(EvilTower, ABeamThatHasServedAnotherTowerIsNotCutOffByThatTowersDeath) {
    BrinkoEnemy& first = Tower({-3, 0, 3});
    BrinkoEnemy& second = Tower({3, 0, 3});
    RunFrames();
    BeamAsset().Attack(0, first, &Player());
    Ref<EvilTowerBeamAttack> beam = first.Self().GetInChildren<EvilTowerBeamAttack>();
    beam->TurnOff();
    // Taken back out of the pool before its rest is over, it serves the second tower.
    beam->Self().SetParent(&second.Self());
    beam->Self().SetActive(true);
    EXPECT_TRUE(beam->IsBeamOn());
    // A listener left over from the first tower would switch the beam off here; the second tower's
    // death then shows that the beam follows its current parent.
    Sink(first);
    EXPECT_TRUE(beam->IsBeamOn());
    Sink(second);
    EXPECT_FALSE(beam->IsBeamOn());
}

} // namespace
} // namespace skerrow
