#include "game/debug/cheats/CheatMoves.h"

#include "engine/physics/Physics.h"
#include "engine/physics/ShoreCollider.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

#include <numbers>

namespace skerrow::BrinkoCheats {
namespace {

constexpr LayerMask Land = TERRAIN_LAYER_MASK | STATIC_OBSTACLE_LAYER_MASK;
/// Room enough for the largest hull to turn.
constexpr float Clearance = 1.5f;
constexpr float RingStep = 1;
constexpr float FarthestRing = 60;
constexpr int PlacesOnRing = 24;

/// Level with the shore's wall, and farther than any island is wide: no shore lies more than 6.5 from its middle.
constexpr float WallHeight = 0.2f;
constexpr float FarEnough = 14;
constexpr Vec3 Soundings[] = {{1, 0, 0}, {-0.5f, 0, 0.87f}, {-0.5f, 0, -0.87f}};

/// Two stretches of one wall overlap where they meet; a line through the joint meets both, this far apart or less.
constexpr float Joint = 0.5f;

/// How often a line crosses a shore's wall, counting a joint once.
int Crossings(const Found<CastHit>& hits) {
    int crossings = 0;
    const CastHit* last = nullptr;
    for (const CastHit& hit : hits) {
        if (!As<ShoreStretch>(hit.Collider))
            continue;
        if (!last || &last->Collider->Self() != &hit.Collider->Self() || hit.Distance - last->Distance > Joint)
            ++crossings;
        last = &hit;
    }
    return crossings;
}

/// An island's shore is a ring of wall, hollow inside: a line out of the island crosses it an odd number of times. Of
/// three lines the most decide, for one that runs along a wall.
bool IsInsideShore(Vec3 place) {
    int inside = 0;
    for (const Vec3 direction : Soundings)
        inside += Crossings(Physics::CastRayAll(WithY(place, WallHeight), direction, FarEnough, Land, Physics::NoLimit,
                                                Triggers::Ignore)) %
                  2;
    return inside * 2 > static_cast<int>(std::size(Soundings));
}

bool IsOpenWater(Vec3 place) {
    return Physics::OverlapSphere(place, Clearance, Land, 1, Triggers::Ignore).empty() && !IsInsideShore(place);
}

/// Islands far from the ship sleep without their shores; they wake once it arrives.
constexpr int FramesToWake = 3;

Routine SettleOnWater(Ref<Ship> ship) {
    for (int frame = 0; frame < FramesToWake; ++frame)
        co_await NextFrame();
    if (ship && !IsOpenWater(ship->Self().Position()))
        ship->TeleportTo(NearestOpenWater(ship->Self().Position()));
}

} // namespace

Vec3 NearestOpenWater(Vec3 place) {
    place.y = 0;
    if (IsOpenWater(place))
        return place;
    for (float radius = RingStep; radius <= FarthestRing; radius += RingStep) {
        for (int step = 0; step < PlacesOnRing; ++step) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / PlacesOnRing;
            const Vec3 candidate = place + radius * Vec3(std::sin(angle), 0, -std::cos(angle));
            if (IsOpenWater(candidate))
                return candidate;
        }
    }
    return place;
}

bool MovePlayerShip(Vec3 place) {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        return false;
    ship->TeleportTo(NearestOpenWater(place));
    ship->StartRoutine(SettleOnWater(ship));
    return true;
}

} // namespace skerrow::BrinkoCheats
