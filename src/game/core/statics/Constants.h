#pragma once

#include "engine/base/Math.h"
#include "engine/base/Random.h"

#include <string_view>

namespace skerrow::BrinkoStatics {

/// How near the ship must come for a place to appear on the map.
inline constexpr float DISCOVER_DISTANCE = 18;
inline constexpr int NUM_WHEEL_PRIZES = 8;

inline constexpr int MAX_LEVEL_TURORIAL = 1;
inline constexpr int MAX_LEVEL_BEGINNER = 2;
inline constexpr int MAX_LEVEL_NOOB = 4;
inline constexpr int MAX_LEVEL_EASY = 9;
inline constexpr int MAX_LEVEL_MEDIUM = 19;
inline constexpr int MAX_LEVEL_HARD = 19;
/// The last level at which the human locale's banner speaks of natives.
inline constexpr int LEVEL_NO_NATIVES = 9;

/// The angular and the linear drag of a body that has been pushed.
inline constexpr float FRICTION_AIR = 0.5f;
inline constexpr float FRICTION_GROUND = 1;

inline constexpr std::string_view FIRST_MATE_SPRITE_NAME = "FirstMate_Avatar";

inline bool RandomBool() {
    return Random.Value() < 0.5f;
}

/// The fraction is clamped to 0..1, and the result truncated.
inline int Lerp(int a, int b, float t) {
    return TruncateToInt(skerrow::Lerp(static_cast<float>(a), static_cast<float>(b), t));
}

} // namespace skerrow::BrinkoStatics
