#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Condition.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/base/Enum.h"
#include "engine/input/Key.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"

#include <limits>

namespace skerrow::playtest {
namespace {

const Command sailTo("sail-to X Z DISTANCE", "Steers with the helm keys until the ship is that near a place.",
                     [](Playthrough& play, Arguments& arguments) {
                         const auto x = static_cast<float>(arguments.Number());
                         const auto z = static_cast<float>(arguments.Number());
                         const auto distance = static_cast<float>(arguments.Number());
                         const Vec3 target(x, 0, z);
                         play.WaitOut([&] { return SailCloser(play, target, distance, "the place"); }, SailLimit);
                         LetGoOfTheHelm(play);
                     });

const Command sailAt("sail-at THING DISTANCE",
                     "Steers with the helm keys straight at a thing until the ship is that near it, or it is gone; "
                     "off a shore that holds it, it sheers off and tries again, and land between it sails round by "
                     "a way read off the chart.",
                     [](Playthrough& play, Arguments& arguments) {
                         const Word& thing = arguments.Next();
                         const auto distance = static_cast<float>(arguments.Number());
                         StraightCourse course;
                         play.WaitOut(
                             [&] {
                                 const std::vector<SceneObject*> found = FindThings(thing);
                                 if (found.empty())
                                     return std::string();
                                 return SailCloser(play, found.front()->Position(), distance, "it", &course);
                             },
                             SailLimit);
                         LetGoOfTheHelm(play);
                     });

/// One frame of circling, or of pressing a key: the key pressed on the way on the frames that fall on a whole second,
/// and the mending key on those while the hull is below half.
void CircleOrPress(Playthrough& play, Circling& circling, Vec3 center, float radius, std::optional<Key> key,
                   std::optional<Key> mending, long& frame) {
    if (Mends(mending, frame))
        play.Press(*mending);
    else if (frame % FramesPerSecond == 0 && key)
        play.Press(*key);
    else
        circling.Once(play, center, radius);
}

/// The place of X Z on the sea, or with `from THING` in that thing's own frame, as a place is found by what stands
/// round it whichever way the sea has turned its island.
Vec3 PlaceOf(float x, float z, Arguments& arguments) {
    if (!arguments.Take("from"))
        return {x, 0, z};
    const SceneObject& thing = FindThing(arguments.Next());
    return Flat(thing.Position() + thing.Rotation() * Vec3(x, 0, z));
}

const Command circle("circle X Z RADIUS [from THING] [pressing KEY] [mending KEY] TIME|until CONDITION [within TIME]",
                     "Steers round a place at that distance, clockwise, for a time or until the condition holds; held "
                     "outside it by land, as on a shore or a jetty, it reads a way to it off the chart. With "
                     "`from`, the place is taken in the thing's own frame; with `pressing`, the key is pressed once a "
                     "second on the way; with `mending`, the key of a mending item is pressed once a second while the "
                     "hull is below half.",
                     [](Playthrough& play, Arguments& arguments) {
                         const auto x = static_cast<float>(arguments.Number());
                         const auto z = static_cast<float>(arguments.Number());
                         const auto radius = static_cast<float>(arguments.Number());
                         const Vec3 center = PlaceOf(x, z, arguments);
                         const std::optional<Key> key = PressedOnTheWay(arguments, "pressing");
                         const std::optional<Key> mending = PressedOnTheWay(arguments, "mending");
                         long frame = 0;
                         Circling circling;
                         if (!arguments.Take("until")) {
                             const auto frames = static_cast<long>(arguments.Duration() * FramesPerSecond);
                             while (frame < frames)
                                 CircleOrPress(play, circling, center, radius, key, mending, frame);
                             return LetGoOfTheHelm(play);
                         }
                         SteerUntil(play, arguments, SailLimit,
                                    [&] { CircleOrPress(play, circling, center, radius, key, mending, frame); });
                     });

const Command
    shadow("shadow THING RADIUS until CONDITION [within TIME]",
           "Keeps circling a thing that moves, at that distance, sailing back to it when it draws away as `sail-at` "
           "sails, until the condition holds. While it is gone she lies to, answering what holds the game.",
           [](Playthrough& play, Arguments& arguments) {
               const Word& thing = arguments.Next();
               const auto radius = static_cast<float>(arguments.Number());
               arguments.Expect("until");
               StraightCourse course;
               SteerUntil(play, arguments, SailLimit, [&] {
                   const std::vector<SceneObject*> found = FindThings(thing);
                   if (found.empty()) {
                       // Out of sight for now (under the waves, or out of the waters kept awake): she lies to, and
                       // answers what holds the game meanwhile, a second chance among them.
                       if (!IsUnderWay())
                           AnswerWhatHolds(play);
                       play.Frame();
                   } else if (SailCloser(play, found.front()->Position(), 2 * radius, "it", &course).empty()) {
                       // Each time it draws away she sails back to it afresh.
                       course = {};
                       CircleOnce(play, found.front()->Position(), radius);
                   }
               });
           });

/// Where a fight is kept to: with `near-mark`, the enemies within that distance of the mission mark that showed as
/// it began, as a captain clears the marked island and does not follow the shooting on to the next.
struct Ground {
    std::optional<Vec3> Mark;
    float Range = 0;

