/*
 * Steps the wheel's spin with physics: motor and drag change the speed, the speed changes the
 * turn, and each border passed becomes a peg hit for the striker. Turn is the source; the object's
 * rotation is set from it.
 */
#include "game/progression/wheel/BrinkoPrizeWheelHinge.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "game/progression/wheel/BrinkoPrizeWheelPart.h"
#include "game/progression/wheel/BrinkoPrizeWheelStriker.h"

#include <cmath>

namespace skerrow {

REFLECT(BrinkoPrizeWheelHinge, Component, FIELDS(Segments, MotorTorque, Striker));

void BrinkoPrizeWheelHinge::OnEnable() {
    SetAngle(Turn);
}

// Does not tell the striker, so a jump to another segment needs UpdateStriker after it.
void BrinkoPrizeWheelHinge::SetAngle(float degrees) {
    Turn = degrees;
    Self().SetLocalEuler(Vec3(0, 0, Turn));
}

int BrinkoPrizeWheelHinge::SegmentAt(float degrees) const {
    // With eight segments, -10 wraps to 350, in segment 7. A tiny negative turn can round to 360,
    // hence the clamp.
    const float wrapped = degrees - 360.0f * std::floor(degrees / 360.0f);
    return std::clamp(static_cast<int>(std::floor(wrapped / SegmentDegrees())), 0, std::max(Segments, 1) - 1);
}

void BrinkoPrizeWheelHinge::UpdateStriker() {
    const int segment = SegmentAt(Turn);
    if (Striker && segment < static_cast<int>(Parts.size()) && Parts[segment])
        Striker->OnSegmentEntered(*Parts[segment]);
}

void BrinkoPrizeWheelHinge::OnPhysicsStep() {
    constexpr float dt = Time::PhysicsStep;
    if (UseMotor) {
        const float gap = MotorSpeed - AngularVelocity;
        // Limited to the gap so that the motor never overshoots MotorSpeed; MotorTorque must not
        // be negative, or the clamp's bounds swap.
        AngularVelocity += std::clamp(gap, -MotorTorque * dt, MotorTorque * dt);
    }
    AngularVelocity /= 1 + AngularDrag * dt;
    if (AngularVelocity == 0)
        return;
    const float before = Turn;
    SetAngle(Turn + AngularVelocity * dt);
    // A peg sits on every border between segments; count each one carried past the striker.
    const auto borders = [this](float degrees) { return std::floor(degrees / SegmentDegrees()); };
    // From 40 to 100 degrees the border index goes from 0 to 2: two pegs. The absolute value
    // covers backward spin.
    const int crossed = static_cast<int>(std::abs(borders(Turn) - borders(before)));
    for (int i = 0; i < crossed && Striker; ++i)
        Striker->OnPegHit();
    if (crossed > 0)
        UpdateStriker();
}

} // namespace skerrow
