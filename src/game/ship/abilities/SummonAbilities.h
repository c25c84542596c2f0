#pragma once

#include "game/ai/EntityEnums.h"
#include "game/ship/abilities/ActiveShipAbility.h"

namespace skerrow {

class BrinkoAIEntity;
class BrinkoFriend;
class ClipMachine;
class ClipPlayer;
class CycleTargets;
class IBrinkoAI;
class IDamageable;
class Item_BasicProjectile;
class Material;
class MeshRenderer;
class ParticleEmitter;
struct MaterialValues;
struct Touch;

/// Releases a swarm of bats that rides with the ship for a while and bites what its particles meet.
class ActiveShipAbility_Bats : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_Bats);

public:
    Ref<SceneObject> BatParticleToSpawn;
    Ref<SceneObject> BatSpawnTransform;
    float Lifetime = 13;
    /// The swarm alive now; a new firing replaces it.
    Ref<SceneObject> BatParticle;

    void DeactivateAbility() override { DismissLiveSwarm(); }

protected:
    Routine FireAbilityCallback() override;
    void OnUpdate() override;
    void ShipComponent_OnKill() override;

private:
    Routine DismissSwarm(Ref<SceneObject> swarm);
    /// The swarm's own timer stops with the ship's routines, and nothing else would call it back.
    void DismissLiveSwarm();
};

/// Stops the ship to build a friendly turret beside it. While the most turrets that may stand do, the ability waits.
class ActiveShipAbility_BuildTurret : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_BuildTurret);

public:
    /// Shown by the waiting time when the ship has no building place.
    static constexpr float DefaultBuildTime = 3;
    static constexpr float ActivationDelay = 0.5f;

    Ref<ClipPlayer> TurretSpawnAnimation;
    float BuildSpeed = 1;
    int MaxTowers = 2;
    float TowerLifetime = 30;
    Ref<ParticleEmitter> AbilityEffect;
    E_POOL_ENTITY EntityToSpawn = E_POOL_ENTITY::FRIENDLY_TOWER_SCRAPPER;
    std::vector<Ref<BrinkoFriend>> Towers;

    std::vector<AbilityStatInfo> GetStats() const override;
    bool WaitForAbilityCheck() const override;
    float BuildTime() const;

protected:
    void OnCreate() override;
    Routine FireAbilityCallback() override;

private:
    bool IsAtTowerLimit() const;
    void FreezeShip(bool frozen) const;
    Ref<BrinkoFriend> SpawnTower() const;
    void ActivateTower(Ref<BrinkoFriend> tower);
    void OnTowerKilled(ObjectId tower);
};

/// The shader values that a zombie's hull fades through.
struct MaterialProperties {
    std::string TextureID;
    std::string ColorID;
    std::string SaturationID;

    void SetupIDs();
};

/// The player picks an enemy ship, a shot flies at it, and on a hit it turns into a green-grey zombie that follows the
/// player until it sinks.
class ActiveShipAbility_CreateZombie : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_CreateZombie);

public:
    /// The longest the shot may fly before the ability gives up.
    static constexpr float LandingTimeout = 5;
    static constexpr float ControllerPickDelay = 0.5f;
    static constexpr float TouchListenDelay = 0.25f;

    Ref<Item_BasicProjectile> ProjectileToFire;
    Ref<SceneObject> CrosshairPrefab;
    Ref<Material> ZombieMatieral;
    Color ZombieColor{39 / 255.f, 54 / 255.f, 22 / 255.f, 1};
    float ZombieSaturation = 0;
    Ref<SceneObject> AnimatorToSpawn;
    float ParticleHeight = 1;
    float TimeToPossess = 3;
    float TimeToDeactivate = 3;
    MaterialProperties MatProps;
    Ref<ClipMachine> TargetAnimator;
    Ref<IBrinkoAI> PotentialZombie;
    Ref<SceneObject> Crosshair;

    std::vector<AbilityStatInfo> GetStats() const override;
    void DeactivateAbility() override;
    /// A living, targetable ship of one of the seven races, that is neither a guard nor the final boss.
    static bool IsValidTarget(const SceneObject& object);
    /// Whether it waits for the player to pick a ship.
    bool IsChoosing() const { return Choosing; }

protected:
    void OnFirstFrame() override;
    Routine FireAbilityCallback() override;
    void OnUpdate() override;
    void ShipComponent_OnKill() override;

private:
    /// Takes the aiming mark off the HUD and the controller's reticle off the sea, as a choice cut short leaves them.
    void PutAwayAim();
    Routine ChooseWithController();
    Routine ChooseByTouch();
    bool OnTouched(const Touch& touch);
    void OnProjectileLanded(IDamageable* target, Vec3 position);
    bool IsZombieAlive() const;
    Routine Possess();
    Routine Fade(Ref<MeshRenderer> renderer, std::shared_ptr<MaterialValues> block);
    void DestroyMarker();

    Ref<CycleTargets> Cycle;
    bool HasLanded = false;
    bool Choosing = false;
};

} // namespace skerrow
