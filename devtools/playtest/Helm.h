#pragma once

#include "engine/base/Math.h"

namespace skerrow {
class Ship;
}

// Steering by the helm keys, as the scripts and the pilot sail.
namespace skerrow::playtest {

class Playthrough;

/// How long a script sails for a place before it fails.
inline constexpr double SailLimit = 90;

/// The signed turn, positive clockwise from above, that brings `heading` round to `wanted`, both flat.
float TurnTowards(Vec3 heading, Vec3 wanted);

/// Holds the helm keys that turn the ship's bow round to `wanted`, flat, and lets go of both once it points nearly
/// there.
void HoldHelmTowards(Playthrough& play, const Ship& ship, Vec3 wanted);
/// Lets go of both helm keys, and runs a frame so that the ship feels it.
void LetGoOfTheHelm(Playthrough& play);
/// The heading nearest to `wanted`, flat, along which no land lies within a short run of the bow, as a helmsman bears
/// off a point or a hut that stands in the way; `wanted` itself when land lies every way.
Vec3 ClearHeading(const Ship& ship, Vec3 wanted);

} // namespace skerrow::playtest
