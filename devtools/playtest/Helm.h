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

/// A daily quest may finish on the way, and its reward holds the game until it is closed, as a player sailing on
/// would. Nothing else is answered, unless `fighting`: a fight that clears an island turns up the islanders' dabloon,
/// which is taken, and a captain who has the gold pays the shipwrights for a second chance when the hull gives out.
/// The script itself deals with the screens it expects. Says whether it clicked.
bool CollectQuestReward(Playthrough& play, bool fighting = false);

/// Holds the helm keys that keep the ship going clockwise round a place at that distance, leaning in or out to hold
/// it.
void HoldHelmRound(Playthrough& play, const Ship& ship, Vec3 center, float radius);

/// How a ship sails for a place: straight on, or dashing on the long stretches as a player does between the islands.
enum class Passage { Straight, Dash };

/// Sails by the helm keys for a place, as a player follows a mark on the map, until the ship is within `distance` of
/// it or `place` gives none (the mark has been served or taken away). Off a shore that holds the ship, so that it comes
/// no nearer for a few seconds, it sheers off along the shore a moment and tries again. While the game is paused it
/// only runs frames. Fails after `limit` seconds.
void SailForPlace(Playthrough& play, const std::function<std::optional<Vec3>()>& place, float distance, double limit,
                  Passage passage = Passage::Straight);

} // namespace skerrow::playtest
