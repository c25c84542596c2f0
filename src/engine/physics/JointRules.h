#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/scene/TypeInfo.h"

#include <array>
#include <limits>

namespace skerrow {

inline constexpr float Unbounded = std::numeric_limits<float>::infinity();

ENUM(JointMotion, Locked, Limited, Free);

/// A damped spring that pulls one of a joint's axes towards its target.
struct JointDrive {
    RECORD(JointDrive);

    float Spring = 0;
    float Damper = 0;
    float MaxForce = Unbounded;
};

/// What any kind of joint comes down to. Angles are radians.
struct JointRules {
    /// The joint's axes in its own body's space.
    Quat Frame{1, 0, 0, 0};

    std::array<JointMotion, 3> Linear{};
    /// The greatest distance between the anchors, over all limited axes together.
    float LinearLimit = 0;
    float Bounciness = 0;
    std::array<JointDrive, 3> LinearDrives{};

    std::array<JointMotion, 3> Angular{};
    Vec3 MinAngles{0};
    Vec3 MaxAngles{0};
    JointDrive AngularDrive;
    Quat TargetRotation{1, 0, 0, 0};

    /// Turns the body about the first axis.
    float MotorSpeed = 0;
    float MotorTorque = 0;

    /// Acts along the line between the anchors while its length is outside the two distances.
    JointDrive Tether;
    float MinDistance = 0;
    float MaxDistance = 0;
};

} // namespace skerrow
