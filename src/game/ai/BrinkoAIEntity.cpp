/*
 * Carries a unit through the fight until its object is destroyed. OnCreate copies the Initial
 * values into the running ones and caches components; Activate leads to Aggro, which switches on
 * scripts and colliders and raises Aggroed, and UnAggro or StandDown lowers it. Orders travel
 * through BehaviorInfo, which Recall, UpdateLayer and SetProcessing write. Movement and attacks
 * are assets that can be swapped, the old ones being uninitialized before the new ones are
 * initialized. Once Dead is set, Activate and Aggro do nothing.
 */
#include "game/ai/BrinkoAIEntity.h"

#include "engine/animation/ClipMachine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/ai/movement/AIBehavior_Movement.h"
#include "game/ai/parts/PartTurning.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/InGameHUD.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/DamageCondition.h"
#include "game/world/triggers/BrinkoOnBecameVisible.h"

namespace skerrow {
namespace {

/// How fast units drift on once the player is dead.
constexpr float VictoryDriftSpeed = 0.25f;

/// Whether the component is behaviour, rather than something that is seen, heard or bumped into.
bool IsScript(const Component& component) {
    const auto isAnyOf = [&](const auto&... types) { return (component.IsA(types) || ...); };
    return !isAnyOf(Body::StaticType(), Collider::StaticType(), Joint::StaticType(), Drawable::StaticType(),
                    ParticleEmitter::StaticType(), AudioSource::StaticType(), ClipPlayer::StaticType(),
                    ClipMachine::StaticType());
}

/// Calls `visit` with each component of the unit's own objects: a body borrowed from a pool and mounted on the unit,
/// a gun's spray or a beam, is not the unit's to switch on or off, and goes back to its pool as its user left it.
template <class T, class Visit>
void ForEachOwn(SceneObject& object, const Visit& visit) {
    for (T* component : object.GetAll<T>())
        visit(*component);
    // Only children are tested for PoolObject, so a unit that came from a pool itself is still
    // visited, while a pooled child is passed over with all that hangs below it.
    for (int i = 0; i < object.ChildCount(); ++i)
        if (SceneObject& child = object.Child(i); !child.Get<PoolObject>())
            ForEachOwn<T>(child, visit);
}

} // namespace

REFLECT(BrinkoAIEntity, Component,
        FIELDS(EntityName, IconName, BaseTargetType, EntitySize, EntityRace, EntityType, InitialHealth, InitialArmor,
               InitialShield, GodMode, CanShowHealthbar, DamageCol, GoldValue, WantedValue, XPValue, ScoreValue,
               RankValue, TargetQueryType, CustomSearchInterval, MovementBehavior, AttackBehaviors, WeaponTransforms,
               OnDeathVFX, OnDeathSplashVFX, OnDeathSFX, DeathVolume, OnSpecialHitSFX, DeathParticle,
               ShouldPlayCameraShake),
        OPERATIONS(Activate, Deactivate, Kill));

void BrinkoAIEntity::OnCreate() {
    MaxHealth = CurrentHealth = InitialHealth;
    CurrentShield = InitialShield;
    CurrentArmor = InitialArmor;
    Targetable = true;

    DamageConditionComponent = Self().Get<DamageCondition>();
    MotorComponent = Self().Get<BoatMotor>();
    LaunchTransformComponent = Self().Get<WeaponLaunchTransform>();
    RotateTowardsComponent = Self().Get<IHasRotationtoTarget>();
    // Kept because a push changes both drags, and RecoverFromImpulse needs the old values to put
    // back.
    StartingDrag = RigidbodyComponent()->Drag;
    StartingAngularDrag = RigidbodyComponent()->AngularDrag;

    for (ExcludeDamageable* part : Self().GetAllInChildren<ExcludeDamageable>())
        part->OnHitSFX = OnSpecialHitSFX;
    GameManager::OnPlayerKilled.Add(this, &BrinkoAIEntity::OnPlayerKilled);
}

void BrinkoAIEntity::OnFirstFrame() {
    GameManager::OnEndPlay.Add(this, &BrinkoAIEntity::OnEndPlay);
    OnStart();
}

void BrinkoAIEntity::OnStart() {
    if (BaseTargetType == E_TARGETABLE_TYPE::EVERYTHING || BaseTargetType == E_TARGETABLE_TYPE::SHIP)
        Self().SetPosition(Flat(Self().Position()));
    // Read after the ship is set down, so that Recall sends it to a point on the water.
    StartPos = Self().Position();
}

void BrinkoAIEntity::OnEnable() {
    if (SceneObject* effects = GetVFXTransform())
        effects->SetActive(true);
}

void BrinkoAIEntity::OnDisable() {
    if (SceneObject* effects = GetVFXTransform())
        effects->SetActive(false);
}

void BrinkoAIEntity::OnDestroy() {
    // Comes before the Dead test, because a killed unit has to return its particle as well.
    if (DeathParticle)
        Stash(DeathParticle);
    // Kill has already taken the healthbar away through UnAggro; the steps below are for a unit
    // removed alive.
    if (Dead)
        return;
    UnregisterHealthbar();
    if (GameManager::AI_MANAGER)
        GameManager::AI_MANAGER->Dismiss(*this);
}

void BrinkoAIEntity::Activate() {
    if (Dead)
        return;
    SetEnabled(true);
    // Towers are held in place as kinematic, ships and the rest are freed for physics, and
    // aircraft keep whatever setting they have.
    if (BaseTargetType != E_TARGETABLE_TYPE::AIRCRAFT)
        RigidbodyComponent()->IsKinematic = BaseTargetType == E_TARGETABLE_TYPE::TOWER;
    Aggro();
}

void BrinkoAIEntity::Deactivate() {
    if (BaseTargetType != E_TARGETABLE_TYPE::TOWER)
        return;
    SetEnabled(false);
    UnAggro();
}

void BrinkoAIEntity::Aggro() {
    if (Dead)
        return;
    // Comes before the Aggroed test, so a repeated call brings back a lost healthbar without
    // restarting the clip or broadcasting again.
    RegisterHealthbar();
    if (Aggroed)
        return;
    ToggleEntityComponents(true);
    ToggleColliders(true);
    Aggroed = Targetable = true;
    PlayAnimation("Move", false, 1, Playback::Loop);
    Self().Broadcast("OnAggroed");
}

void BrinkoAIEntity::UnAggro() {
    UnregisterHealthbar();
    Aggroed = false;
    Self().Broadcast("OnUnaggroed");
}

// Unlike UnAggro it broadcasts nothing, so listeners for OnUnaggroed are not told.
void BrinkoAIEntity::StandDown() {
    UnregisterHealthbar();
    Aggroed = false;
}

void BrinkoAIEntity::Recall() {
    BehaviorInfo->CanAttack = false;
    Targetable = false;
    BehaviorInfo->StartPos = StartPos;
    BehaviorInfo->OverrideMove = true;
    OnBehaviorChanged();
}

void BrinkoAIEntity::UpdateLayer(int layer) {
    Self().SetLayerOfTree(layer);
    // A crew that has just mutinied would otherwise fire once more at the ship it now sails with.
    BehaviorInfo->TargetAttack = nullptr;
    BehaviorInfo->TargetHeal = nullptr;
}

void BrinkoAIEntity::RegisterHealthbar() {
    if (ShouldShowHealthbar())
        InGameHUD::RegisterHealthbar(this);
}

void BrinkoAIEntity::UnregisterHealthbar() {
    InGameHUD::UnregisterHealthbar(InstanceID());
}

void BrinkoAIEntity::OnEndPlay() {
    StopAllRoutines();
    ToggleEntityComponents(false);
}

void BrinkoAIEntity::OnPlayerKilled() {
    BoatMotor* motor = Self().GetInChildren<BoatMotor>();
    if (!motor)
        return;
    motor->MaxSpeed /= 2;
    if (Body* body = motor->Self().GetInChildren<Body>())
        body->Velocity = Self().Forward() * VictoryDriftSpeed;
}

// BrinkoOnBecameVisible is left running, since a unit whose scripts are off must still notice when
// it is first seen; otherwise ToggleShadows could not lift its GodMode.
void BrinkoAIEntity::ToggleEntityComponents(bool enabled) {
    ForEachOwn<Component>(Self(), [&](Component& component) {
        if (IsScript(component) && !As<BrinkoOnBecameVisible>(&component))
            component.SetEnabled(enabled);
    });
}

void BrinkoAIEntity::ToggleColliders(bool enabled) {
    ForEachOwn<Collider>(Self(), [&](Collider& collider) { collider.SetEnabled(enabled); });
}

void BrinkoAIEntity::ToggleShadows() {
    const SceneObject* model = ChildAt(ModelChild);
    const std::vector<Ref<MeshRenderer>> meshes =
        model ? model->GetAllInChildren<MeshRenderer>() : std::vector<Ref<MeshRenderer>>{};
    // Nothing of it can ever be seen, so waiting to be seen would leave it unhurtable for good.
    if (meshes.empty()) {
        GodMode = false;
        return;
    }
    for (MeshRenderer* mesh : meshes)
        mesh->CastShadows = false;
    // The first mesh stands for the whole model: when it comes into view, all the meshes get their
    // shadows back. The list is captured by value to outlive this call, and each mesh is tested
    // because it may be gone by then.
    meshes.front()->Self().Add<BrinkoOnBecameVisible>().OnVisible.Add(this, [this, meshes] {
        GodMode = false;
        for (MeshRenderer* mesh : meshes)
            if (mesh)
                mesh->CastShadows = true;
    });
}

void BrinkoAIEntity::SetNewMovementBehavior(AIBehavior_Movement* behavior) {
    if (!behavior || !MovementBehavior || behavior == MovementBehavior.Get())
        return;
    // Saved on the first change only. Going from A to B to C leaves A here, so a reset skips B.
    if (!OwnMovementBehavior)
        OwnMovementBehavior = MovementBehavior;
    MovementBehavior->Uninitialize(*this);
    MovementBehavior = behavior;
    behavior->Initialize(*this);
}

void BrinkoAIEntity::ResetMovementBehavior() {
    if (AIBehavior_Movement* own = std::exchange(OwnMovementBehavior, nullptr).Get())
        SetNewMovementBehavior(own);
    // SetNewMovementBehavior finds the slot empty and saves the movement being replaced. With own
    // A and current B, it would keep B as the unit's own; clearing it lets the next change save A.
    OwnMovementBehavior = nullptr;
}

void BrinkoAIEntity::SetNewAttackBehavior(AIBehavior_Attack* behavior) {
    SetNewAttackBehaviors({behavior});
}

void BrinkoAIEntity::SetNewAttackBehaviors(AttackList behaviors) {
    // Nulls go first, so that a list of nothing but nulls, or a null passed to
    // SetNewAttackBehavior, does not disarm the unit.
    std::erase_if(behaviors, [](AIBehavior_Attack* behavior) { return !behavior; });
    if (behaviors.empty())
        return;
    // The parameter is a copy, so this clear cannot empty it even when the caller passed the
    // unit's own list. Looping over the copy also lets Initialize change AttackBehaviors without
    // breaking the loop.
    ClearAttackBehaviors();
    AttackBehaviors = behaviors;
    for (AIBehavior_Attack* behavior : behaviors)
        behavior->Initialize(*this);
}

void BrinkoAIEntity::ClearAttackBehaviors() {
    for (AIBehavior_Attack* behavior : AttackBehaviors)
        if (behavior)
            behavior->Uninitialize(*this);
    AttackBehaviors.clear();
}

void BrinkoAIEntity::OnProcessAttack(int index, IDamageable* target) {
    if (RotateTowardsComponent && target && target->Health() > 0)
        RotateTowardsComponent->ProcessAttack(index, target);
}

void BrinkoAIEntity::SetProcessing(bool processing) {
    // Keeps ResumeAllProcesses from letting a wreck fire or move again.
    if (CurrentHealth < 1)
        return;
    BehaviorInfo->CanAttack = processing;
    if (BehaviorInfo->MotorComponent)
        BehaviorInfo->MotorComponent->ShouldProcessMove = processing;
}

} // namespace skerrow
