#pragma once

#include "engine/scene/Component.h"
#include "game/world/volumes/IActivate.h"

namespace skerrow {

/// Strews its box collider with rocks and props when the world is built, and shows them while the ship is near.
class SpawnInBoxVolume : public Component, public IActivate {
    REFLECTED(SpawnInBoxVolume);

public:
    std::vector<Ref<SceneObject>> ObjectsToSpawn;
    int NumToSpawn = 50;
    /// The room kept from colliders of the LayerMask.
    float Radius = 3;
    /// The room kept from colliders on the strewn object's own layer.
    float MinNeighborDistance = 1;
    skerrow::LayerMask LayerMask;

    void Spawn();
    /// Comes after every volume has spawned, because hidden objects keep nothing away.
    void FinishedSpawning();

    bool IsActive() const override { return TurnedOn; }
    void Activate() override { Show(true); }
    void Deactivate() override { Show(false); }

private:
    void TrySpawn();
    Vec3 CalculateSpawnPosition() const;
    void Show(bool shown);

    bool TurnedOn = false;
};

} // namespace skerrow
