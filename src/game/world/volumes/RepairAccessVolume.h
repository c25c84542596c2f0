#pragma once

#include "engine/scene/Component.h"
#include "game/core/pools/PoolIds.h"
#include "game/world/volumes/IActivate.h"

namespace skerrow {

class ClipPlayer;
class HealthWindowSettings;
class Interaction;

/// A ship that sells repairs at sea. Its model comes from the pool while the player is near, and hangs under the first
/// child.
class RepairAccessVolume : public Component, public IActivate {
    REFLECTED(RepairAccessVolume);

public:
    E_POOL_MESH PooledMesh = E_POOL_MESH::NONE;
    Ref<HealthWindowSettings> HealSettings;
    Ref<SceneObject> TargetCircle;

    /// The game stands still while the offer is open.
    void OpenMenu();

    bool IsActive() const override;
    void Activate() override;
    void Deactivate() override;

protected:
    void OnCreate() override;

private:
    Ref<ClipPlayer> AnimationComp;
    Ref<Interaction> InteractionComp;
};

} // namespace skerrow
