/*
 * Runs a breakable prop from waking to removal, and picks the props that fill a group's
 * placeholders. Activate takes a model and a wake from the pools, and Deactivate lets them go. A
 * ram passes from OnCollisionEnter to the Rammed routine, which damages the hitter, waits and
 * calls Kill; Kill can also be called directly. Kill raises its events while the prop still
 * stands, then schedules Remove for when the death clip has run. DidHit shuts out further
 * contacts, and DestroyEvent further kills.
 */
#include "game/world/props/DestructableObject.h"

#include "engine/animation/SplineMover.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/effects/Wakes.h"
#include "game/world/chunks/Placeholders.h"

namespace skerrow {
namespace {

constexpr float FastRamSpeed = 2.5f;
constexpr float KillVFXHeight = 0.02f;
/// How long a prop that broke without its model stays.
constexpr float RemovalWithoutMesh = 5;

struct SizePhysics {
    float Mass;
    float Drag;
};

SizePhysics PhysicsFor(E_ENTITY_SIZE size) {
    switch (size) {
    case E_ENTITY_SIZE::SMALL: return {0.9f, 10};
    case E_ENTITY_SIZE::MEDIUM: return {1.5f, 15};
    case E_ENTITY_SIZE::LARGE: return {2, 20};
    default: return {0, 0};
    }
}

} // namespace

REFLECT(DestructableObject, Component,
        FIELDS(DestructableName, CanBeDestroyed, RigidbodyComponent, VFXParent, PooledMesh, WakeVFX, WakePosition,
               DestructableType, DestructableSize, KillVFX, KillSFX, DamageOnHit, DestroyDelay, WantedValue,
               CollectableToSpawn, NumGoodsToSpawn, GoodsValue, XPValue, PointsValue, OnKill, ShouldSpawnWake),
        OPERATIONS(Kill, Activate, Deactivate));
REFLECT(DestructableInformation, Asset, FIELDS(DeletionChance, IncludeBuoys, SpawnBuoyChance, Destructables));

void DestructableObject::OnCreate() {
    TransComop = &Self();
}

SceneObject& DestructableObject::GetTransform() const {
    return TransComop ? *TransComop : Self();
}

// Waking and sleeping.

bool DestructableObject::IsActive() const {
    // Active means holding a pooled model, so a prop whose PooledMesh is NONE reads as inactive
    // even after Activate.
    return static_cast<bool>(AnimationComponent);
}

void DestructableObject::Activate() {
    SetEnabled(true);
    if (RigidbodyComponent)
        RigidbodyComponent->IsKinematic = false;
    SpawnMesh();
    SpawnWake();
}

void DestructableObject::Deactivate() {
    SetEnabled(false);
    StashMesh();
    StashWake();
}

void DestructableObject::SpawnMesh() {
    // A model already held is kept, so calling Activate twice does not take a second one from the
    // pool.
    if (AnimationComponent || PooledMesh == E_POOL_MESH::NONE || !BrinkoObjectManager::Instance)
        return;
    AnimationComponent = BrinkoObjectManager::Instance->GetMesh<ClipPlayer>(PooledMesh);
    if (!AnimationComponent)
        return;
    if (!MeshChildTransform && Self().ChildCount() > 0)
        MeshChildTransform = &Self().Child(0);
    SceneObject& mesh = AnimationComponent->Self();
    mesh.SetParent(MeshChildTransform ? MeshChildTransform.Get() : &Self(), Keep::LocalPose);
    mesh.SetLocalPosition(Vec3(0));
    mesh.SetLayerOfTree(Self().Layer());
    // Turned off before the model is activated, so that waking it does not start a clip of its own
    // ahead of the idle loop below.
    AnimationComponent->PlayOnActivate = false;
    mesh.SetActive(true);
    ResetAnimation(*AnimationComponent);
    PlayAnimation(*AnimationComponent, "idle", false, 1, Playback::Loop);
    // The model was parented with its local pose kept, so the turn and scale it had before are
    // cleared here.
    mesh.SetLocalRotation({});
    mesh.SetLocalScale(Vec3(1));
}

void DestructableObject::SpawnWake() {
    // Docks and buoys get no wake, even when a WakeVFX is set for them.
    if (!ShouldSpawnWake || WakeControllerComponent || WakeVFX == E_POOL_WAKE::NONE ||
        DestructableType == E_DYNAMIC_ENT_TYPE::DOCK || DestructableType == E_DYNAMIC_ENT_TYPE::BUOY ||
        !BrinkoObjectManager::Instance)
        return;
    WakeControllerComponent = BrinkoObjectManager::Instance->GetWake<WakeController>(WakeVFX);
    if (!WakeControllerComponent)
        return;
    SceneObject& wake = WakeControllerComponent->Self();
    wake.SetParent(VFXParent ? VFXParent.Get() : &Self(), Keep::LocalPose);
    wake.SetLocalPosition(WakePosition);
    wake.SetLocalRotation({});
    WakeControllerComponent->PlayParticle(VelocitySource::Transform);
    wake.SetLayerOfTree(Self().Layer());
    wake.SetActive(true);
}

void DestructableObject::StashMesh() {
    // The field is emptied as the model is handed over, so IsActive turns false and a later
    // Activate can take a new model.
    StashOrDestroy(std::exchange(AnimationComponent, nullptr));
}

void DestructableObject::StashWake() {
    StashOrDestroy(std::exchange(WakeControllerComponent, nullptr));
}

// Breaking.

void DestructableObject::OnCollisionEnter(const Collision& collision) {
    if (!CanBeDestroyed || DidHit)
        return;
    const Ref<IDamageable> hitter = GetDamageable(collision.Other.Self());
    if (!hitter || !hitter->RigidbodyComponent())
        return;
    // An equal size is enough to break the prop. A smaller hitter leaves DidHit unset, so a larger
    // one can still break it later.
    if (ToInt(hitter->GetEntitySize()) < ToInt(DestructableSize))
        return;

    DidHit = true;
    // Kill passes this on with its event, so it has to be settled before the routine starts.
    GiveRewards = hitter->Layer() == LAYER_PLAYER;
    SetPhysicsBySize();
    const Body& hitterBody = *hitter->RigidbodyComponent();
    // This must follow SetPhysicsBySize, which would overwrite both drags. A LARGE prop rammed at
    // speed 2.5 or more slides with drag 10 instead of 20, turns with angular drag 2.5 instead of
    // 20, and breaks without its usual delay.
    if (Length(hitterBody.Velocity) >= FastRamSpeed && RigidbodyComponent) {
        RigidbodyComponent->Drag = 10;
        RigidbodyComponent->AngularDrag = 2.5f;
        DestroyDelay = 0;
    }
    // A prop still led along its path would not be free to move as the ram pushes it.
    if (auto* path = Self().Get<SplineMover>())
        path->Stop();
    if (!HitRoutine)
        HitRoutine = StartRoutine(Rammed(hitter));
}

void DestructableObject::SetPhysicsBySize() {
    if (!RigidbodyComponent)
        return;
    Body& body = *RigidbodyComponent;
    body.IsKinematic = false;
    body.Frozen.Y = true;
    body.Frozen.Pitch = true;
    const SizePhysics physics = PhysicsFor(DestructableSize);
    body.Mass = physics.Mass;
    body.Drag = physics.Drag;
    body.AngularDrag = physics.Drag;
}

Routine DestructableObject::Rammed(Ref<IDamageable> hitter) {
    hitter->Hit(DamageOnHit, true, true, hitter->Layer() == LAYER_PLAYER);
    // The hitter is tested again because the hit it has just taken may have been its end.
    if (hitter && RigidbodyComponent) {
        const Body& hitterBody = *hitter->RigidbodyComponent();
        // The spin is about the hitter's right-hand axis and grows with its speed and mass: speed
        // 3 and mass 2 give 6.
        RigidbodyComponent->AngularVelocity = hitterBody.Self().Right() * Length(hitterBody.Velocity) * hitterBody.Mass;
    }
    co_await Seconds(DestroyDelay);
    Kill();
}

void DestructableObject::Kill() {
    // Set here as well for kills that come without a ram, so that contacts during the death clip
    // are ignored.
    DidHit = true;
    if (DestroyEvent)
        return;
    const Vec3 at = Self().Position();
    if (BrinkoObjectManager::Instance)
        BrinkoObjectManager::Instance->PlayVFX(KillVFX, {at.x, KillVFXHeight, at.z});
    PlaySoundEffect(KillSFX);
    GameManager::OnDestructableDestroyed.Raise(*this, GiveRewards);
    OnKill.Raise();
    // The wake goes at once, but the model is kept until Remove because the death clip still has
    // to play on it.
    StashWake();

    // Three cases: without a model the prop stays for RemovalWithoutMesh, with a death clip for
    // that clip's length, and with a model but no such clip it goes with no delay.
    float delay = RemovalWithoutMesh;
    if (AnimationComponent) {
        delay = 0;
        if (const AnimationClip* death = AnimationComponent->GetClips().Containing("death")) {
            AnimationComponent->Play(*death, 1, Playback::Once);
            delay = death->Length;
        } else {
            Log::Error("{}.{} has no death animation!", ClassName(), Self().Name);
        }
    }
    DestroyEvent = InvokePauseable(this, &DestructableObject::Remove, delay);
}

void DestructableObject::Remove() {
    // The model is a child of this object, so it has to be stashed first or it would be destroyed
    // along with the prop.
    StashMesh();
    Destroy(&Self());
}

// The props of a group.

Ref<DestructableObject> DestructableInformation::GetDestructable(std::string_view name) const {
    for (const Ref<DestructableObject>& prop : Destructables)
        if (prop && EqualsIgnoringCase(prop->DestructableName, name))
            return prop;
    Log::Error("Couldn't find Destructable object with name {}", name);
    return nullptr;
}

Ref<SceneObject> DestructableInformation::GetRandomDestructable() const {
    if (Destructables.empty())
        return nullptr;
    // This roll only adds to the odds of a buoy, since the general draw below can pick one too.
    // With a chance of 0.3 and 2 buoys among 10 props, a buoy comes up 0.3 + 0.7 * 0.2 = 0.44 of
    // the time. If the list holds no buoy, the general draw decides.
    if (IncludeBuoys && Random.Value() < SpawnBuoyChance) {
        std::vector<Ref<DestructableObject>> buoys;
        for (const Ref<DestructableObject>& prop : Destructables)
            if (prop && prop->DestructableType == E_DYNAMIC_ENT_TYPE::BUOY)
                buoys.push_back(prop);
        if (!buoys.empty())
            return &buoys[Random.Int(0, static_cast<int>(buoys.size()))]->Self();
    }
    const Ref<DestructableObject>& prop = Destructables[Random.Int(0, static_cast<int>(Destructables.size()))];
    // An empty entry in the list can be drawn, and then leaves the placeholder without a template.
    return prop ? &prop->Self() : nullptr;
}

void DestructableInformation::GenerateNewDestructables(SceneObject& group, E_ENTITY_SIZE size) const {
    for (SceneObject* child : group.Children()) {
        auto* placeholder = child->Get<Dummy_Single>();
        if (!placeholder)
            continue;
        if (Random.Value() < DeletionChance) {
            // The placeholder itself stays in the group, so a later call can fill it again.
            placeholder->DynamicTemplate = nullptr;
            continue;
        }
        placeholder->DynamicTemplate = GetRandomDestructable();
        // Small props may face any way, while medium and large ones keep their line and are at
        // most turned end for end. For other sizes the child keeps the rotation it has.
        if (size == E_ENTITY_SIZE::SMALL)
            child->SetLocalEuler({0, Random.Float(0, 360), 0});
        else if (size == E_ENTITY_SIZE::MEDIUM || size == E_ENTITY_SIZE::LARGE)
            child->SetLocalEuler({0, Random.Value() > 0.5f ? 180.0f : 0.0f, 0});
    }
}

// Being inline, the namespace need not be named by callers within skerrow.
inline namespace BrinkoObjectExtensions {

Ref<IDestructable> GetDestructable(const SceneObject& object) {
    return TryGetComponentInChildOrParent<IDestructable>(&object);
}

Ref<DestructableObject> GetDestructableObject(const SceneObject& object) {
    return TryGetComponentInChildOrParent<DestructableObject>(&object);
}

} // namespace BrinkoObjectExtensions
} // namespace skerrow
