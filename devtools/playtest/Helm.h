#pragma once

#include "engine/base/Math.h"
#include "engine/input/Key.h"

#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skerrow {
class Ship;
}

// Steering by the helm keys, as the scripts and the pilot sail.
namespace skerrow::playtest {

class Playthrough;
class Arguments;

/// How long a script sails for a place before it fails.
inline constexpr double SailLimit = 90;

/// The signed turn, positive clockwise from above, that brings `heading` round to `wanted`, both flat.
float TurnTowards(Vec3 heading, Vec3 wanted);

/// The mission mark on the map nearest the ship, as a player reads it off the chart and the compass; none while no
/// mark shows.
std::optional<Vec3> NearestMissionMark();

/// Whether the ship is afloat and the game runs, so that the helm steers her; otherwise a window holds the game, or her
/// hull has given out, and what holds her is to be answered.
bool IsUnderWay();

/// Holds the helm keys that turn the ship's bow round to `wanted`, flat, and lets go of both once it points nearly
/// there.
void HoldHelmTowards(Playthrough& play, const Ship& ship, Vec3 wanted);
/// The way across an enemy beam that reaches her at that place, heading so, as its sweep burns a hull that lies in it
/// ten times a second; none while no beam reaches her.
std::optional<Vec3> OutOfTheBeam(Vec3 ship, Vec3 heading);
/// While an enemy's beam reaches her, turns her across it for a frame, as a captain sheers off a beam before anything
/// else; says whether it did.
bool StepOutOfTheBeam(Playthrough& play);
/// Lets go of both helm keys, and runs a frame so that the ship feels it.
void LetGoOfTheHelm(Playthrough& play);
/// For the words that sail `until CONDITION [within TIME]`, from just after their `until`: runs `step`, which steers
/// the ship for a frame, until the condition holds, and fails after the time given or `limit`. Lets go of the helm at
/// the end.
void SteerUntil(Playthrough& play, Arguments& arguments, double limit, const std::function<void()>& step);

/// Thrown by the helm words once the ship has gone down for good and the voyage's end has been answered with Retry:
/// the script takes the chapter up again from where a start at sea would (see `SetSailAgain`).
struct NewVoyage : std::exception {};

/// After the helm's Retry: lets go of the keys that the words held, and runs frames until the new voyage is under way
/// with the ship afloat, answering on the way what a launch brings up. Fails if it does not come.
void SetSailAgain(Playthrough& play);

/// Which of the windows that hold the game a player answers without a thought.
enum class Answers {
    /// The windows that may come up over anything and ask nothing, answered at any moment, in a wait or a harbour as
    /// well as at sea: the daily quests' reward, which a long voyage opens whenever it happens to finish a quest, and a
    /// new title's at a level.
    QuestRewards,
    /// Also, on the way under the helm words, an island's hidden dabloon, and the second chance, with a life from her
    /// store or paid for (unless she has ordered otherwise). A patch that she cannot pay, with no life in store, or
    /// one whose price asks gems, lets her sink: the voyage's end is answered with Retry, and `NewVoyage` thrown.
    OnTheWay,
};

/// A daily quest may finish on the way, a level bring a new title, a dabloon turn up on an island passed, or the hull
/// give out in a fight, and its window holds the game until it is answered as a player sailing on would. Nothing else
/// is answered: the script itself deals with the screens it expects. The answer is a click between frames
/// (`Playthrough::ClickBetweenFrames`), so that this runs no frame of its own and may be asked after every frame as
/// well as by a word on the way; says whether a click is under way, its release still to come.
bool CollectQuestReward(Playthrough& play, Answers answers = Answers::OnTheWay);
/// A chest that the ship sweeps up in a fight, or that the pirate pass pays at a launch, opens its screen and holds the
/// game: opened, its cards turned over and collected, as a player does before sailing on. Says whether it was on show.
bool OpenChestOnShow(Playthrough& play);
/// While a window holds the game under the helm words: answers what `CollectQuestReward` answers, or else opens a
/// chest swept up on the way, as a player does before sailing on.
void AnswerWhatHolds(Playthrough& play);
/// The captain's standing order for the second chance while she sails by the helm words: take it, with a stored life
/// or by paying the shipwrights, and with neither let her sink and set sail again (as she does unless told), or leave
/// the window to the script. Returns the order it replaces.
bool PatchWhenSinking(bool patches);
/// A key that the helmsman presses once a second on the way, after that word among a helm word's arguments: a slot
/// tried again and again with `pressing`, a mending item's with `mending`.
std::optional<Key> PressedOnTheWay(Arguments& arguments, std::string_view word);

/// Below this share of its hull a captain in a fight reaches for the key of a mending item.
inline constexpr float MendingShare = 0.5f;
/// Between the fights of a long voyage she reaches for it sooner: the item is ready again before the next fight, and
/// she comes to it with a sounder hull.
inline constexpr float VoyageMendingShare = 0.75f;

/// Counts the frame, and says whether the mending key goes down on it: once a second while the hull is below that
/// share.
bool Mends(const std::optional<Key>& key, long& frame, float share = MendingShare);

/// Holds the ability's key while it is ready and the place still lies a long stretch away, as a player dashes on
/// between the islands, and lets go of it otherwise.
void DashOnLongStretches(Playthrough& play, const Ship& ship, float distanceLeft);
class StraightCourse;
/// One frame of sailing straight at a place, unless the ship is already within the distance of it, answering what
/// `AnswerWhatHolds` answers while the game is paused. On a course kept from frame to frame, a shore or land between
/// that stops her is sailed off and round (see `StraightCourse`). Says how far is left, or nothing once there.
std::string SailCloser(Playthrough& play, Vec3 place, float distance, std::string_view what,
                       StraightCourse* course = nullptr);

/// Keeps a course for a place from running aground for good: when the ship has come no nearer for a few seconds,
/// it is taken to be against a shore, and for a while the heading turns a quarter away before it makes for the
/// place again, for longer each time that the same shore stops it. The way back from standing off is given as long
/// as the standing off took, so that she comes back to the shore before it counts as stopping her again.
class ShoreWatch {
public:
    /// The heading to hold, this physics step, for the place that lies at `offset`.
    Vec3 Heading(Vec3 offset);
    /// Whether she began to stand off, on the step just steered.
    bool BeginsToStandOff() const { return Begins; }

private:
    bool Begins = false;
    double SinceNearer = 0;
    double SheeringOff = 0;
    /// How long the last standing off took, which the way back may take too.
    double WayBack = 0;
    int Attempts = 0;
    float Best = std::numeric_limits<float>::max();
};

/// Holds the helm keys that keep the ship going clockwise round a place at that distance, leaning in or out to hold
/// it.
void HoldHelmRound(Playthrough& play, const Ship& ship, Vec3 center, float radius);

/// One frame of sailing clockwise round the centre, leaning in or out to hold the radius. While the game is paused or
/// her hull has given out it answers what `AnswerWhatHolds` answers.
void CircleOnce(Playthrough& play, Vec3 center, float radius);

/// How a ship sails for a place: straight on, or dashing on the long stretches as a player does between the islands.
enum class Passage { Straight, Dash };

/// Whether open water runs from one place to the other, wide enough for a hull, up to about a length short of it.
bool IsOpenWaterTo(Vec3 from, Vec3 place);

/// The way round the land for a course that makes no headway on a place beyond it. When she has come no nearer for a
/// few seconds with land between, as off a shore whose far side holds the place, the captain reads a way to it off the
/// chart, over open water round the land, and follows it by its farthest point in plain water until the place itself
/// lies in plain water ahead, or moves off the way. While she makes headway, or the place lies in plain water, the
/// course steers for the place as it would without. One is kept for one course, frame after frame.
class WayRound {
public:
    /// A course that gives up on the chart after that many readings in a row that brought her no nearer.
    explicit WayRound(int givesUpAfter = std::numeric_limits<int>::max()) : GivesUpAfter(givesUpAfter) {}