    bool Holds(const BrinkoEnemy& enemy) const {
        return !Mark || DistanceTo(Flat(enemy.Self().Position()), Flat(*Mark)) <= Range;
    }
};

Ground GroundOf(Arguments& arguments) {
    if (!arguments.Take("near-mark"))
        return {};
    const auto range = static_cast<float>(arguments.Number());
    const std::optional<Vec3> mark = NearestMissionMark();
    if (!mark)
        throw Failure("no mark shows on the map");
    return {mark, range};
}

/// The way to the foe in hand. A ship is sailed for, round the land between as a voyage steers, until she is within
/// twice the radius of it with open water between, or within the radius itself: one beyond a shore, held there as she
/// is, would never come out to her. A foe that never moves, such as a tower inland, may stand where a straight course
/// runs her onto a shore out of her guns' reach, and circling it from there holds her on that shore: she comes within
/// the radius itself on a straight course, standing off a shore that stops her and sailing round land between to the
/// side of the island nearest it.
struct Approach {
    Ref<BrinkoEnemy> Foe;
    StraightCourse Straight;
    /// The voyage to the ship in hand, and to the mark.
    Navigator Course;
    Navigator ToMark;
    /// Where she keeps station while no foe is in reach and none is known to be after her.
    std::optional<Vec3> Station;
    /// The circle round the foe, the mark or the station, which finds its way to it from behind land.
    Circling Circle;

