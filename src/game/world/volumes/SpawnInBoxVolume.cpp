/*
 * Fills the footprint of a box collider with randomly chosen copies, drawing places at random and
 * rejecting those where a sphere touches something. Each accepted copy becomes a child of the
 * volume, and its colliders can rule out later draws. Activate and Deactivate then show or hide
 * the children together.
 */
#include "game/world/volumes/SpawnInBoxVolume.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"

namespace skerrow {
namespace {

constexpr int MostAttempts = 500;

bool IsClear(Vec3 position, float radius, LayerMask mask) {
    return Physics::OverlapSphere(position, radius, mask, 1).empty();
}

} // namespace

REFLECT(SpawnInBoxVolume, Component, FIELDS(ObjectsToSpawn, NumToSpawn, Radius, MinNeighborDistance, LayerMask));

void SpawnInBoxVolume::Spawn() {
    for (int i = 0; i < NumToSpawn && !ObjectsToSpawn.empty(); ++i)
        TrySpawn();
}

// Place and kind are both drawn anew on each attempt. After 500 failures the object is given up,
// so a crowded box ends with fewer than NumToSpawn.
void SpawnInBoxVolume::TrySpawn() {
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        const Vec3 position = CalculateSpawnPosition();
        const SceneObject& kind = *GetRandom(ObjectsToSpawn);
        if (IsClear(position, Radius, LayerMask) &&
            IsClear(position, MinNeighborDistance, skerrow::LayerMask::Of(kind.Layer()))) {
            SpawnCopy(kind, position, FromEuler(0, 0, 0), &Self());
            return;
        }
    }
}

Vec3 SpawnInBoxVolume::CalculateSpawnPosition() const {
    const BoxCollider& box = Self().Require<BoxCollider>();
    // With Size.z 20 and Center.z 5 this lies between -5 and 15, measured along the volume's own
    // forward axis.
    const float ahead = Random.Float(-box.Size.z / 2, box.Size.z / 2) + box.Center.z;
    const float aside = Random.Float(-box.Size.x / 2, box.Size.x / 2) + box.Center.x;
    return Self().Position() + Self().Forward() * ahead + Self().Right() * aside;
}

void SpawnInBoxVolume::FinishedSpawning() {
    Self().SetLayer(LAYER_ISLAND_TRIGGER);
    Deactivate();
}

void SpawnInBoxVolume::Show(bool shown) {
    TurnedOn = shown;
    SetChildrenActive(Self(), shown);
}

} // namespace skerrow