    /// Where to steer for, this frame, from `from` at the waterline: the place, or the point of the way round that
    /// she follows. `distance` is how near the place the course ends.
    Vec3 Aim(Vec3 from, Vec3 place, float distance);
    /// Whether she follows a way round.
    bool IsFollowed() const { return !Way.empty(); }
    /// What is left to sail, along the way while she follows one, as the last `Aim` found it.
    float Left() const { return Sailed; }
    /// Reads a way round off the chart now, from `from` at the waterline, and says whether the chart shows one that
    /// brings her nearer the place than she has come yet.
    bool Read(Vec3 from, Vec3 place, float distance);

private:
    /// The point of the way to steer for from `from`, and the place itself once it lies in plain water.
    Vec3 Point(Vec3 from, Vec3 place, float away);

    /// The way read off the chart, from where she lost headway, and the first of its points not yet passed.
    std::vector<Vec3> Way;
    std::size_t Next = 0;
    /// The place the way leads to, which a ship sailed for moves away from.
    Vec3 WayTo;
    /// What is left to sail, the least so far, and how long since she came nearer than that.
    float Sailed = 0;
    float Best = std::numeric_limits<float>::max();
    double SinceNearer = 0;
    /// The nearest she has come to the place, and where the place was then.
    float Closest = std::numeric_limits<float>::max();
    Vec3 ClosestTo;
    /// The nearest she had come at the last reading, and the readings since she last came nearer.
    float ClosestAtRead = std::numeric_limits<float>::max();
    int Fruitless = 0;
    int GivesUpAfter;
};

/// A circle on the sea, as the helm sails round it.
struct Ring {
    Vec3 Center;
    float Radius = 0;
};

/// The circle nearest the one asked for that runs over open water all round: the ring itself, or, where it crosses
/// land, as a circle round a place close off an island does, the ring drawn in or moved off the land a little at a
/// time, the least change that clears it. While a foe lies within the ring, only a ring that passes the place no
/// nearer than seven tenths of the radius will do. Where none clears it, or the ring is smaller than a hull's length,
/// the ring itself: she glides along the shores that it crosses, which a ring that cleared them only by running in
/// under the foe's fire would not spare her.
Ring OpenRing(Ring asked);

/// A circle held round a place frame after frame, as `CircleOnce` sails it, that finds its way to the circle from
/// behind land: when the ship outside it has hardly moved for a few seconds, as against a shore or a jetty between her
/// and the circle, she reads a way to it off the chart (see `WayRound`) and follows it until she is at the circle. A
/// circle that itself runs over land is drawn in or moved off it where a little of that clears it (see `OpenRing`), so
/// that she sails round it rather than onto the shore. While an enemy's beam reaches her she sheers off across it
/// first (see `StepOutOfTheBeam`).
class Circling {
public:
    /// One frame of the circle round the place at that distance, or of the way to it.
    void Once(Playthrough& play, Vec3 place, float distance);
    /// Whether she follows a way to the circle, which may lead her farther off it for a while.
    bool IsRounding() const { return Round.IsFollowed(); }

private:
    /// The circle asked for, and the one over open water that she sails for it, fitted again once the place moves.
    Ring Asked;
    Ring Sailed;
    /// A reading of the chart that leaves her no nearer is tried once more, and then the shore is left to her.
    WayRound Round{1};
    /// Where she last lay a length or more from where she had been, and how long ago.
    Vec3 Anchor;
    double Still = 0;
};

/// Sailing for a place as a player does who looks ahead: on the heading nearest its bearing that runs clear of land
/// for a few lengths, round the islets between, and round a larger land by the chart's way (see `WayRound`). One
/// navigator is kept for one course, frame after frame.
class Navigator {
public:
    /// One frame of the voyage, unless the ship is already within the distance of the place. A window that holds the
    /// game is answered as `AnswerWhatHolds` answers it. Says how far is left, or nothing once there.
    std::string Closer(Playthrough& play, Vec3 place, float distance, std::string_view what,
                       Passage passage = Passage::Dash);

private:
    WayRound Round;
};

/// A course held straight for a place, as the words that sail at a mark or into a ring hold it: off a shore that stops
/// her she sheers off (see `ShoreWatch`), and where land between keeps her from the place she sails round it by the
/// chart's way (see `WayRound`).
class StraightCourse {
public:
    /// The heading to hold, this physics step, from the ship's place for a place that the course ends within
    /// `distance` of.
    Vec3 Heading(Vec3 from, Vec3 place, float distance);
    /// Whether she follows the chart's way round the land.
    bool IsRounding() const { return Round.IsFollowed(); }

private:
    ShoreWatch Shore;
    /// A reading of the chart that leaves her no nearer is tried once more, and then the shore is left to her.
    WayRound Round{1};
};

/// Sails by the helm keys for a place, as a player follows a mark on the map, until the ship is within `distance` of
/// it or `place` gives none (the mark has been served or taken away), on a `StraightCourse`: off a shore that holds the
/// ship it sheers off and tries again, and round land between it follows the chart's way. While the game is paused it
/// answers what `AnswerWhatHolds` answers. Fails after `limit` seconds.
void SailForPlace(Playthrough& play, const std::function<std::optional<Vec3>()>& place, float distance, double limit,
                  Passage passage = Passage::Straight);

} // namespace skerrow::playtest
