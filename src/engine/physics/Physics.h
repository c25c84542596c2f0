#pragma once

#include "engine/base/Math.h"
#include "engine/physics/Found.h"
#include "engine/scene/Layers.h"

#include <climits>
#include <optional>

namespace skerrow {

class Collider;

/// Where a cast met a collider. Keep a `Ref` to the collider, not the hit, beyond the current call.
struct CastHit {
    skerrow::Collider* Collider;
    float Distance;
    Vec3 Point;
    Vec3 Normal; ///< Out of the collider.
};

enum class Triggers { Include, Ignore };

/// Questions about the enabled colliders on active objects, as they stand right now: whatever was
/// made, moved or resized earlier in the frame is seen. Directions need not be of unit length.
namespace Physics {

inline constexpr int NoLimit = INT_MAX;

/// Overlaps are listed oldest collider first.
Found<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = AllLayers, int limit = NoLimit,
                               Triggers triggers = Triggers::Include);
Found<Collider*> OverlapCapsule(Vec3 start, Vec3 end, float radius, LayerMask mask = AllLayers, int limit = NoLimit,
                                Triggers triggers = Triggers::Include);

/// The nearest hit. A ray misses the colliders it starts in; a sphere or capsule hits them at distance 0.
std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask mask = AllLayers,
                               Triggers triggers = Triggers::Include);
std::optional<CastHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask = AllLayers,
                                  Triggers triggers = Triggers::Include);
std::optional<CastHit> CastCapsule(Vec3 start, Vec3 end, float radius, Vec3 direction, float distance,
                                   LayerMask mask = AllLayers, Triggers triggers = Triggers::Include);

/// Every hit, nearest first.
Found<CastHit> CastRayAll(Vec3 origin, Vec3 direction, float distance, LayerMask mask = AllLayers, int limit = NoLimit,
                          Triggers triggers = Triggers::Include);
Found<CastHit> CastSphereAll(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask = AllLayers,
                             int limit = NoLimit, Triggers triggers = Triggers::Include);
Found<CastHit> CastCapsuleAll(Vec3 start, Vec3 end, float radius, Vec3 direction, float distance,
                              LayerMask mask = AllLayers, int limit = NoLimit, Triggers triggers = Triggers::Include);

/// Stops two colliders from colliding and from triggering each other, until undone or either is destroyed.
void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);

Vec3 Gravity();

} // namespace Physics

} // namespace skerrow
