#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Condition.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/base/Enum.h"
#include "engine/input/Key.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

namespace skerrow::playtest {
namespace {

/// How hard the helm pulls back onto the circle.
constexpr float CircleGrip = 4;

const Ship& Hull() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship || !GameManager::IsPlayerAlive())
        throw Failure("there is no ship afloat");
    return *ship;
}

/// A daily quest may finish on the way, and its reward holds the game until it is closed, as a player sailing on
/// would. Nothing else is answered: the script itself deals with the screens it expects.
bool CollectQuestReward(Playthrough& play) {
    if (!GameManager::GameIsPaused() || FindLabels("Onward", Match::Whole).empty())
        return false;
    try {
        const Vec2 place = ClickablePlace(Word{"Onward", true});
        play.MoveMouse(place);
        play.ClickAt(place);
        return true;
    } catch (const Missing&) {
        return false;
    }
}

/// Holds the helm keys as a player would, for one frame, to turn the bow towards the heading.
void SteerTowards(Playthrough& play, Vec3 wanted) {
    HoldHelmTowards(play, Hull(), wanted);
    play.Frame();
}

/// One frame of sailing at a place, unless the ship is already within the distance of it, bearing off the land in
/// the way when asked. Says how far is left, or nothing once there.
std::string SailCloser(Playthrough& play, Vec3 place, float distance, std::string_view what, bool roundLand = false) {
    const Vec3 offset = Flat(HeadingTo(Hull().Self(), place));
    if (Length(offset) <= distance)
        return {};
    if (!GameManager::GameIsPaused())
        SteerTowards(play, roundLand ? ClearHeading(Hull(), offset) : offset);
    else
        CollectQuestReward(play);
    return fmt::format("the ship is still {:.1f} from {}", Length(offset), what);
}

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
                     "Steers with the helm keys at a thing until the ship is that near it, or it is gone.",
                     [](Playthrough& play, Arguments& arguments) {
                         const Word& thing = arguments.Next();
                         const auto distance = static_cast<float>(arguments.Number());
                         play.WaitOut(
                             [&] {
                                 const std::vector<SceneObject*> found = FindThings(thing);
                                 if (found.empty())
                                     return std::string();
                                 return SailCloser(play, found.front()->Position(), distance, "it");
                             },
                             SailLimit);
                         LetGoOfTheHelm(play);
                     });

const Command sailRoundTo("sail-round-to X Z DISTANCE",
                          "Steers with the helm keys for a place, bearing off the land that lies across the way, until "
                          "the ship is that near it.",
                          [](Playthrough& play, Arguments& arguments) {
                              const auto x = static_cast<float>(arguments.Number());
                              const auto z = static_cast<float>(arguments.Number());
                              const auto distance = static_cast<float>(arguments.Number());
                              const Vec3 target(x, 0, z);
                              play.WaitOut([&] { return SailCloser(play, target, distance, "the place", true); },
                                           SailLimit);
                              LetGoOfTheHelm(play);
                          });

const Command sailRoundAt("sail-round-at THING DISTANCE",
                          "Steers with the helm keys at a thing, bearing off the land that lies across the way, until "
                          "the ship is that near it, or it is gone.",
                          [](Playthrough& play, Arguments& arguments) {
                              const Word& thing = arguments.Next();
                              const auto distance = static_cast<float>(arguments.Number());
                              play.WaitOut(
                                  [&] {
                                      const std::vector<SceneObject*> found = FindThings(thing);
                                      if (found.empty())
                                          return std::string();
                                      return SailCloser(play, found.front()->Position(), distance, "it", true);
                                  },
                                  SailLimit);
                              LetGoOfTheHelm(play);
                          });

/// One frame of sailing clockwise round the centre, leaning in or out to hold the radius.
void CircleOnce(Playthrough& play, Vec3 center, float radius) {
    if (!GameManager::GetPlayer() || !GameManager::IsPlayerAlive() || GameManager::GameIsPaused()) {
        if (!CollectQuestReward(play))
            play.Frame();
        return;
    }
    const Vec3 out = Flat(HeadingTo(center, Hull().Self()));
    const float away = Length(out);
    const Vec3 radial = away > 0 ? out / away : Vec3(1, 0, 0);
    const Vec3 along(radial.z, 0, -radial.x);
    const float correction = std::clamp(CircleGrip * (away - radius) / radius, -1.5f, 1.5f);
    SteerTowards(play, along - radial * correction);
}

