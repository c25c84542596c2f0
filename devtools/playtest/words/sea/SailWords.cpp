#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Condition.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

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

const Command circle("circle X Z RADIUS TIME|until CONDITION [within TIME]",
                     "Steers round a place at that distance, clockwise, for a time or until the condition holds.",
                     [](Playthrough& play, Arguments& arguments) {
                         const auto x = static_cast<float>(arguments.Number());
                         const auto z = static_cast<float>(arguments.Number());
                         const auto radius = static_cast<float>(arguments.Number());
                         const Vec3 center(x, 0, z);
                         if (!arguments.Take("until")) {
                             const double seconds = arguments.Duration();
                             for (long frame = 0; frame < static_cast<long>(seconds * FramesPerSecond); ++frame)
                                 CircleOnce(play, center, radius);
                             return LetGoOfTheHelm(play);
                         }
                         const Arguments condition = arguments.TakeUpTo("within");
                         play.WaitOut(
                             [&] {
                                 Arguments words = condition;
                                 const Verdict verdict = Judge(words);
                                 if (verdict.Holds)
                                     return std::string();
                                 CircleOnce(play, center, radius);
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

const Command
    fight("fight REACH RADIUS until CONDITION [within TIME]",
          "Takes on the nearest living enemy within that reach of the ship, as a captain whose guns fire by "
          "themselves does: sails at it and circles it at that distance, then on to the next, until the condition "
          "holds. With none in reach it holds its course.",
          [](Playthrough& play, Arguments& arguments) {
              const auto reach = static_cast<float>(arguments.Number());
              const auto radius = static_cast<float>(arguments.Number());
              arguments.Expect("until");
              const Arguments condition = arguments.TakeUpTo("within");
              play.WaitOut(
                  [&] {
                      Arguments words = condition;
                      const Verdict verdict = Judge(words);
                      if (verdict.Holds)
                          return std::string();
                      const Ref<BrinkoEnemy> foe =
                          GameManager::IsPlayerAlive()
                              ? NearestTo<BrinkoEnemy>(PlayerShip().Self().Position(), reach,
                                                       [](const BrinkoEnemy& enemy) { return !enemy.IsDead(); })
                              : Ref<BrinkoEnemy>();
                      if (!foe || GameManager::GameIsPaused()) {
                          LetGoOfTheHelm(play);
                          CollectQuestReward(play);
                      } else if (SailCloser(play, foe->Self().Position(), 2 * radius, "it").empty())
                          CircleOnce(play, foe->Self().Position(), radius);
                      return verdict.Seen;
                  },
                  arguments.Take("within") ? arguments.Duration() : SailLimit);
              LetGoOfTheHelm(play);
          });

} // namespace
} // namespace skerrow::playtest
