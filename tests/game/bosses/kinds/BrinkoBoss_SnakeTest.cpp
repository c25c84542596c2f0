/*
 * Follows the sea snake from its six links to its lone head. Hits go to the last living link,
 * armed links lend the snake their attacks, and when no link is left the head takes over and
 * dashes. Several tests reach that last stage by hitting until GetCurrentSegement returns null,
 * then watch the motor's top speed, which is how a dash shows from outside. Wake starts the fight
 * 14 units north of the ship.
 */
#include "game/bosses/kinds/BrinkoBoss_Snake.h"

#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/BoatMotor.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

/// The sea snake north of the ship, awake, with its six links of 420.
class Snakes : public UnitsTest {
protected:
    static BrinkoBoss_Snake& Wake() {
        SceneObject& boss =
            Spawn("{base: Units/Bosses/Snake, components: {BrinkoBoss_Snake: {CanShowHealthbar: false}}}");
        boss.SetPosition({0, 0, 14});
        RunFrames();
        BrinkoBoss_Snake& snake = boss.Require<BrinkoBoss_Snake>();
        snake.ActivateBoss();
        RunFrames();
        return snake;
    }

    // The names come in the order of the list, which runs from the head's end to the tail.
    static std::vector<std::string> LinkNames(const BrinkoBoss_Snake& snake) {
        std::vector<std::string> names;
        for (const Ref<SnakeSegment>& segment : snake.Segments)
            names.push_back(segment->Self().Name);
        return names;
    }
};

TEST_F(Snakes, HitsGoToTheLastLinkAloneAndCarryNothingOver) {
    BrinkoBoss_Snake& snake = Wake();
    ASSERT_EQ(LinkNames(snake), (std::vector<std::string>{"Link1", "Link2", "Link3", "Link4", "Link5", "Link6"}));
    // Both links are held by reference, since the snake's current segment changes as soon as the
    // tail falls. Index 4 is Link5, the one before the tail.
    const Ref<SnakeSegment> tail = snake.GetCurrentSegement(), next = snake.Segments[4];
    EXPECT_TRUE(tail->IsTargetable());
    EXPECT_FALSE(next->IsTargetable());
    EXPECT_EQ(snake.GetDamageCollider(), tail->ColliderComp) << "weapons aim at the link that can be hurt";

    const int headHealth = snake.Health();
    // The hit is worth 1000 against a link of 420; the 580 left over is lost and does not reach
    // Link5 or the head.
    snake.Hit(1000, false);
    EXPECT_EQ(tail->Health(), 0);
    EXPECT_EQ(next->Health(), 420) << "no damage carries over to the next link";
    EXPECT_EQ(snake.Health(), headHealth);
    EXPECT_EQ(snake.GetCurrentSegement(), next);
    EXPECT_TRUE(next->IsTargetable());
    next->Hit(100);
    EXPECT_EQ(next->Health(), 320);
    // Link5 is still alive with 320, so Link4 turns the blow even when struck directly.
    snake.Segments[3]->Hit(100);
    EXPECT_EQ(snake.Segments[3]->Health(), 420) << "a link before the last cannot be hurt";
}

TEST_F(Snakes, TheArmedLinksFireAsTheSnakeAndTheHeadTakesOverOnceTheyAreGone) {
    BrinkoBoss_Snake& snake = Wake();
    EXPECT_EQ(snake.AttackBehaviors.size(), 3u);
    // The weapon list starts at index 1, which is Link2: the link next to the head carries no
    // weapon of its own into the list.
    EXPECT_EQ(snake.WeaponTransforms.front(), snake.Segments[1]->WeaponTransform);
    snake.Hit(1000, false); // Link6, armed
    EXPECT_EQ(snake.AttackBehaviors.size(), 2u);
    // One hit is more than a link's health, so each pass removes one link and the loop ends after
    // the remaining five.
    while (snake.GetCurrentSegement())
        snake.Hit(1000, false);
    RunFrames();
    ASSERT_EQ(snake.AttackBehaviors.size(), 1u);
    EXPECT_EQ(snake.AttackBehaviors.front(), snake.HeadAttackBehavior);
    // The links' transforms must be replaced, not added to, or the head would go on firing from
    // coils that are gone.
    EXPECT_EQ(snake.WeaponTransforms, (std::vector<Ref<SceneObject>>{snake.HeadAttackTransform}));
    EXPECT_EQ(snake.AttackTimers.size(), 1u);
    EXPECT_TRUE(snake.IsTargetable());
    EXPECT_TRUE(snake.IsDashing());
}

