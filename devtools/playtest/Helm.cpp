#include "devtools/playtest/Helm.h"

#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/scene/Time.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"
#include "game/ship/abilities/ActiveShipAbility.h"

#include <limits>
#include <utility>

namespace skerrow::playtest {
namespace {

/// Within this of the heading, the bow counts as pointing there.
constexpr float AimSlack = 0.08f;
/// Seconds without getting nearer after which the ship is taken to be against a shore.
constexpr double StuckAfter = 3;
/// How long it then turns away before it heads for the place again.
constexpr double SheerOffFor = 2.5;
/// Nearer by less than this does not count as getting on.
constexpr float Headway = 0.5f;
/// Farther than this from the place, the ship dashes whenever it can.
constexpr float LongStretch = 30;
/// How hard the helm pulls back onto a circle.
constexpr float CircleGrip = 4;

const Ship& Hull() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship || !GameManager::IsPlayerAlive())
        throw Failure("there is no ship afloat");
    return *ship;
}

/// Holds the helm keys as a player would, for one frame, to turn the bow towards the heading.
void SteerTowards(Playthrough& play, Vec3 wanted) {
    HoldHelmTowards(play, Hull(), wanted);
    play.Frame();
}

} // namespace

float TurnTowards(Vec3 heading, Vec3 wanted) {
    return std::atan2(heading.z * wanted.x - heading.x * wanted.z, heading.x * wanted.x + heading.z * wanted.z);
}

void HoldHelmTowards(Playthrough& play, const Ship& ship, Vec3 wanted) {
    const float turn = TurnTowards(Flat(ship.Self().Forward()), wanted);
    play.SetKey(Key::D, turn > AimSlack);
    play.SetKey(Key::A, turn < -AimSlack);
}

Vec3 ShoreWatch::Heading(Vec3 offset) {
    // Off to starboard and to larboard by turns, since a jetty or a crowd may hold her on one side.
    const Vec3 aside = Attempts % 2 == 1 ? Vec3(offset.z, 0, -offset.x) : Vec3(-offset.z, 0, offset.x);
    if (SheeringOff > 0) {
        SheeringOff -= Time::PhysicsStep;
        return aside;
    }
    // Only coming nearer than where she stuck counts: the way back from standing off does not.
    if (const float distance = Length(offset); distance < Best - Headway) {
        Best = distance;
        SinceNearer = 0;
        Attempts = 0;
    } else if ((SinceNearer += Time::PhysicsStep) > StuckAfter) {
        // Each time the same shore stops her again she stands off longer, to round a larger island.
        SheeringOff = SheerOffFor * ++Attempts;
        SinceNearer = 0;
        return Heading(offset);
    }
    return offset;
}

void LetGoOfTheHelm(Playthrough& play) {
    play.SetKey(Key::D, false);
    play.SetKey(Key::A, false);
    play.Frame();
}

void HoldHelmRound(Playthrough& play, const Ship& ship, Vec3 center, float radius) {
    const Vec3 out = Flat(ship.Self().Position() - center);
    const float away = Length(out);
    const Vec3 radial = away > 0 ? out / away : Vec3(1, 0, 0);
    const Vec3 along(radial.z, 0, -radial.x);
    const float correction = std::clamp(CircleGrip * (away - radius) / radius, -1.5f, 1.5f);
    HoldHelmTowards(play, ship, along - radial * correction);
}

void SailForPlace(Playthrough& play, const std::function<std::optional<Vec3>()>& place, float distance, double limit,
                  Passage passage) {
    ShoreWatch shore;
    play.WaitOut(
        [&] {
            const std::optional<Vec3> mark = place();
            if (!mark)
                return std::string();
            const Ship& ship = Hull();
            const Vec3 offset = Flat(*mark - ship.Self().Position());
            if (Length(offset) <= distance)
                return std::string();
            if (!GameManager::GameIsPaused()) {
                const Vec3 heading = shore.Heading(offset);
                HoldHelmTowards(play, ship, heading);
                const ActiveShipAbility* ability = ship.ActiveAbilityComp.Get();
                // Only on the open stretch, not while standing off a shore.
                play.SetKey(Key::Space, passage == Passage::Dash && ability && !ability->HasFiredActiveAbility &&
                                            Length(offset) > LongStretch && Dot(heading, offset) > 0);
                play.Frame();
            } else if (!CollectQuestReward(play))
                play.Frame();
            return fmt::format("the ship is still {:.1f} from the place", Length(offset));
        },
        limit);
    play.SetKey(Key::Space, false);
    LetGoOfTheHelm(play);
}

bool CollectQuestReward(Playthrough& play) {
    if (!GameManager::GameIsPaused())
        return false;
    // What a player answers, and the window that it answers, known by a text that it shows: a daily quest's reward,
    // a new title's at a level, a dabloon found, a hull patched while the purse holds the price.
    const std::pair<const char*, const char*> answers[] = {{"Onward", "Onward"},
                                                           {"Splendid", "Splendid"},
                                                           {"Take it", "Take it"},
                                                           {"Patch the hull", "Patch the hull"},
                                                           {"Pay", "Second Chance"}};
    for (const auto& [answer, window] : answers) {
        if (FindLabels(window, Match::Whole).empty() || FindLabels(answer, Match::Whole).empty())
            continue;
        try {
            const Vec2 place = ClickablePlace(Word{answer, true});
            play.MoveMouse(place);
            play.ClickAt(place);
            return true;
        } catch (const Missing&) {
        }
    }
    return false;
}

/// One frame of sailing at a place, unless the ship is already within the distance of it. Says how far is left, or
/// nothing once there.
std::string SailCloser(Playthrough& play, Vec3 place, float distance, std::string_view what) {
    const Vec3 offset = Flat(HeadingTo(Hull().Self(), place));
    if (Length(offset) <= distance)
        return {};
    if (!GameManager::GameIsPaused())
        SteerTowards(play, offset);
    else
        CollectQuestReward(play);
    return fmt::format("the ship is still {:.1f} from {}", Length(offset), what);
}

/// One frame of sailing clockwise round the centre, leaning in or out to hold the radius.
void CircleOnce(Playthrough& play, Vec3 center, float radius) {
    if (!GameManager::GetPlayer() || !GameManager::IsPlayerAlive() || GameManager::GameIsPaused()) {
        if (!CollectQuestReward(play))
            play.Frame();
        return;
    }
    HoldHelmRound(play, Hull(), center, radius);
    play.Frame();
}

} // namespace skerrow::playtest
