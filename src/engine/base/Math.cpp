/*
 * Computes the scalar, vector, rotation and box arithmetic that the engine shares, without keeping
 * state between calls. Most direction and rotation work passes through the Normalized functions,
 * which turn degenerate input into an exact zero vector or the identity; callers test for that
 * result instead of checking lengths themselves. Turns between directions combine AngleBetween
 * with TurningAxis and apply the result through AngleAxis. Only SmoothDamp carries something from
 * step to step, in the velocity that its caller keeps.
 */
#include "engine/base/Math.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <limits>

namespace skerrow {
namespace {

constexpr float ShortestDirection = 1e-5f;

// Crossing with up fails for a vertical vector, so from 0.9 of the way up or down the right axis
// is used instead.
Vec3 AnyPerpendicular(Vec3 unit) {
    return Normalized(Cross(unit, std::abs(unit.y) < 0.9f ? Axis::Up : Axis::Right));
}

/// The axis that turns one unit vector onto another, also when they are opposite.
Vec3 TurningAxis(Vec3 from, Vec3 to) {
    // Parallel and opposite vectors have no usable cross product. Any perpendicular will do then:
    // the turn is either nothing or a half circle.
    const Vec3 axis = Normalized(Cross(from, to));
    return axis == Vec3() ? AnyPerpendicular(from) : axis;
}

} // namespace

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a double outside int's range is undefined, hence the clamp first. NaN would pass
    // through Clamp, since it fails both comparisons.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}
int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}
float Round(float value) {
    return std::nearbyint(value);
}

std::string Color::ToHex(bool withAlpha) const {
    // Out-of-range channels are clamped so that each fills exactly two digits; 0.5 gives 127.5,
    // rounds to 128 and prints as 80.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B), byte(A)).substr(0, withAlpha ? 8 : 6);
}

