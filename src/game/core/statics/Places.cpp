/*
 * Turns screen touches and world points into ray hits, and works out places on a circle. A touch
 * first becomes a ray through the in-game camera; that ray is then cast at the colliders of one
 * side or at the water layer, and a missing camera ends the path early with an empty result.
 * Nothing here keeps state between calls.
 */
#include "game/core/statics/Places.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"

namespace skerrow::BrinkoStatics {
namespace {

/// Further than across the whole world.
constexpr float AnyDistance = 1000;

// Touches are cast as a sphere, not a thin ray, so a near miss of up to this distance still picks
// a collider.
constexpr float PickRadius = 0.25f;
constexpr float PickDistance = 100;
constexpr int MostPickHits = 50;

std::optional<Ray> RayThrough(Vec2 screenPosition, std::string_view caller) {
    if (const Ref<InGameCamera> camera = InGameCamera::Instance())
        return camera->CameraComp->ScreenToRay(screenPosition);
    Log::Error("{}: There is no In Game Camera!", caller);
    return std::nullopt;
}

} // namespace

void SetLocalPosition(SceneObject& object, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    object.SetLocalPosition(With(object.LocalPosition(), x, y, z));
}

Vec3 GetPositionOnCircle(Vec3 startPos, int i, int totalNumPositions, float radius, float rotOffset) {
    // 360.f keeps the division in floating point. With 4 positions and no offset, i = 1 gives 90
    // degrees, a point straight along +z. The max keeps a count of 0 from dividing by zero.
    const float angle = Radians(rotOffset + 360.f * i / std::max(totalNumPositions, 1));
    return Flat(startPos) + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
}

std::vector<Vec3> GetPositionsOnCircle(Vec3 startPos, int totalNumPositions, float radius, float rotOffset) {
    std::vector<Vec3> positions;
    for (int i = 0; i < totalNumPositions; ++i)
        positions.push_back(GetPositionOnCircle(startPos, i, totalNumPositions, radius, rotOffset));
    return positions;
}

std::optional<CastHit> RaycastToWater(Vec3 origin, Vec3 direction) {
    return Physics::CastRay(origin, direction, AnyDistance, WATER_LAYER_MASK);
}

std::optional<CastHit> RaycastTo(Vec3 origin, Vec3 target, LayerMask layer) {
    return Physics::CastRay(origin, DirectionTo(origin, target), DistanceTo(origin, target), layer);
}

std::optional<CastHit> ScreenPointToWater(Vec2 screenPosition) {
    const std::optional<Ray> ray = RayThrough(screenPosition, "BrinkoStatics.ScreenPointToWater");
    return ray ? RaycastToWater(ray->Origin, ray->Direction) : std::nullopt;
}

std::optional<CastHit> ScreenToWorldPosition(const Touch& firstTouch, bool targetEnemies) {
    const std::optional<Ray> ray = RayThrough(firstTouch.Position, "ScreenToWorldPosition");
    if (!ray)
        return std::nullopt;
    // Only one side's layer is cast at. Triggers are passed over and the first solid hit in the
    // cast's order wins; with none, the same ray goes on to the water.
    const LayerMask side = targetEnemies ? DAMAGEABLE_LAYER_MASK : FRIENDLY_LAYER_MASK;
    for (const CastHit& hit :
         Physics::CastSphereAll(ray->Origin, PickRadius, ray->Direction, PickDistance, side, MostPickHits))
        if (!hit.Collider->IsTrigger)
            return hit;
    return RaycastToWater(ray->Origin, ray->Direction);
}

} // namespace skerrow::BrinkoStatics
