#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <optional>
#include <string>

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

/// Sails by the helm keys for a place, as a player follows a mark on the map, until the ship is within `distance` of
/// it or `place` gives none (the mark has been served or taken away). Off a shore that holds the ship, so that it comes
/// no nearer for a few seconds, it sheers off along the shore a moment and tries again. While the game is paused it
/// only runs frames. Fails after `limit` seconds. With `boost`, it fires the ship's ability whenever it is ready on a
/// long stretch, as a player dashes on between the islands.
void SailForPlace(Playthrough& play, const std::function<std::optional<Vec3>()>& place, float distance, double limit,
                  bool boost = false);

/// A daily quest may finish on the way, or a level bring a new title, and its reward holds the game until it is
/// closed, as a player sailing on would close it. Nothing else is answered: the script itself deals with the screens
/// it expects. Says whether it clicked.
bool CollectQuestReward(Playthrough& play);

} // namespace skerrow::playtest