float InverseLerp(float from, float to, float value) {
    // Also works for a falling range: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve is flat at both ends: t = 0.25 becomes 0.0625 * 2.5 = 0.15625.
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

bool NearlyEqual(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000; the added minimum
    // matters only next to zero.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)) + std::numeric_limits<float>::min();
}

float Wrap(float value, float length) {
    if (length <= 0)
        return 0;
    // Rounding down makes negatives wrap upwards: -30 in 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round to exactly length, which belongs at 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // Folds a cycle of twice the length: for 5 in 3, Wrap gives 5 and the result is 3 - |5 - 3| =
    // 1.
    return length - std::abs(Wrap(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; the other way, 340 becomes -20. An exact half turn stays
    // +180.
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // A negative step moves away from the target, so a zero distance needs its own test to avoid
    // dividing by it.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// Evaluates the spring's exact solution rather than adding up forces, so a long deltaTime doesn't
// make it unstable. The caller must pass the same velocity back in at each step.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limiting the offset limits the speed: a distant target is replaced by a nearer one, at from
    // - offset, for this step.
    const Vec3 offset = ClampLength(from - to, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + offset * stiffness) * deltaTime;
    const Vec3 next = from - offset + (offset + drift) * decay;
    // The step has passed the real target, so it ends there at rest.
    if (Dot(to - from, next - to) > 0) {
        velocity = {};
        return to;
    }
    velocity = (velocity - drift * stiffness) * decay;
    return next;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 along{velocity, 0, 0};
    // Runs the vector version along x, so both follow the same motion.
    const float next = SmoothDamp(Vec3{from, 0, 0}, Vec3{to, 0, 0}, along, smoothTime, deltaTime, maxSpeed).x;
    velocity = along.x;
    return next;
}

Vec2 Normalized(Vec2 v) {
    return Normalized(Vec3(v, 0));
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > ShortestDirection ? v / length : Vec3();
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    // The normal may have any length; a zero one leaves v unchanged.
    normal = Normalized(normal);
    return v - normal * Dot(v, normal);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Both terms carry the same factor, the product of the lengths, so the inputs need not be unit
    // vectors. Unlike an arccosine, atan2 stays precise near 0 and 180 degrees.
    const float sine = Length(Cross(a, b)), cosine = Dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : Degrees(std::atan2(sine, cosine));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Positive when the turn from one to the other is positive about the axis, as from forward to
    // right about up.
    return AngleBetween(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 start = Normalized(from), end = Normalized(to);
    // Without a direction at one end there is nothing to turn, so the vectors are blended
    // directly.
    if (start == Vec3() || end == Vec3())
        return Lerp(from, to, t);
    const Quat turn = AngleAxis(AngleBetween(start, end) * Clamp01(t), TurningAxis(start, end));
    // Halfway from (2, 0, 0) to (0, 0, 4), the direction has turned 45 degrees and the length is
    // 3.
    return turn * start * Lerp(Length(from), Length(to), t);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees, float maxLengthStep) {
    const Vec3 start = Normalized(from), end = Normalized(to);
    if (start == Vec3() || end == Vec3())
        return MoveTowards(from, to, maxLengthStep);
    // Capping the angle at what remains keeps the turn from passing the target.
    const Quat turn = AngleAxis(std::min(AngleBetween(start, end), maxDegrees), TurningAxis(start, end));
    return turn * start * MoveTowards(Length(from), Length(to), maxLengthStep);
}

Quat Normalized(Quat rotation) {
    const float length = glm::length(rotation);
    return length > ShortestDirection ? rotation / length : Quat();
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse only for a unit rotation.
    return glm::conjugate(Normalized(rotation));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3() ? Quat() : glm::angleAxis(Radians(degrees), axis);
}

Quat FromEuler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Axis::Up) * glm::angleAxis(Radians(degrees.x), Axis::Right) *
           glm::angleAxis(Radians(degrees.z), Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    // Each column is where an axis lands: m[2] is the turned forward axis, and its horizontal
    // length is the cosine of the pitch.
    const glm::mat3 m = glm::mat3_cast(Normalized(rotation));
    const float level = std::hypot(m[2].x, m[2].z);
    // Pointing straight up or down, yaw and roll turn about the same axis; all of it is reported as yaw.
    const bool vertical = level < 1e-4f;
    // Positive pitch looks down. As level is never negative, pitch stays within 90 degrees of the
    // horizon, so FromEuler({120, 0, 0}) comes back as (60, 180, 180).
    const float pitch = std::atan2(-m[2].y, level);
    const float yaw = vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const float roll = vertical ? 0 : std::atan2(m[0].y, m[1].y);
    return {Wrap(Degrees(pitch), 360), Wrap(Degrees(yaw), 360), Wrap(Degrees(roll), 360)};
}

Quat Facing(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    // Up is only a hint: the real up axis is rebuilt below, at right angles to the other two.
    // Nothing is left of right when the direction is zero or parallel to up.
    const Vec3 right = Normalized(Cross(up, forward));
    if (right == Vec3())
        return RotationBetween(Axis::Forward, forward);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    return AngleAxis(AngleBetween(from, to), TurningAxis(Normalized(from), Normalized(to)));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = Inverse(a) * Normalized(b);
    // A quaternion and its negative are the same rotation; the absolute value picks the smaller
    // angle, 0 to 180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(Quat from, Quat to, float t) {
    from = Normalized(from);
    to = Normalized(to);
    // Flipping the sign of one end takes the shorter way round. The turning speed is not quite
    // even, unlike Slerp's.
    return Normalized(LerpUnclamped(from, to * Sign(glm::dot(from, to)), Clamp01(t)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // For a limit of zero or more, equal rotations return before the division. A negative limit
    // leaves the rotation at from, since Slerp clamps the fraction.
    return angle <= maxDegrees ? Normalized(to) : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    // The rotation must already be a unit one, or its length would show up as extra scale. Points
    // are scaled, then rotated, then moved.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::Overlaps(const Bounds& other) const {
    // Boxes that merely touch count as overlapping.
    return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
}

void Bounds::Enclose(Vec3 point) {
    Enclose(Bounds{point, point});
}

void Bounds::Enclose(const Bounds& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    // Absolute values add up the reach of each edge along each world axis, so mirroring cannot
    // shrink the box. A cube of size 2 turned 45 degrees about y becomes about 2.83 wide.
    return Around(TransformPoint(matrix, Centre()),
                  glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z);
}

std::optional<float> Ray::DistanceToPlane(Vec3 pointOnPlane, Vec3 normal) const {
    const float approach = Dot(Direction, normal);
    if (std::abs(approach) < 1e-7f)
        return std::nullopt;
    // Measured in lengths of Direction, so At(distance) is on the plane even if Direction isn't a
    // unit vector; the normal's length cancels out.
    const float distance = Dot(pointOnPlane - Origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace skerrow