TEST_F(Snakes, AResetEndsTheDashGivesBackItsSpeedAndTheNextFightDashesOnce) {
    BrinkoBoss_Snake& snake = Wake();
    while (snake.GetCurrentSegement())
        snake.Hit(1000, false);
    ASSERT_TRUE(snake.IsDashing());
    // One below the dash speed leaves room for rounding while still telling a dash from cruising,
    // as the check after the reset confirms.
    const float dashing = snake.DashSpeed - 1;
    ASSERT_TRUE(RunUntil([&] { return snake.MotorComponent->MaxSpeed > dashing; }, 12)) << "it never dashed";

    snake.DeactivateBoss();
    EXPECT_FALSE(snake.IsDashing());
    EXPECT_LT(snake.MotorComponent->MaxSpeed, dashing) << "the top speed from before the dash comes back";
    // The reset takes over steering to bring the snake home, so ending the dash must not clear the
    // override that the way home needs.
    EXPECT_TRUE(snake.BehaviorInfo->OverrideMove) << "the way home is not undone";
    float fastest = 0;
    // The speed is sampled after each of 600 frames, because a short dash could begin and end
    // between wider samples.
    for (int frame = 0; frame < 600; ++frame, RunFrames())
        fastest = std::max(fastest, snake.MotorComponent->MaxSpeed);
    EXPECT_LT(fastest, dashing) << "a dash outlived the reset";

    snake.ActivateBoss();
    // Activating twice in a row must not upset the dash: it still has to be under way afterwards.
    snake.ActivateBoss();
    EXPECT_TRUE(snake.IsDashing());
}

// The head neither turns to line up nor dashes while the game is paused, and dashes once play goes on.
TEST_F(Snakes, APausedGameHoldsTheHeadsDash) {
    BrinkoBoss_Snake& snake = Wake();
    while (snake.GetCurrentSegement())
        snake.Hit(1000, false);
    ASSERT_TRUE(snake.IsDashing());
    const float cruising = snake.MotorComponent->MaxSpeed;
    GameManager::TogglePause(true);
    // Longer than the longest rest before a dash, which goes on counting through the pause.
    for (int frame = 0; frame < 10 * 60; ++frame) {
        RunFrames();
        // The comparison is exact and made each frame, so even a brief change of speed during the
        // pause is caught, along with the frame it came in.
        ASSERT_EQ(snake.MotorComponent->MaxSpeed, cruising)
            << "the head moved to dash " << frame << " frames into a pause";
    }
    GameManager::TogglePause(false);
    EXPECT_TRUE(RunUntil([&] { return snake.MotorComponent->MaxSpeed > snake.DashSpeed - 1; }, 12));
}

// With its links gone the head follows the ship wherever she lies: a long reef between them must not keep it pacing
// behind it, out of her guns' reach, for good.
TEST_F(Snakes, AHeadCutOffByALongReefComesRoundItToTheShip) {
    BrinkoBoss_Snake& snake = Wake();
    SceneObject& reef = Spawn("{layer: StaticObstacles, components: {BoxCollider: {Size: [18, 3, 1]}}}");
    // The reef is 18 wide and centred on x = 0, so it spans -9 to 9, right across the straight
    // line from the snake at z = 14 to the ship.
    reef.SetPosition({0, 0, 8});
    while (snake.GetCurrentSegement())
        snake.Hit(1000, false);
    // The head starts out facing the ship through the reef, so it must turn away from her to get
    // round.
    snake.Self().LookAt({0.5f, 0, 0});
    // Flat leaves out the height, and the ship lies at the origin, so this length is the head's
    // distance from her over the water.
    EXPECT_TRUE(RunUntil([&] { return Length(Flat(snake.Self().Position())) < 5; }, 40));
}

TEST_F(Snakes, TheArmedLinksArcAtTheShipFromTheirOwnCoils) {
    SceneObject& boss = Spawn("{base: Units/Bosses/Snake, components: {BrinkoBoss_Snake: {CanShowHealthbar: false}}}");
    // Wake is not used because it places the snake 14 units off; here the ship lies within three
    // units of it, near the coils.
    boss.SetPosition({2, 0, 2});
    RunFrames();
    boss.Require<BrinkoBoss_Snake>().ActivateBoss();
    const int health = Player().Health();
    EXPECT_TRUE(RunUntil([&] { return Player().Health() < health; }, 30));
}

} // namespace
} // namespace skerrow
