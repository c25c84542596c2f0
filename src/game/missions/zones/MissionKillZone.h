#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/core/camera/InGameCamera.h"
#include "game/services/audio/SoundIds.h"
#include "game/world/IDiscoverable.h"

namespace skerrow {

class BrinkoAIEntity;
class BrinkoEnemy_Guard;
class Ship;
class SphereCollider;

/// A lone guard on its post, which turns on the player who sails into the zone's sphere and calms down and heals
/// when the player leaves. The zone shows on the maps, has music and a camera of its own while the fight runs, and
/// goes once the guard has been sunk.
class MissionKillZone : public Component, public IDiscoverable {
    REFLECTED(MissionKillZone);

public:
    /// Set by the template.
    Ref<BrinkoEnemy_Guard> Entity;
    /// What the guard keeps to while calm.
    Ref<BrinkoAIEntity> GuardTarget;
    E_GAME_MUSIC CombatMusic = E_GAME_MUSIC::NONE;
    /// Once the guard is down, the zone goes as soon as it is off screen.
    bool AutoDestroy = true;
    E_CAMERA_OFFSET_TYPE CameraType = E_CAMERA_OFFSET_TYPE::EXPLORATION;
    Event<> OnAggroed;
    Event<> OnUnaggroed;
    Event<> OnDestroyed;
    RoutineHandle DistanceRoutine;
    Ref<SceneObject> TransComp;
    Ref<SphereCollider> TriggerComp;

    /// The guard's name, or "Enemy" once it is gone.
    std::string EnemyName() const;

    bool ShouldSave() const override { return true; }
    bool HasBeenDiscovered() const override { return IsDiscovered; }
    void SetHasBeenDiscovered(bool discovered) override { IsDiscovered = discovered; }
    Vec3 WorldPosition() const override;
    void Discover() override;

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void CalmGuard(bool healBack);
    void ReleaseGuard();
    Routine InsideCheck();
    bool PlayerIsInside(const Ship& ship) const;
    void LeaveFight();
    void OnGuardKilled();

    bool IsDiscovered = false;
    /// The camera and the music are this zone's to give back only while its fight holds them.
    bool HoldsCamera = false;
    bool HoldsMusic = false;
};

} // namespace skerrow
