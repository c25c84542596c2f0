#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

// Sailing for a far place as a player does, looking ahead and steering round the islands on the way.
namespace skerrow::playtest {
namespace {

/// Most of a long voyage is open water; this much game time at most for one.
constexpr double VoyageLimit = 600;

/// One frame of the voyage, unless the ship is within the distance of the place. Says how far is left.
std::string VoyageOnce(Playthrough& play, Vec3 place, float distance) {
    // A screen that holds the game, a second chance among them, comes before the helm.
    if (GameManager::GameIsPaused()) {
        CollectQuestReward(play);
        play.Frame();
        return "the game is paused";
    }
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        throw Failure("there is no ship");
    if (!GameManager::IsPlayerAlive()) {
        play.Frame();
        return "the ship is not afloat";
    }
    const Vec3 from = Flat(ship->Self().Position()) + Vec3(0, 0.3f, 0);
    const Vec3 offset = Flat(place - from);
    const float away = Length(offset);
    if (away <= distance)
        return {};
    const Vec3 heading = OpenHeading(from, offset / away, away);
    HoldHelmTowards(play, *ship, heading);
    // Only on open water dead ahead: a dash into a shore costs the turn that would have cleared it.
    DashOnLongStretches(play, *ship, heading == offset / away ? away : 0);
    play.Frame();
    return fmt::format("the ship is still {:.1f} from the place", away);
}

const Command voyage("voyage X Z DISTANCE [within TIME]",
                     "Steers with the helm keys for a place, round the land that lies ahead and dashing on the open "
                     "stretches, until the ship is that near it.",
                     [](Playthrough& play, Arguments& arguments) {
                         const auto x = static_cast<float>(arguments.Number());
                         const auto z = static_cast<float>(arguments.Number());
                         const auto distance = static_cast<float>(arguments.Number());
                         const double limit = arguments.Take("within") ? arguments.Duration() : VoyageLimit;
                         const Vec3 place(x, 0, z);
                         play.WaitOut([&] { return VoyageOnce(play, place, distance); }, limit);
                         play.SetKey(Key::Space, false);
                         LetGoOfTheHelm(play);
                     });

const Command voyageAt("voyage-at THING DISTANCE [within TIME]",
                       "Steers with the helm keys for a thing, round the land that lies between, until the ship is "
                       "that near it, or it is gone.",
                       [](Playthrough& play, Arguments& arguments) {
                           const Word& thing = arguments.Next();
                           const auto distance = static_cast<float>(arguments.Number());
                           const double limit = arguments.Take("within") ? arguments.Duration() : VoyageLimit;
                           play.WaitOut(
                               [&] {
                                   const std::vector<SceneObject*> found = FindThings(thing);
                                   return found.empty() ? std::string()
                                                        : VoyageOnce(play, found.front()->Position(), distance);
                               },
                               limit);
                           play.SetKey(Key::Space, false);
                           LetGoOfTheHelm(play);
                       });

const Command patching("patch-when-sinking on|off",
                       "Has the helm words take the second chance whenever the hull gives out, with a stored life "
                       "or by paying the shipwrights, as a captain with a full purse would, or leaves the screen to "
                       "the script.",
                       [](Playthrough&, Arguments& arguments) {
                           const bool on = arguments.Take("on");
                           if (!on && !arguments.Take("off"))
                               throw Failure("patch-when-sinking takes on or off");
                           PatchWhenSinking(on);
                       });

} // namespace
} // namespace skerrow::playtest
