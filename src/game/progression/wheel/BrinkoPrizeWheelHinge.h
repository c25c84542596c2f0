#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class BrinkoPrizeWheelStriker;
class BrinkoPrizeWheelPart;

/// The wheel's body: a disc that turns about its forward axis, driven by a motor up to a speed, and slowed by a drag
/// (v /= 1 + drag * dt) once the motor lets go. It steps with physics and tells the striker of every peg and segment
/// that passes it; the striker sits at the top, and segment i spans 45 i to 45 (i + 1) degrees of turn.
class BrinkoPrizeWheelHinge : public Component {
    REFLECTED(BrinkoPrizeWheelHinge);

public:
    int Segments = 8;
    /// Degrees a second squared that the motor can add.
    float MotorTorque = 1200;
    bool UseMotor = false;
    /// Degrees a second.
    float MotorSpeed = 0;
    float AngularDrag = 0;
    float AngularVelocity = 0;
    Ref<BrinkoPrizeWheelStriker> Striker;
    /// The segment objects, by index; the striker is told which one it enters.
    std::vector<Ref<BrinkoPrizeWheelPart>> Parts;

    /// The turn in degrees, which grows without wrapping while it spins.
    float Angle() const { return Turn; }
    void SetAngle(float degrees);
    /// The segment under the striker at a turn.
    int SegmentAt(float degrees) const;
    /// Tells the striker of the segment that it now lies in.
    void UpdateStriker();

protected:
    void OnEnable() override;
    void OnPhysicsStep() override;

private:
    float SegmentDegrees() const { return 360.0f / static_cast<float>(std::max(Segments, 1)); }

    float Turn = 0;
};

} // namespace skerrow
