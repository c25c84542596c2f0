/*
 * Follows the sea hunters' special attacks through their animation controllers: the Dumper's bombs
 * and oil, the Hammerhead's charge and the Jaws lunge, along with a marauder bomb on its own.
 * Controllers are found among a unit's children, and for the charge and the lunge the test calls
 * their steps itself. The checks centre on what an attack must leave behind or put back.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/ai/monsters/SeaMonsterControllers.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/ship/BoatMotor.h"
#include "game/weapons/MarauderBomb.h"
#include "game/weapons/StatusEffectContact.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

using SeaMonsters = UnitsTest;

TEST_F(SeaMonsters, TheDumperDropsABombAtEachPlaceAndItsOilAmongThem) {
    auto& dumper = Awake(SpawnAt<BrinkoEnemy>("Units/Hunters/Dumper", {0, 0, 12}));
    DumperAnimController& controller = *dumper.Self().GetInChildren<DumperAnimController>();
    RunSeconds(3.2f);
    ASSERT_EQ(controller.Bombs.size(), controller.BombSpawnTransforms.size());
    // The oil belongs at the mean of the bombs' positions, so the bombs are averaged first, at 3.2
    // seconds, and the oil is looked for 0.6 seconds later.
    Vec3 centre{0};
    for (const Ref<MarauderBomb>& bomb : controller.Bombs) {
        ASSERT_TRUE(bomb);
        EXPECT_TRUE(bomb->HasFired());
        centre += bomb->Self().Position();
    }
    centre /= static_cast<float>(controller.Bombs.size());
    RunSeconds(0.6f);
    const auto oils = Scene::FindAll<StatusEffectOnTouch>();
    ASSERT_FALSE(oils.empty());
    EXPECT_LT(Distance(Flat(oils.back()->Self().Position()), Flat(centre)), 0.3f);
}

TEST_F(SeaMonsters, ADumperWithNowhereToDropSpillsNoOil) {
    auto& dumper = Awake(SpawnAt<BrinkoEnemy>("Units/Hunters/Dumper", {0, 0, 12}));
    // Cleared before any time is run here. The 4 seconds outlast the 3.8 by which oil lies in the
    // test above, so its absence is not mere lateness.
    dumper.Self().GetInChildren<DumperAnimController>()->BombSpawnTransforms.clear();
    RunSeconds(4);
    EXPECT_TRUE(Scene::FindAll<StatusEffectOnTouch>().empty());
}

TEST_F(SeaMonsters, AMarauderBombSettlesAfloatAndSinksAway) {
    Ref<MarauderBomb> bomb = BrinkoObjectManager::Instance->GetWeapon<MarauderBomb>(E_POOL_WEAPON::MARAUDER_BOMB);
    ASSERT_TRUE(bomb);
    bomb->Self().SetPosition({3, 1, 10});
    bomb->Self().SetActive(true);
    bomb->SetPhysicsActive(true);
    bomb->RigidbodyComponent->Velocity = {0.5f, 0, 0};
    ASSERT_TRUE(RunUntil([&] { return bomb->Self().Position().y <= 0.1f; }, 3));
    RunFrames(10);
    EXPECT_NEAR(bomb->RigidbodyComponent->Velocity.y, 0, 1e-3f) << "afloat";
    // Sink hands back a routine that StartRoutine runs over time. Afterwards the bomb is switched
    // off rather than destroyed, so its object can still be asked.
    bomb->StartRoutine(bomb->Sink(0.5f));
    RunSeconds(1.7f);
    EXPECT_FALSE(bomb->Self().IsActive()) << "sunk and back in its pool";
}

TEST_F(SeaMonsters, TheHammerheadsBowStrikesAShipOnceACharge) {
    auto& hammerhead = SpawnAt<BrinkoEnemy>("Units/Hunters/Hammerhead", {0, 0, 20});
    RunFrames();
    HammerheadAnimController& controller = *hammerhead.Self().GetInChildren<HammerheadAnimController>();
    AddForceOnHit& blow = *controller.ForceOnHit;
    EXPECT_GT(blow.DamageRange.RangeEnd, 4) << "its damage is its first attack's";
    controller.BeginAttack();
    EXPECT_TRUE(blow.IsEnabled());
    // Enters the ship by hand as already struck in this charge; unless FinishAttack empties the
    // list, the next charge would pass it by.
    blow.HitEnts.push_back(Player().Self().InstanceId());
    controller.FinishAttack();
    EXPECT_FALSE(blow.IsEnabled());
    EXPECT_TRUE(blow.HitEnts.empty()) << "it forgets the ships it struck";
}

TEST_F(SeaMonsters, AJawsLungeRestoresItsHullAndHeightAfterwards) {
    auto& jaws = Awake(SpawnAt<BrinkoEnemy>("Units/Hunters/Jaws", {0, 0, 1.5f}));
    RunFrames();
    JawsAnimController& controller = *jaws.Self().GetInChildren<JawsAnimController>();
    const float height = jaws.GetDamageCollider()->Height;
    const float y = jaws.Self().Position().y;
    const int before = Player().Health();
    jaws.Self().LookAt(Player().Self().Position());
    // The lunge begins at FinishAttack rather than ending there: the collider shrinks within the
    // call, and MoveTime then runs.
    controller.FinishAttack();
    EXPECT_LT(jaws.GetDamageCollider()->Height, height);
    RunSeconds(controller.MoveTime + 0.1f);
    // Exact equality, as the hull's old height has to be restored, not approximated.
    EXPECT_EQ(jaws.GetDamageCollider()->Height, height);
    EXPECT_FLOAT_EQ(jaws.Self().Position().y, y);
    EXPECT_TRUE(controller.MotorComponent->ShouldProcessMove);
    EXPECT_LE(before - Player().Health(), controller.DamageRange.RangeEnd) << "one bite a lunge";
}

} // namespace
} // namespace skerrow
