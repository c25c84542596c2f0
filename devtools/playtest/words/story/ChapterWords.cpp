#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Condition.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/base/Lists.h"
#include "engine/scene/Scene.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"
#include "game/world/map/Waypoint.h"

namespace skerrow::playtest {
namespace {

/// A long voyage across the waters, with shores to turn off on the way.
constexpr double VoyageLimit = 4 * SailLimit;
/// How far a captain looks about her for the next enemy to fight.
constexpr float EnemySight = 45;

/// The map keeps a colour as bytes.
constexpr float ColourSlack = 0.5f / 255;

bool IsStoryColour(Color colour) {
    const Ref<WaypointColor> colours = WaypointColor::Current();
    if (!colours)
        return false;
    const Color story = colours->GetStoryMissionColor();
    return std::abs(colour.R - story.R) <= ColourSlack && std::abs(colour.G - story.G) <= ColourSlack &&
           std::abs(colour.B - story.B) <= ColourSlack;
}

/// The places that the story marks with a cross on the chart and the compass, in its own colour; the huts' calls and
/// the side missions have theirs.
std::vector<Vec3> StoryMarks() {
    std::vector<Vec3> marks;
    for (const Ref<Waypoint_Mission>& mark : Scene::FindAll<Waypoint_Mission>())
        if (IsStoryColour(mark->MapColor))
            marks.push_back(mark->TargetPosition());
    return marks;
}

const Probe marks("marks", "The places that the story marks on the chart, as x,z in turn.", [](Arguments&) -> Reading {
    std::string text;
    for (const Vec3 mark : StoryMarks())
        text += fmt::format("{}{:.0f},{:.0f}", text.empty() ? "" : " ", mark.x, mark.z);
    return text;
});

const Command sailToMark(
    "sail-to-mark DISTANCE",
    "Steers with the helm keys for the story's mark on the chart that is nearest now, as a player follows it, until "
    "the ship is that near it or the mark is taken down; off a shore that holds it, it sheers off and tries again.",
    [](Playthrough& play, Arguments& arguments) {
        const auto distance = static_cast<float>(arguments.Number());
        const Vec3 ship = PlayerShip().Self().Position();
        const std::vector<Vec3> marks = StoryMarks();
        if (marks.empty())
            throw Failure("the chart shows no mark of the story");
        // Taken once: a mark placed on the way is the next leg's.
        const Vec3 mark =
            *std::ranges::min_element(marks, {}, [&](Vec3 place) { return DistanceTo(Flat(place), Flat(ship)); });
        Course course;
        play.WaitOut(
            [&] {
                const Ship& hull = PlayerShip();
                const float left = Length(Flat(mark - hull.Self().Position()));
                if (left <= distance || !Contains(StoryMarks(), mark))
                    return std::string();
                if (!GameManager::GameIsPaused() && GameManager::IsPlayerAlive())
                    course.Steer(play, hull, mark);
                play.Frame();
                return fmt::format("the ship is still {:.1f} from the mark", left);
            },
            VoyageLimit);
        LetGoOfTheHelm(play);
    });

/// One frame by a place that may move: sailing to it on the course while it is more than twice the radius away, else
/// circling it.
void StayBy(Playthrough& play, Course& course, const Ship& ship, Vec3 place, float radius) {
    if (DistanceTo(Flat(place), Flat(ship.Self().Position())) > 2 * radius) {
        course.Steer(play, ship, place);
        play.Frame();
        return;
    }
    course = {};
    CircleOnce(play, place, radius);
}

const Command keepBeside(
    "keep-beside THING RADIUS until CONDITION [within TIME]",
    "Keeps beside a thing that moves, circling it at that distance, and sails back to it, sheering off a shore that "
    "holds the ship, whenever it is more than twice that far, until the condition holds.",
    [](Playthrough& play, Arguments& arguments) {
        const Word& thing = arguments.Next();
        const auto radius = static_cast<float>(arguments.Number());
        arguments.Expect("until");
        const Arguments condition = arguments.TakeUpTo("within");
        Course course;
        // Where it was last seen, which the ship circles while it is out of sight.
        Vec3 place = PlayerShip().Self().Position();
        play.WaitOut(
            [&] {
                Arguments words = condition;
                const Verdict verdict = Judge(words);
                if (verdict.Holds)
                    return std::string();
                const std::vector<SceneObject*> found = FindThings(thing);
                if (!found.empty())
                    place = found.front()->Position();
                const Ship* ship = GameManager::GetPlayer();
                if (found.empty() || !ship || !GameManager::IsPlayerAlive() || GameManager::GameIsPaused())
                    CircleOnce(play, place, 2 * radius);
                else
                    StayBy(play, course, *ship, place, radius);
                return verdict.Seen;
            },
            arguments.Take("within") ? arguments.Duration() : SailLimit);
        LetGoOfTheHelm(play);
    });

/// The enemy to fight next: the nearest of those that have turned on the ship, else the nearest living one in sight.
SceneObject* NextFoe(const Ship& ship) {
    SceneObject* best = nullptr;
    std::pair<bool, float> bestScore{false, 0};
    for (const Ref<BrinkoEnemy>& enemy : Scene::FindAll<BrinkoEnemy>()) {
        const float distance = DistanceTo(Flat(enemy->Self().Position()), Flat(ship.Self().Position()));
        if (enemy->IsDead() || enemy->Health() <= 0 || distance > EnemySight)
            continue;
        const std::pair<bool, float> score{enemy->IsAggro(), -distance};
        if (!best || score > bestScore) {
            best = &enemy->Self();
            bestScore = score;
        }
    }
    return best;
}

const Command hunt("hunt RADIUS until CONDITION [within TIME]",
                   "Fights as a careful captain does, with the helm alone while the guns fire by themselves: circles "
                   "the nearest enemy that has turned on the ship, else the nearest in sight, at that distance, "
                   "sailing to it when it is farther, until the condition holds.",
                   [](Playthrough& play, Arguments& arguments) {
                       const auto radius = static_cast<float>(arguments.Number());
                       arguments.Expect("until");
                       const Arguments condition = arguments.TakeUpTo("within");
                       Course course;
                       // With no enemy about, the ship circles where she last fought.
                       Vec3 station = PlayerShip().Self().Position();
                       play.WaitOut(
                           [&] {
                               Arguments words = condition;
                               const Verdict verdict = Judge(words);
                               if (verdict.Holds)
                                   return std::string();
                               const Ship* ship = GameManager::GetPlayer();
                               SceneObject* foe = ship && GameManager::IsPlayerAlive() ? NextFoe(*ship) : nullptr;
                               if (foe)
                                   station = foe->Position();
                               if (!foe || GameManager::GameIsPaused())
                                   CircleOnce(play, station, 2 * radius);
                               else
                                   StayBy(play, course, *ship, foe->Position(), radius);
                               return verdict.Seen;
                           },
                           arguments.Take("within") ? arguments.Duration() : SailLimit);
                       LetGoOfTheHelm(play);
                   });

} // namespace
} // namespace skerrow::playtest
