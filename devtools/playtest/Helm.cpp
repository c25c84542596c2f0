#include "devtools/playtest/Helm.h"

#include "devtools/playtest/Playthrough.h"
#include "engine/physics/Physics.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/ship/Ship.h"

#include <array>

namespace skerrow::playtest {
namespace {

/// Within this of the heading, the bow counts as pointing there.
constexpr float AimSlack = 0.08f;
/// How far ahead of the bow land is looked for, and how far either side of the keel.
constexpr float LookAhead = 9;
constexpr float HalfBeam = 1.2f;
/// The headings tried, in degrees off the wanted one, nearest first.
constexpr std::array Swings{0.f,  15.f,  -15.f, 30.f,   -30.f, 45.f,   -45.f, 60.f,  -60.f,
                            80.f, -80.f, 100.f, -100.f, 125.f, -125.f, 150.f, -150.f};

bool LandAlong(Vec3 from, Vec3 heading) {
    const Vec3 side = Vec3(heading.z, 0, -heading.x) * HalfBeam;
    for (const Vec3 start : {from, from + side, from - side})
        if (Physics::CastRay(start, heading, LookAhead, STATIC_OBSTACLE_LAYER_MASK))
            return true;
    return false;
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

void LetGoOfTheHelm(Playthrough& play) {
    play.SetKey(Key::D, false);
    play.SetKey(Key::A, false);
    play.Frame();
}

Vec3 ClearHeading(const Ship& ship, Vec3 wanted) {
    const float length = Length(Flat(wanted));
    if (length <= 0)
        return wanted;
    const Vec3 towards = Flat(wanted) / length;
    const Vec3 from = ship.Self().Position() + Vec3(0, 0.5f, 0);
    for (const float swing : Swings) {
        const Vec3 heading = glm::angleAxis(glm::radians(swing), Vec3(0, 1, 0)) * towards;
        if (!LandAlong(from, heading))
            return heading;
    }
    return wanted;
}

} // namespace skerrow::playtest
