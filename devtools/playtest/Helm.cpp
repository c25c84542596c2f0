#include "devtools/playtest/Helm.h"

#include "devtools/playtest/Playthrough.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/ship/Ship.h"

namespace skerrow::playtest {
namespace {

/// Within this of the heading, the bow counts as pointing there.
constexpr float AimSlack = 0.08f;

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

} // namespace skerrow::playtest
