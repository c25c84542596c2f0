#include "devtools/playtest/Helm.h"

#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/scene/Time.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

namespace skerrow::playtest {
namespace {

/// Within this of the heading, the bow counts as pointing there.
constexpr float AimSlack = 0.08f;
/// How hard the helm pulls back onto the circle.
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

void CircleOnce(Playthrough& play, Vec3 center, float radius) {
    const Ship* ship = GameManager::GetPlayer();
    if (!ship || !GameManager::IsPlayerAlive() || GameManager::GameIsPaused()) {
        if (!CollectQuestReward(play))
            play.Frame();
        return;
    }
    const Vec3 out = Flat(HeadingTo(center, ship->Self()));
    const float away = Length(out);
    const Vec3 radial = away > 0 ? out / away : Vec3(1, 0, 0);
    const Vec3 along(radial.z, 0, -radial.x);
    const float correction = std::clamp(CircleGrip * (away - radius) / radius, -1.5f, 1.5f);
    HoldHelmTowards(play, *ship, along - radial * correction);
    play.Frame();
}

float Course::Steer(Playthrough& play, const Ship& ship, Vec3 place) {
    const Vec3 offset = Flat(place - ship.Self().Position());
    const float left = Length(offset);
    if (left < Best - 0.5f) {
        Best = left;
        SinceNearer = 0;
    } else if ((SinceNearer += Time::PhysicsStep) > StuckAfter) {
        ++Holds;
        SheeringOff = SheerOffFor;
        SinceNearer = 0;
        Best = left;
    }
    if (SheeringOff > 0) {
        SheeringOff -= Time::PhysicsStep;
        const Vec3 side(offset.z, 0, -offset.x);
        const Vec3 ways[] = {side, -side, -offset};
        HoldHelmTowards(play, ship, ways[(Holds - 1) % 3]);
    } else
        HoldHelmTowards(play, ship, offset);
    return left;
}

} // namespace skerrow::playtest
