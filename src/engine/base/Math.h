#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The world is left-handed: x right, y up, z forward, and positive yaw is clockwise from above.
// Every angle that crosses this interface is in degrees.
namespace skerrow {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

inline constexpr float Pi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}
constexpr float Square(float value) {
    return value * value;
}

/// Unlike std::clamp, accepts bounds in the wrong order: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// 1 for zero.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

// Conversions to int saturate and give 0 for NaN.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour, as in Round.
int RoundToInt(double value);
float Round(float value);

/// A colour in sRGB with straight alpha, each channel nominally 0 to 1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    static const Color White, Black, Clear, Grey, Red, Green, Blue, Yellow;

    /// Reads #RGB, #RGBA, #RRGGBB, #RRGGBBAA or a common colour name; also while compiling.
    static constexpr std::optional<Color> FromHtml(std::string_view text);
    /// "RRGGBB" or "RRGGBBAA", without a hash sign.
    std::string ToHex(bool withAlpha = false) const;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator+(Color o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(Color o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1}, Color::Black{0, 0, 0, 1}, Color::Clear{0, 0, 0, 0},
    Color::Grey{0.5f, 0.5f, 0.5f, 1}, Color::Red{1, 0, 0, 1}, Color::Green{0, 1, 0, 1}, Color::Blue{0, 0, 1, 1},
    Color::Yellow{1, 0.92f, 0.016f, 1};

namespace HtmlColor {

/// The value of one hexadecimal digit, or -1.
constexpr int DigitValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    const char lower = static_cast<char>(digit | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

constexpr bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if ((a[i] >= 'A' && a[i] <= 'Z' ? a[i] | 0x20 : a[i]) != b[i])
            return false;
    return true;
}

/// The common names, in lower case.
inline constexpr std::pair<std::string_view, std::string_view> Names[] = {
    {"white", "#FFF"},  {"black", "#000"},    {"red", "#F00"},       {"green", "#008000"}, {"blue", "#00F"},
    {"yellow", "#FF0"}, {"cyan", "#0FF"},     {"magenta", "#F0F"},   {"grey", "#808080"},  {"lime", "#0F0"},
    {"clear", "#0000"}, {"brown", "#A52A2A"}, {"orange", "#FFA500"}, {"purple", "#800080"}};

} // namespace HtmlColor

constexpr std::optional<Color> Color::FromHtml(std::string_view text) {
    if (!text.starts_with('#')) {
        for (const auto& [name, html] : HtmlColor::Names)
            if (HtmlColor::SameName(text, name))
                return FromHtml(html);
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const size_t digits = text.size() <= 4 ? 1 : 2;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        int value = 0;
        for (const char digit : text.substr(i * digits, digits)) {
            const int digitValue = HtmlColor::DigitValue(digit);
            if (digitValue < 0)
                return std::nullopt;
            value = value * 16 + digitValue;
        }
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

template <class T>
    requires std::is_class_v<T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}
constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// The fraction is clamped to 0..1.
template <class T>
    requires std::is_class_v<T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
Quat Lerp(Quat from, Quat to, float t);

/// Where the value lies between the two ends, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
bool NearlyEqual(float a, float b);
/// Wraps into 0..length, also from below.
float Wrap(float value, float length);
float PingPong(float value, float length);
/// The shorter turn from one heading to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// One step of a critically damped spring that arrives in about smoothTime and never overshoots.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed = INFINITY);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed = INFINITY);

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float SqrLength(Vec2 v) {
    return Dot(v, v);
}
inline float SqrLength(Vec3 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
inline float SqrDistance(Vec3 a, Vec3 b) {
    return SqrLength(a - b);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

/// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float AngleBetween(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees, float maxLengthStep);

/// A unit rotation; an all-zero one acts as the identity.
Quat Normalized(Quat rotation);
Quat Inverse(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) {
    return FromEuler({x, y, z});
}
/// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
/// Turns +z onto the direction; the identity for a zero direction.
Quat Facing(Vec3 direction, Vec3 up = Axis::Up);
Quat RotationBetween(Vec3 from, Vec3 to);
float AngleBetween(Quat a, Quat b);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& m, Vec3 p) {
    return m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
}
inline Vec3 TransformVector(const Mat4& m, Vec3 v) {
    return m[0] * v.x + m[1] * v.y + m[2] * v.z;
}

/// An axis-aligned box.
struct Bounds {
    Vec3 Min, Max;

    static Bounds Around(Vec3 centre, Vec3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec3 Centre() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min, Max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Overlaps(const Bounds& other) const;
    void Enclose(Vec3 point);
    void Enclose(const Bounds& other);
    /// The smallest axis-aligned box around the transformed one.
    Bounds Transformed(const Mat4& matrix) const;
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 Min, Max;

    /// The rectangle between two opposite corners, whichever two they are.
    static Rect Spanning(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

    Vec2 Centre() const { return (Min + Max) * 0.5f; }
    Vec2 Size() const { return Max - Min; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    void Enclose(Vec2 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    bool operator==(const Rect&) const = default;
};

/// Grows the area to take in the point; while there is no area yet, the point becomes it.
inline void Enclose(std::optional<Rect>& area, Vec2 point) {
    if (area)
        area->Enclose(point);
    else
        area = Rect{point, point};
}

struct Ray {
    Vec3 Origin;
    Vec3 Direction = Axis::Forward;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
    /// How far along the ray the plane lies; nothing when it is parallel or behind.
    std::optional<float> DistanceToPlane(Vec3 pointOnPlane, Vec3 normal) const;
};

} // namespace skerrow
