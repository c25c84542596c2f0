#pragma once

#include <cstdint>

/// The frame clock. The calendar is Clock, in DateTime.h.
namespace skerrow::Time {

inline constexpr float PhysicsStep = 1.f / 60;
/// A frame that took longer counts as this long.
inline constexpr float LongestFrame = 0.1f;

struct Reading {
    uint64_t Frame = 0;
    float Scale = 1;
    float Delta = 0;
    float RealDelta = 0;
    double Now = 0;
    double RealNow = 0;
    float StepFraction = 0;
};

/// Written by the frame loop alone.
inline constinit Reading Current;

/// Scaled seconds since the last frame; inside a physics step, the step's length.
inline float Delta() {
    return Current.Delta;
}
inline float RealDelta() {
    return Current.RealDelta;
}
/// Seconds of play since launch.
inline double Now() {
    return Current.Now;
}
inline double RealNow() {
    return Current.RealNow;
}
inline uint64_t Frame() {
    return Current.Frame;
}
/// How far this frame lies between the last physics step and the next, 0 to 1.
inline float StepFraction() {
    return Current.StepFraction;
}

/// Covers physics, animation and waits, from the next frame on.
inline float Scale() {
    return Current.Scale;
}
inline void SetScale(float scale) {
    Current.Scale = scale > 0 ? scale : 0;
}

} // namespace skerrow::Time
