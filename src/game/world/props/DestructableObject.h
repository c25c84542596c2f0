#pragma once

#include "engine/assets/Asset.h"
#include "game/core/data/TimedActions.h"
#include "game/services/audio/SoundIds.h"
#include "game/world/props/IDestructable.h"
#include "game/world/volumes/IActivate.h"

namespace skerrow {

class Body;
class ClipPlayer;
class IDamageable;
class WakeController;

/// A dock, boat or buoy afloat. It sleeps until the ship comes near, and then shows its pooled model and wake. A ship
/// at least its size breaks it by ramming, and weapons break it with Kill; then it tells the game manager, which
/// pays for it, sinks and goes.
class DestructableObject : public Component, public IDestructable, public IActivate {
    REFLECTED(DestructableObject);

public:
    /// Its name in a DestructableInformation.
    std::string DestructableName;
    /// A ram breaks it only when set.
    bool CanBeDestroyed = true;
    /// Kinematic while it sleeps.
    Ref<Body> RigidbodyComponent;
    /// The parent of the wake.
    Ref<SceneObject> VFXParent;
    E_POOL_MESH PooledMesh = E_POOL_MESH::NONE;
    E_POOL_WAKE WakeVFX = E_POOL_WAKE::NONE;
    Vec3 WakePosition{0};
    E_DYNAMIC_ENT_TYPE DestructableType = E_DYNAMIC_ENT_TYPE::ALL;
    /// Ships smaller than this cannot break it by ramming.
    E_ENTITY_SIZE DestructableSize = E_ENTITY_SIZE::SMALL;
    E_POOL_VFX KillVFX = E_POOL_VFX::DOCK_DEATH;
    E_GAME_SFX KillSFX = E_GAME_SFX::DOCK_HIT;
    /// What a ship that rams it takes.
    int DamageOnHit = 10;
    /// Seconds from a ram to the break.
    float DestroyDelay = 0.5f;
    float WantedValue = 0.2f;
    E_COLLECTABLE_ITEM CollectableToSpawn = E_COLLECTABLE_ITEM::NONE;
    int NumGoodsToSpawn = 0;
    int GoodsValue = 0;
    int XPValue = 10;
    int PointsValue = 10;
    Event<> OnKill;

    /// Set by a ram and by Kill: side missions pick props not yet hit.
    bool DidHit = false;
    /// Set by a ram of the player's ship.
    bool GiveRewards = false;
    /// The pooled model while it is awake.
    Ref<ClipPlayer> AnimationComponent;
    Ref<WakeController> WakeControllerComponent;
    Ref<SceneObject> MeshChildTransform;
    /// The removal, once it is broken.
    TimedAction DestroyEvent;

    E_POOL_MESH GetPooledMesh() const { return PooledMesh; }

    // IActivate: awake while it holds its model.
    bool IsActive() const override;
    void Activate() override;
    void Deactivate() override;

    // IDestructable.
    E_DYNAMIC_ENT_TYPE GetDestructableType() const override { return DestructableType; }
    E_ENTITY_SIZE GetDestructableSize() const override { return DestructableSize; }
    E_COLLECTABLE_ITEM GetCollectableToSpawn() const override { return CollectableToSpawn; }
    int GetNumGoodsToSpawn() const override { return NumGoodsToSpawn; }
    int GetGoodsValue() const override { return GoodsValue; }
    int GetXPValue() const override { return XPValue; }
    int GetPointsValue() const override { return PointsValue; }
    float GetWantedValue() const override { return WantedValue; }
    SceneObject& GetTransform() const override;
    void Kill() override;

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnCreate() override;

private:
    void SpawnMesh();
    void SpawnWake();
    void StashMesh();
    void StashWake();
    void SetPhysicsBySize();
    Routine Rammed(Ref<IDamageable> hitter);
    void Remove();

    Ref<SceneObject> TransComop;
    RoutineHandle HitRoutine;
};

/// The props of one kind of group, from which an island's placeholders are filled.
class DestructableInformation : public Asset {
    REFLECTED(DestructableInformation);

public:
    /// The chance that a placeholder is left empty.
    float DeletionChance = 0.25f;
    bool IncludeBuoys = false;
    /// The chance to choose among buoys only.
    float SpawnBuoyChance = 0.15f;
    std::vector<Ref<DestructableObject>> Destructables;

    Ref<DestructableObject> GetDestructable(std::string_view name) const;
    Ref<SceneObject> GetRandomDestructable() const;
    /// Gives each single placeholder of the group a random prop, or none.
    void GenerateNewDestructables(SceneObject& group, E_ENTITY_SIZE size) const;
};

inline namespace BrinkoObjectExtensions {

// On the object, below it or above it.
Ref<IDestructable> GetDestructable(const SceneObject& object);
Ref<DestructableObject> GetDestructableObject(const SceneObject& object);

} // namespace BrinkoObjectExtensions
} // namespace skerrow
