/*
 * Steps a bare boat motor by hand, one frame of 0.1 s at a time, and compares speed, lean and
 * position with exact numbers. Each step runs the frame first, then hands over the rudder, then
 * moves, so what a test reads comes from the latest ProcessMove.
 */
#include "game/ship/BoatMotor.h"

#include "engine/physics/Body.h"
#include "tests/support/BareGameManager.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

class BoatMotors : public EngineTest {
protected:
    /// One frame of a tenth of a second.
    void Step(float rudder = 0) {
        RunFrames(1, 0.1f);
        Motor.Turn(rudder);
        Motor.ProcessMove();
    }

    GameManager& Game = SpawnWith<BareGameManager>();
    BoatMotor& Motor = Spawn("{components: {Body: , BoatMotor: }, children: {Model: }}").Require<BoatMotor>();
    Body& Hull = Motor.Self().Require<Body>();
};

TEST_F(BoatMotors, ABoatRunsOneFramesGainAboveItsCap) {
    // The gain is 0.4 a frame, and the ceiling of 1.4 is a cap of 1 plus one gain. Halving the cap
    // therefore gives 0.5 + 0.4 = 0.9 below.
    for (const float speed : {0.4f, 0.8f, 1.2f, 1.4f, 1.4f}) {
        Step();
        EXPECT_NEAR(Hull.Velocity.x, speed, 1e-4f);
    }
    Motor.MaxSpeedModifier = 0.5f;
    Step();
    EXPECT_NEAR(Motor.CurrentSpeed, 0.9f, 1e-4f);
}

TEST_F(BoatMotors, ItLeansIntoATurnAndRightsItself) {
    // 356 plus a turn of 8 passes 360 and must read 4.
    Motor.Direction = Motor.LastDirection = 356;
    Step(1);
    EXPECT_NEAR(Motor.Direction, 4, 1e-3f);
    EXPECT_NEAR(Motor.MeshToRotate->LocalEuler().z, 20, 1e-3f);
    Step();
    EXPECT_NEAR(Motor.TiltAngle, 18, 1e-3f);
}

TEST_F(BoatMotors, APauseHoldsItInPlaceAndGameOverForGood) {
    Step();
    GameManager::TogglePause(true);
    const Vec3 place = Motor.Self().Position();
    Step();
    EXPECT_EQ(Motor.Self().Position(), place);

    GameManager::TogglePause(false);
    Step();
    EXPECT_GT(Motor.Self().Position().x, place.x);
    Game.EndGame();
    Step();
    EXPECT_EQ(Hull.Velocity, Vec3());
}

} // namespace
} // namespace skerrow
