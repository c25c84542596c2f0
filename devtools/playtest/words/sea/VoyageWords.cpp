#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/physics/Physics.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

#include <array>
#include <optional>

// Sailing for a far place as a player does, looking ahead and steering round the islands on the way.
namespace skerrow::playtest {
namespace {

/// How far ahead the captain looks for land: less than an island slot's spacing, and well within the waters that
/// the ship's neighbourhood keeps awake.
constexpr float LookAhead = 7;
/// About the half breadth of a hull and a little water beside it.
constexpr float Clearance = 0.45f;
/// The headings tried, in turn, off the bearing of the place: the nearest clear one is taken.
constexpr std::array<float, 14> Swerves{0, 20, -20, 40, -40, 60, -60, 85, -85, 115, -115, 150, -150, 180};
/// Most of a long voyage is open water; this much game time at most for one.
constexpr double VoyageLimit = 600;

/// How far the water is clear that way, up to the look ahead, along the hull's middle and both its sides. Rays
/// miss the land that they start in, so a ship aground still finds the way off.
float ClearWater(Vec3 from, Vec3 direction, float reach) {
    const Vec3 side = Vec3(direction.z, 0, -direction.x) * Clearance;
    float clear = reach;
    for (const Vec3 start : {from, from + side, from - side})
        if (const std::optional<CastHit> land =
                Physics::CastRay(start, direction, reach, STATIC_OBSTACLE_LAYER_MASK, Triggers::Ignore))
            clear = std::min(clear, land->Distance);
    return clear;
}

/// The heading nearest the bearing along which open water runs as far as the look ahead, or, with land all round,
/// the one with the most water.
Vec3 OpenHeading(Vec3 from, Vec3 bearing, float distance) {
    const float reach = std::min(LookAhead, distance);
    Vec3 best = bearing;
    float most = -1;
    for (const float swerve : Swerves) {
        const Vec3 heading = AngleAxis(swerve, Vec3(0, 1, 0)) * bearing;
        const float clear = ClearWater(from, heading, reach);
        if (clear >= reach)
            return heading;
        if (clear > most) {
            most = clear;
            best = heading;
        }
    }
    return best;
}

/// One frame of the voyage, unless the ship is within the distance of the place. Says how far is left.
std::string VoyageOnce(Playthrough& play, Vec3 place, float distance) {
    // A screen that holds the game, a second chance or a chest swept up on the way among them, comes before the helm.
    if (GameManager::GameIsPaused()) {
        AnswerWhatHolds(play);
        play.Frame();
        return "the game is paused";
    }
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        throw Failure("there is no ship");
    if (!GameManager::IsPlayerAlive()) {
        // The voyage's end, once she has gone down for good, shows with the game running.
        CollectQuestReward(play);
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
                       "Steers with the helm keys for the nearest such thing, round the land that lies between, until "
                       "the ship is that near it, or it is gone: a pickup swept up on the way, whose screen may hold "
                       "the game, is gone too.",
                       [](Playthrough& play, Arguments& arguments) {
                           const Word& thing = arguments.Next();
                           const auto distance = static_cast<float>(arguments.Number());
                           const double limit = arguments.Take("within") ? arguments.Duration() : VoyageLimit;
                           // She holds for the one she set out for: once it is taken, another of its kind far off
                           // is no longer the place.
                           std::optional<Ref<SceneObject>> aim;
                           play.WaitOut(
                               [&] {
                                   if (!aim) {
                                       const std::vector<SceneObject*> found = FindThings(thing);
                                       if (found.empty())
                                           return std::string();
                                       aim = NearestOf(found, PlayerShip().Self().Position());
                                   }
                                   const SceneObject* held = aim->Get();
                                   if (!held || !held->IsActiveInScene() || held->IsDoomed())
                                       return std::string();
                                   return VoyageOnce(play, held->Position(), distance);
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
