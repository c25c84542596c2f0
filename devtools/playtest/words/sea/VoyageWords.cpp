#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"
#include "game/world/pickups/CollectableItem.h"

#include <limits>
#include <optional>

// Sailing for a far place as a player does, looking ahead and steering round the islands on the way.
namespace skerrow::playtest {
namespace {

/// Most of a long voyage is open water; this much game time at most for one.
constexpr double VoyageLimit = 600;
/// Above this a pickup is still on its way down: it lies on the water at 0.
constexpr float AfloatHeight = 0.05f;

/// Whether the thing is a pickup still in the air, as a chest thrown up by a sinking ship is. Under it she has not
/// reached it: it lands a little way off.
bool InTheAir(const SceneObject& thing) {
    return thing.Get<CollectableItem>() && thing.Position().y > AfloatHeight;
}

const Command voyage("voyage X Z DISTANCE [mending KEY] [within TIME]",
                     "Steers with the helm keys for a place, round the land that lies ahead and dashing on the open "
                     "stretches, until the ship is that near it. Where looking ahead makes no headway, as off a shore "
                     "whose far side holds the place, it reads a way round the land off the chart. With `mending`, "
                     "the key of a mending item is pressed once a second while the hull is below three quarters, as "
                     "a captain mends between the fights on the way.",
                     [](Playthrough& play, Arguments& arguments) {
                         const auto x = static_cast<float>(arguments.Number());
                         const auto z = static_cast<float>(arguments.Number());
                         const auto distance = static_cast<float>(arguments.Number());
                         const std::optional<Key> mending = PressedOnTheWay(arguments, "mending");
                         const double limit = arguments.Take("within") ? arguments.Duration() : VoyageLimit;
                         const Vec3 place(x, 0, z);
                         Navigator voyage;
                         long frame = 0;
                         play.WaitOut(
                             [&] {
                                 if (IsUnderWay() && Mends(mending, frame, VoyageMendingShare)) {
                                     play.Press(*mending);
                                     return std::string("the ship is mending");
                                 }
                                 return voyage.Closer(play, place, distance, "the place");
                             },
                             limit);
                         play.SetKey(Key::Space, false);
                         LetGoOfTheHelm(play);
                     });

const Command voyageAt("voyage-at THING DISTANCE [inside RANGE] [within TIME]",
                       "Steers with the helm keys for the nearest such thing, round the land that lies between, until "
                       "the ship is that near it, or it is gone: a pickup swept up on the way, whose screen may hold "
                       "the game, is gone too. A pickup still in the air is reached only once it is down. With "
                       "`inside`, only one within that range of where the ship lies as "
                       "the word begins is sailed for, and with none there it sails on.",
                       [](Playthrough& play, Arguments& arguments) {
                           const Word& thing = arguments.Next();
                           const auto distance = static_cast<float>(arguments.Number());
                           const float range = arguments.Take("inside") ? static_cast<float>(arguments.Number())
                                                                        : std::numeric_limits<float>::max();
                           const double limit = arguments.Take("within") ? arguments.Duration() : VoyageLimit;
                           const Vec3 start = Flat(PlayerShip().Self().Position());
                           // She holds for the one she set out for: once it is taken, another of its kind far off
                           // is no longer the place.
                           std::optional<Ref<SceneObject>> aim;
                           Navigator voyage;
                           play.WaitOut(
                               [&] {
                                   if (!aim) {
                                       SceneObject* nearest =
                                           NearestOf(FindThings(thing), start, [&](const SceneObject& found) {
                                               return DistanceTo(Flat(found.Position()), start) <= range;
                                           });
                                       if (!nearest)
                                           return std::string();
                                       aim = nearest;
                                   }
                                   const SceneObject* held = aim->Get();
                                   if (!held || !held->IsActiveInScene() || held->IsDoomed())
                                       return std::string();
                                   // She sails on for a pickup still in the air, over where it is, until it
                                   // lies on the water where she can take it.
                                   return voyage.Closer(play, held->Position(), InTheAir(*held) ? 0 : distance, "it");
                               },
                               limit);
                           play.SetKey(Key::Space, false);
                           LetGoOfTheHelm(play);
                       });

const Command patching("patch-when-sinking on|off",
                       "Has the helm words take the second chance whenever the hull gives out, with a stored life "
                       "or by paying the shipwrights, and with neither let her sink and set sail again with Retry, "
                       "the script going on where it takes the chapter up; or leaves the screens to the script.",
                       [](Playthrough&, Arguments& arguments) {
                           const bool on = arguments.Take("on");
                           if (!on && !arguments.Take("off"))
                               throw Failure("patch-when-sinking takes on or off");
                           PatchWhenSinking(on);
                       });

} // namespace
} // namespace skerrow::playtest
