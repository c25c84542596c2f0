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

namespace skerrow::playtest {
namespace {

/// Within this of the heading, the bow counts as pointing there.
constexpr float AimSlack = 0.08f;
/// Seconds without getting nearer after which the ship is taken to be against a shore.
constexpr double StuckAfter = 3;
/// How long it then turns away before it heads for the place again.
constexpr double SheerOffFor = 2.5;
/// Farther than this from the place, the ship dashes whenever it can.
constexpr float LongStretch = 30;
/// How hard the helm pulls back onto a circle.
constexpr float CircleGrip = 4;

} // namespace

float TurnTowards(Vec3 heading, Vec3 wanted) {
    return std::atan2(heading.z * wanted.x - heading.x * wanted.z, heading.x * wanted.x + heading.z * wanted.z);
}

void HoldHelmTowards(Playthrough& play, const Ship& ship, Vec3 wanted) {
    const float turn = TurnTowards(Flat(ship.Self().Forward()), wanted);
    play.SetKey(Key::D, turn > AimSlack);
    play.SetKey(Key::A, turn < -AimSlack);
}

void LetGoOfTheHelm(Playthrough& play) {
    play.SetKey(Key::D, false);
    play.SetKey(Key::A, false);
    play.Frame();
}

bool CollectQuestReward(Playthrough& play, bool fighting) {
    if (!GameManager::GameIsPaused())
        return false;
    // The second chance asks again before it takes the gold.
    const bool secondChance = !FindLabels("Second Chance", Match::Whole).empty();
    for (const std::string_view button : {"Onward", "Take it", "Patch the hull", "Pay"}) {
        if ((button != "Onward" && !fighting) || (button == "Pay" && !secondChance) ||
            FindLabels(button, Match::Whole).empty())
            continue;
        try {
            const Vec2 place = ClickablePlace(Word{std::string(button), true});
            play.MoveMouse(place);
            play.ClickAt(place);
            return true;
        } catch (const Missing&) {
        }
    }
    return false;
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
    double sinceNearer = 0, sheeringOff = 0;
    float best = std::numeric_limits<float>::max();
    play.WaitOut(
        [&] {
            const std::optional<Vec3> mark = place();
            if (!mark)
                return std::string();
            const Ship& ship = PlayerShip();
            const Vec3 offset = Flat(*mark - ship.Self().Position());
            if (Length(offset) <= distance)
                return std::string();
            if (!GameManager::GameIsPaused()) {
                if (Length(offset) < best - 0.5f) {
                    best = Length(offset);
                    sinceNearer = 0;
                } else if ((sinceNearer += Time::PhysicsStep) > StuckAfter) {
                    sheeringOff = SheerOffFor;
                    sinceNearer = 0;
                    best = Length(offset);
                }
                if (sheeringOff > 0) {
                    sheeringOff -= Time::PhysicsStep;
                    HoldHelmTowards(play, ship, Vec3(offset.z, 0, -offset.x));
                } else
                    HoldHelmTowards(play, ship, offset);
                const ActiveShipAbility* ability = ship.ActiveAbilityComp.Get();
                if (passage == Passage::Dash && ability && !ability->HasFiredActiveAbility &&
                    Length(offset) > LongStretch && sheeringOff <= 0)
                    play.SetKey(Key::Space, true);
                else
                    play.SetKey(Key::Space, false);
            }
            if (!GameManager::GameIsPaused() || !CollectQuestReward(play))
                play.Frame();
            return fmt::format("the ship is still {:.1f} from the place", Length(offset));
        },
        limit);
    play.SetKey(Key::Space, false);
    LetGoOfTheHelm(play);
}

} // namespace skerrow::playtest
