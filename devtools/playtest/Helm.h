#pragma once

#include "engine/base/Math.h"

#include <limits>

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
/// would: this closes it, and says whether it did. Nothing else is answered: the script itself deals with the screens
/// it expects.
bool CollectQuestReward(Playthrough& play);
/// One frame of sailing clockwise round the centre, leaning in or out to hold the radius; while the game is paused or
/// the ship is gone, a frame of waiting instead.
void CircleOnce(Playthrough& play, Vec3 center, float radius);

/// Steers for a place across open water as a player does: when the ship has come no nearer for a while, a shore holds
/// her, and she turns off it for a little before she heads for the place again, to one side, then to the other, then
/// straight away from it, as a bay that the first turn leaves her in asks.
class Course {
public:
    /// Seconds without getting nearer after which the ship is taken to be against a shore.
    static constexpr double StuckAfter = 3;
    /// How long she then turns away before she heads for the place again.
    static constexpr double SheerOffFor = 2.5;

    /// Holds the helm keys for one frame's sailing towards the place; the frame itself is the caller's. Gives the flat
    /// distance left.
    float Steer(Playthrough& play, const Ship& ship, Vec3 place);

private:
    double SinceNearer = 0;
    double SheeringOff = 0;
    /// How many times a shore has held her on this course.
    int Holds = 0;
    float Best = std::numeric_limits<float>::max();
};

} // namespace skerrow::playtest