    /// One frame of sailing for the foe, unless she is already near enough to circle it. Says whether she is.
    bool SailFor(Playthrough& play, const Ref<BrinkoEnemy>& foe, float radius) {
        const Ship& ship = PlayerShip();
        const Vec3 offset = Flat(HeadingTo(ship.Self(), foe->Self().Position()));
        if (Foe != foe) {
            Foe = foe;
            Straight = {};
            Course = {};
        }
        if (foe->Self().Get<BoatMotor>()) {
            if (Length(offset) <= 2 * radius && IsOpenWaterTo(ship.Self().Position(), foe->Self().Position()))
                return true;
            return Course.Closer(play, foe->Self().Position(), radius, "it", Passage::Straight).empty();
        }
        if (Length(offset) <= radius)
            return true;
        HoldHelmTowards(play, ship, Straight.Heading(ship.Self().Position(), foe->Self().Position(), radius));
        play.Frame();
        return false;
    }
};

/// With none in reach, a ship that is after her within this is sailed at, as the hunters are, which the wanted rating
/// sets on her from about half as far; one farther off is left to come to her.
constexpr float ChaserReach = 40;

/// Whether the enemy is one to take on: afloat and on the fight's ground.
bool IsFoe(const BrinkoEnemy& enemy, const Ground& ground) {
    return !enemy.IsDead() && ground.Holds(enemy);
}

/// One frame of the fight: at the nearest living enemy within reach, circling it at the radius, or, with the game held
/// by a window, the helm let go and the window answered. With none in reach it makes for the nearest ship that is
/// after her, as the hunters are, and with none such keeps station where the last foe left her reach rather than sail
/// on blind. Kept to a mark's ground, it makes for the nearest enemy left there however far, and with none, circles
/// the mark until more come.
void FightOnce(Playthrough& play, float reach, float radius, const Ground& ground, std::optional<Key> mending,
               long& frame, Approach& approach) {
    if (!GameManager::IsPlayerAlive() || GameManager::GameIsPaused()) {
        LetGoOfTheHelm(play);
        AnswerWhatHolds(play);
        return;
    }
    const Vec3 ship = PlayerShip().Self().Position();
    const float sought = ground.Mark ? std::numeric_limits<float>::max() : reach;
    Ref<BrinkoEnemy> foe =
        NearestTo<BrinkoEnemy>(ship, sought, [&](const BrinkoEnemy& enemy) { return IsFoe(enemy, ground); });
    if (foe || ground.Mark)
        approach.Station.reset();
    else
        foe = NearestTo<BrinkoEnemy>(ship, ChaserReach, [&](const BrinkoEnemy& enemy) {
            return IsFoe(enemy, ground) && enemy.IsAggro() && enemy.Self().Get<BoatMotor>();
        });
    if (Mends(mending, frame))
        play.Press(*mending);
    else if (StepOutOfTheBeam(play))
        return;
    else if (foe) {
        if (approach.SailFor(play, foe, radius))
            approach.Circle.Once(play, foe->Self().Position(), radius);
    } else if (ground.Mark) {
        if (approach.ToMark.Closer(play, *ground.Mark, ground.Range / 2, "the mark", Passage::Straight).empty())
            approach.Circle.Once(play, *ground.Mark, ground.Range / 2);
    } else {
        if (!approach.Station)
            approach.Station = Flat(ship);
        approach.Circle.Once(play, *approach.Station, radius);
    }
}

const Command
    fight("fight REACH RADIUS [near-mark RANGE] [mending KEY] TIME|until CONDITION [or TIME|within TIME]",
          "Takes on the nearest living enemy within that reach of the ship, as a captain whose guns fire by "
          "themselves does: sails at it, round the land between as a voyage does, and circles it at that distance, "
          "then on to the next, for a time or until the condition holds. A foe that never moves, such as a tower "
          "inland, it comes nearer, standing off a shore that stops the ship and round land between as a voyage "
          "does. With none in reach it makes for "
          "the nearest ship that is after her not far off, as the hunters are, and with none keeps station, "
          "circling where the last foe left her reach. "
          "With `near-mark`, it fights only the enemies within that range of the mission mark, each in turn however "
          "far from the ship, and circles the mark while none is left. With `mending`, the key of a mending item is "
          "pressed once a second while the hull is below half. With `or TIME` it breaks off after that time, the "
          "condition still unmet, as a captain leaves an enemy that lies beyond a shore and sails on; with `within "
          "TIME` that fails.",
          [](Playthrough& play, Arguments& arguments) {
              const auto reach = static_cast<float>(arguments.Number());
              const auto radius = static_cast<float>(arguments.Number());
              const Ground ground = GroundOf(arguments);
              const std::optional<Key> mending = PressedOnTheWay(arguments, "mending");
              long frame = 0;
              Approach approach;
              if (!arguments.Take("until")) {
                  const long end = play.Frames() + static_cast<long>(arguments.Duration() * FramesPerSecond);
                  while (play.Frames() < end)
                      FightOnce(play, reach, radius, ground, mending, frame, approach);
                  return LetGoOfTheHelm(play);
              }
              Arguments condition = arguments.TakeUpTo("or");
              if (arguments.Take("or")) {
                  const long end = play.Frames() + static_cast<long>(arguments.Duration() * FramesPerSecond);
                  arguments.ExpectEnd();
                  while (play.Frames() < end && !HoldsNow(condition))
                      FightOnce(play, reach, radius, ground, mending, frame, approach);
                  return LetGoOfTheHelm(play);
              }
              SteerUntil(play, condition, SailLimit,
                         [&] { FightOnce(play, reach, radius, ground, mending, frame, approach); });
          });

} // namespace
} // namespace skerrow::playtest