/// A key that the helmsman presses once a second while circling, as a player tries a slot again and again.
std::optional<Key> PressedOnTheWay(Arguments& arguments) {
    if (!arguments.Take("pressing"))
        return std::nullopt;
    const std::string name = arguments.Text();
    if (const auto key = ParseEnum<Key>(name))
        return *key;
    throw Failure(fmt::format("unknown key '{}'{}", name, SuggestName(name, TableOf(Key{}).Names)));
}

/// One frame of circling, or of pressing the key on the frames that fall on a whole second.
void CircleOrPress(Playthrough& play, Vec3 center, float radius, std::optional<Key> key, long& frame) {
    if (++frame % FramesPerSecond == 0 && key)
        play.Press(*key);
    else
        CircleOnce(play, center, radius);
}

/// The place of X Z, on the sea, or with `from THING` in that thing's own frame, as a place is found by what stands
/// round it whichever way the sea has turned its island.
Vec3 PlaceOf(float x, float z, Arguments& arguments) {
    if (!arguments.Take("from"))
        return {x, 0, z};
    const SceneObject& thing = FindThing(arguments.Next());
    return Flat(thing.Position() + thing.Rotation() * Vec3(x, 0, z));
}

const Command circle("circle X Z RADIUS [from THING] [pressing KEY] TIME|until CONDITION [within TIME]",
                     "Steers round a place at that distance, clockwise, for a time or until the condition holds. With "
                     "`from`, the place is taken in the thing's own frame; with `pressing`, the key is pressed once a "
                     "second on the way.",
                     [](Playthrough& play, Arguments& arguments) {
                         const auto x = static_cast<float>(arguments.Number());
                         const auto z = static_cast<float>(arguments.Number());
                         const auto radius = static_cast<float>(arguments.Number());
                         const Vec3 center = PlaceOf(x, z, arguments);
                         const std::optional<Key> key = PressedOnTheWay(arguments);
                         long frame = 0;
                         if (!arguments.Take("until")) {
                             const auto frames = static_cast<long>(arguments.Duration() * FramesPerSecond);
                             while (frame < frames)
                                 CircleOrPress(play, center, radius, key, frame);
                             return LetGoOfTheHelm(play);
                         }
                         const Arguments condition = arguments.TakeUpTo("within");
                         play.WaitOut(
                             [&] {
                                 Arguments words = condition;
                                 const Verdict verdict = Judge(words);
                                 if (verdict.Holds)
                                     return std::string();
                                 CircleOrPress(play, center, radius, key, frame);
                                 return verdict.Seen;
                             },
                             arguments.Take("within") ? arguments.Duration() : SailLimit);
                         LetGoOfTheHelm(play);
                     });

const Command
    shadow("shadow THING RADIUS until CONDITION [within TIME]",
           "Keeps circling a thing that moves, at that distance, sailing back to it when it draws away, until "
           "the condition holds.",
           [](Playthrough& play, Arguments& arguments) {
               const Word& thing = arguments.Next();
               const auto radius = static_cast<float>(arguments.Number());
               arguments.Expect("until");
               const Arguments condition = arguments.TakeUpTo("within");
               play.WaitOut(
                   [&] {
                       Arguments words = condition;
                       const Verdict verdict = Judge(words);
                       if (verdict.Holds)
                           return std::string();
                       const std::vector<SceneObject*> found = FindThings(thing);
                       if (found.empty())
                           play.Frame();
                       else if (SailCloser(play, found.front()->Position(), 2 * radius, "it").empty())
                           CircleOnce(play, found.front()->Position(), radius);
                       return verdict.Seen;
                   },
                   arguments.Take("within") ? arguments.Duration() : SailLimit);
               LetGoOfTheHelm(play);
           });

} // namespace
} // namespace skerrow::playtest
