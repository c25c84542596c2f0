/*
 * Brings up kraken heads and arms around the ship and checks whom they target, when they can be
 * hurt and how a bite holds the ship. Steps that belong to animation clips, such as Attack and
 * DoneAttacking, are called directly, so a test decides when the mouth grabs and lets go. A bite
 * changes state on the ship itself, in its motor and its hull, and the mouth has to undo both.
 */
#include "game/ai/kinds/Kraken.h"
#include "engine/physics/Body.h"
#include "game/ai/monsters/KrakenControllers.h"
#include "game/ship/BoatMotor.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

/// A kraken as its bounty brings it: unhurtable until seen, its arms about it.
class Kraken : public UnitsTest {
protected:
    template <class T>
    static T& Rise(std::string_view path, Vec3 offset) {
        T& part = SpawnAt<T>(path, Player().Self().Position() + offset);
        part.GodMode = true;
        part.ToggleShadows();
        return part;
    }
};

TEST_F(Kraken, APartCanBeHurtOnlyOnceItHasBeenSeen) {
    // The near arm is 2.5 units from the ship (1.5 and 2 along the axes) and the far one about 85,
    // so three frames count as a sighting for the first alone.
    auto& near = Rise<BrinkoEnemy_Kraken_Arm>("Units/Kraken/Arm", {1.5f, 0, 2});
    auto& far = Rise<BrinkoEnemy_Kraken_Arm>("Units/Kraken/Arm", {60, 0, 60});
    RunFrames(3);
    EXPECT_FALSE(near.GodMode);
    EXPECT_TRUE(far.GodMode);
    const int health = far.Health();
    far.Hit(50);
    EXPECT_EQ(far.Health(), health);
}

TEST_F(Kraken, AnArmKeepsByItsHeadAndStrikesTheShip) {
    auto& head = Awake(Rise<BrinkoEnemy_Kraken_Head>("Units/Kraken/Head", {0, 0, 5}));
    auto& arm = Awake(Rise<BrinkoEnemy_Kraken_Arm>("Units/Kraken/Arm", {2, 0, 5}));
    arm.GetTargets({&arm, &head});
    // The arm picks the head out of the list and passes over itself, while its attack target stays
    // the ship. With an empty list it follows the ship, as the head does even with an arm in its
    // list.
    EXPECT_EQ(arm.BehaviorInfo->TargetFollow.Get(), &head);
    EXPECT_EQ(arm.BehaviorInfo->TargetAttack.Get(), &Player());
    arm.GetTargets({});
    EXPECT_EQ(arm.BehaviorInfo->TargetFollow.Get(), &Player());
    head.GetTargets({&arm, &head});
    EXPECT_EQ(head.BehaviorInfo->TargetFollow.Get(), &Player());
}

TEST_F(Kraken, AnArmSlamsWhatLiesAlongItOnceTheClipStrikes) {
    auto& arm = Rise<BrinkoEnemy_Kraken_Arm>("Units/Kraken/Arm", {0, 0, -1});
    RunFrames();
    const int before = Player().Health();
    arm.Self().GetInChildren<KrakenArmAnimController>()->Attack();
    // No frame runs between Attack and this check, so the blow lands within the call.
    EXPECT_LT(Player().Health(), before);
}

TEST_F(Kraken, TheHeadsDeathTakesEveryArmWithIt) {
    auto& head = Awake(Rise<BrinkoEnemy_Kraken_Head>("Units/Kraken/Head", {0, 0, 4}));
    std::vector<Ref<BrinkoEnemy_Kraken_Arm>> arms;
    for (const float x : {-3.f, 3.f, 6.f})
        arms.emplace_back(&Awake(Rise<BrinkoEnemy_Kraken_Arm>("Units/Kraken/Arm", {x, 0, 4})));
    RunFrames(3);
    Sink(*arms.back());
    // Reset after the third arm has sunk, so its death stays out of the count.
    Kills = 0;
    const int krakens = Profile().TotalKrakensKilled;
    // A listener of the kill that puts the head down again, as it hears the head's own death and its arms'.
    GameManager::OnEnemyKilled.Add(&head, [&head] { head.Kill(); });
    // The listener calls Kill from inside the kill event; a head that counted again would push
    // Kills past 3 or keep the event raising itself.
    Sink(head);
    for (const Ref<BrinkoEnemy_Kraken_Arm>& arm : arms)
        EXPECT_TRUE(arm->IsDead());
    EXPECT_EQ(Kills, 3) << "the head and the two arms still alive";
    head.Kill();
    EXPECT_EQ(Profile().TotalKrakensKilled, krakens + 1) << "the wreck put down again is the same kraken";
}

TEST_F(Kraken, ABiteHoldsTheShipUntilTheMouthLetsGo) {
    auto& head = Awake(Rise<BrinkoEnemy_Kraken_Head>("Units/Kraken/Head", {0, 0, 6}));
    RunFrames();
    KrakenMouthAnimControlller& mouth = *head.Self().GetInChildren<KrakenHeadAnimController>()->KrakenMouth;
    BoatMotor& motor = *Player().MotorComponent();
    // Starts from a motor that can move, so that a false CanMove later is the bite's doing.
    motor.Resume();
    Body& hull = *Player().RigidbodyComponent();
    mouth.TransformComponent->SetPosition(Player().Self().Position());

    const int before = Player().Health();
    mouth.Attack();
    EXPECT_LT(Player().Health(), before);
    EXPECT_FALSE(motor.CanMove);
    EXPECT_TRUE(hull.IsKinematic);
    RunSeconds(1);
    EXPECT_FALSE(motor.CanMove) << "held until the clip lets go";

    mouth.DoneAttacking();
    EXPECT_TRUE(motor.CanMove);
    EXPECT_FALSE(hull.IsKinematic);
}

TEST_F(Kraken, AShipStoppedWhenBittenSailsOnceBothHaveLetGo) {
    auto& head = Awake(Rise<BrinkoEnemy_Kraken_Head>("Units/Kraken/Head", {0, 0, 6}));
    RunFrames();
    KrakenMouthAnimControlller& mouth = *head.Self().GetInChildren<KrakenHeadAnimController>()->KrakenMouth;
    BoatMotor& motor = *Player().MotorComponent();
    mouth.TransformComponent->SetPosition(Player().Self().Position());
    // Bitten while something else holds it still, and freed by that before the mouth lets go.
    motor.Stop();
    mouth.Attack();
    motor.Resume();
    // If the mouth put back the stopped state it found at the bite, it would undo the Resume that
    // came in between and leave the ship stuck.
    mouth.DoneAttacking();
    EXPECT_TRUE(motor.CanMove);
    EXPECT_FALSE(Player().RigidbodyComponent()->IsKinematic);
}

TEST_F(Kraken, AShipAtNoHealthThatLivesAgainIsLetGo) {
    auto& head = Awake(Rise<BrinkoEnemy_Kraken_Head>("Units/Kraken/Head", {0, 0, 6}));
    RunFrames();
    KrakenMouthAnimControlller& mouth = *head.Self().GetInChildren<KrakenHeadAnimController>()->KrakenMouth;
    Player().MotorComponent()->Resume();
    mouth.TransformComponent->SetPosition(Player().Self().Position());
    mouth.Attack();
    // The ship's second life brings it back while it is still in the mouth.
    Player().GiveHealth(Player().GetMaxHealth());
    // DoneAttacking is never called here, so the release has to come from the mouth's own removal.
    Destroy(head.Self());
    RunFrames();
    EXPECT_TRUE(Player().MotorComponent()->CanMove) << "a mouth that goes lets go of what it held";
}

} // namespace
} // namespace skerrow
