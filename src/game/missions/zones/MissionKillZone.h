#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/data/Ranges.h"
#include "game/services/audio/SoundIds.h"
#include "game/world/IDiscoverable.h"

namespace skerrow {

class BrinkoAIEntity;
class BrinkoEnemy_Guard;
class DestructableObject;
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

/// A band of guards that march a decoy to a final target. The first sight of them plays a cry and may show a
/// message; from then on they fight the player who comes within the zone, with boss music, and guard and heal again
/// once the player is well away. Story chapters give the zone its target and its message, and tear it down.
class MissionKillZone_Advanced : public Component {
    REFLECTED(MissionKillZone_Advanced);

public:
    /// How far out of the zone the player must be for the guards to calm down.
    static constexpr float OuterRadiusFactor = 1.5f;

    /// Seconds between two moves of the decoy.
    FloatRange AttackTimer{5, 10};
    AudioClip SightingClip;
    /// Where the decoy is put.
    Ref<SceneObject> FinalTarget;
    /// The decoy that the guards guard.
    Ref<BrinkoAIEntity> FollowTarget;
    /// Shown when the zone first comes on screen.
    std::string SightingText;
    bool HasShownMessage = false;
    bool IsPlayerInRange = false;
    Ref<SceneObject> TransComp;
    Ref<SphereCollider> TriggerComp;
    std::vector<Ref<BrinkoEnemy_Guard>> Entities;
    std::vector<Ref<DestructableObject>> Destructables;

    /// Every guard still afloat; false for a zone without guards.
    bool AllEntitiesValid() const;
    /// Whether any guard is still afloat: the band fights on, guarding out of range and fighting in it, until the
    /// last is sunk.
    bool AnyEntityAfloat() const;
    /// Sinks every guard and lets the zone go once it is well off screen.
    void Destroy();

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Routine MoveDecoy();
    Routine CheckRange();
    Routine WatchForSighting();
    void InRange();
    void OutOfRange();
    void EndSighting();
    void PlayZoneMusic();
    void ResumeMusic();
    void ReleaseBossFlag();
    void TryPlayLocaleBGM();

    /// The boss flag and the music are this zone's to give back only when it took them.
    bool HoldsBossFlag = false;
    bool HoldsMusic = false;
};

} // namespace skerrow
