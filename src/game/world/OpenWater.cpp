/*
 * Tells open water from land and finds places for things that must float. Every search rests on
 * IsOpenWater, which joins a check for nearby colliders with a test for lying inside a shore. Both
 * searches fall back on what they were given when nothing is open, so callers cannot take the
 * result as proof of open water.
 */
#include "game/world/OpenWater.h"

#include "engine/physics/Physics.h"
#include "engine/physics/ShoreCollider.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/statics/Places.h"

#include <algorithm>
#include <numbers>

namespace skerrow {
namespace {

constexpr LayerMask Land = TERRAIN_LAYER_MASK | STATIC_OBSTACLE_LAYER_MASK;
/// Room enough for the largest hull to turn.
constexpr float TurningRoom = 1.5f;
constexpr float RingStep = 1;
constexpr float FarthestRing = 60;
constexpr int PlacesOnRing = 24;
/// Farther than any island is wide: no shore lies more than 6.5 from its middle.
constexpr float FarEnough = 14;

} // namespace

bool IsOpenWater(Vec3 place, float clearance) {
    // One hit is enough to refuse the place, hence the limit of 1. The second test is for places
    // inside an island whose shore is farther off than the clearance.
    return Physics::OverlapSphere(place, clearance, Land, 1, Triggers::Ignore).empty() && !IsInLand(place);
}

std::vector<Vec3> OpenPlacesOnRing(Vec3 centre, int places, float radius, float clearance) {
    std::vector<Vec3> ring = BrinkoStatics::GetPositionsOnCircle(centre, places, radius);
    std::vector<Vec3> open;
    std::ranges::copy_if(ring, std::back_inserter(open),
                         [clearance](Vec3 place) { return IsOpenWater(place, clearance); });
    return open.empty() ? ring : open;
}

bool IsInLand(Vec3 place) {
    return ShoreCollider::LandAt(place, FarEnough, Land) != nullptr;
}

Vec3 NearestOpenWater(Vec3 place) {
    place.y = 0;
    if (IsOpenWater(place, TurningRoom))
        return place;
    for (float radius = RingStep; radius <= FarthestRing; radius += RingStep) {
        for (int step = 0; step < PlacesOnRing; ++step) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / PlacesOnRing;
            // Step 0 points along -z and each step turns 15 degrees, so step 6 points along +x.
            // Rings grow by 1, so the answer is the nearest only to within this grid.
            const Vec3 candidate = place + radius * Vec3(std::sin(angle), 0, -std::cos(angle));
            if (IsOpenWater(candidate, TurningRoom))
                return candidate;
        }
    }
    // After 60 rings of 24 places with no success the starting place comes back, though it is not
    // open.
    return place;
}

} // namespace skerrow
