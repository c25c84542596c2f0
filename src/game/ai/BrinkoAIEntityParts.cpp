/*
 * Looks up the parts of a unit on first use, keeps them in members, and plays its clips and the
 * effects that follow it. The getters for the body, damage capsule and trigger repeat their search
 * while nothing has been found, and callers must expect an empty result. FollowEffects records the
 * effects that the unit still has to give back: PlayHitParticleCallback adds an entry, and whoever
 * takes it out stashes the effect.
 */
#include "game/ai/BrinkoAIEntity.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"

namespace skerrow {
namespace {

// Inactive children count too, while trigger capsules are passed over. A null root gives an empty
// result, so the outcome of ChildAt can be passed in unchecked.
Ref<CapsuleCollider> FindSolidCapsule(const SceneObject* root) {
    if (root)
        for (CapsuleCollider* capsule : root->GetAllInChildren<CapsuleCollider>(Inactive::Include))
            if (!capsule->IsTrigger)
                return capsule;
    return nullptr;
}

} // namespace

Ref<SceneObject> BrinkoAIEntity::ChildAt(ChildIndex index) const {
    return index < Self().ChildCount() ? &Self().Child(index) : nullptr;
}

Ref<Body> BrinkoAIEntity::RigidbodyComponent() const {
    if (!Hull)
        Hull = Self().Get<Body>();
    return Hull;
}

// The colliders child is searched first, then, with an error logged, the whole unit. A capsule
// from the second search is kept as well, so the error does not repeat for that unit.
Ref<CapsuleCollider> BrinkoAIEntity::GetDamageCollider() const {
    if (!DamageCol)
        DamageCol = FindSolidCapsule(ChildAt(CollidersChild));
    if (!DamageCol) {
        Log::Error("{} No collider found {}", ClassName(), Self().Name);
        DamageCol = FindSolidCapsule(&Self());
    }
    return DamageCol;
}

Vec3 BrinkoAIEntity::GetDamageTargetPosition() const {
    const CapsuleCollider* capsule = GetDamageCollider();
    return (capsule ? capsule->Self() : Self()).Position();
}

Ref<SphereCollider> BrinkoAIEntity::GetTargetAllocationTrigger() const {
    // The loop has no early exit, so of several trigger spheres the last one found is kept.
    if (!TargetAllocationTrigger)
        for (SphereCollider* sphere : Self().GetAllInChildren<SphereCollider>(Inactive::Include))
            if (sphere->IsTrigger)
                TargetAllocationTrigger = sphere;
    return TargetAllocationTrigger;
}

Ref<SceneObject> BrinkoAIEntity::GetWeaponTransformAtIndex(int index) const {
    // An index outside the list and an empty entry are treated alike: the object of the damage
    // capsule stands in.
    if (IsValidIndex(WeaponTransforms, index) && WeaponTransforms[index])
        return WeaponTransforms[index];
    const CapsuleCollider* capsule = GetDamageCollider();
    return capsule ? &capsule->Self() : nullptr;
}

Ref<SceneObject> BrinkoAIEntity::GetLaunchTransform() const {
    return LaunchTransformComponent ? LaunchTransformComponent->GetRandomTransform() : nullptr;
}

Ref<ClipPlayer> BrinkoAIEntity::GetAnimationComponent() const {
    // The clip player is expected on the first child of the model child, not on the model child
    // itself.
    const SceneObject* model = ChildAt(ModelChild);
    return model && model->ChildCount() > 0 ? model->Child(0).Get<ClipPlayer>() : nullptr;
}

bool BrinkoAIEntity::PlayAnimation(std::string_view basicAnimName, bool destroyOnFinish, float speed, Playback wrap) {
    ClipPlayer* player = GetAnimationComponent();
    return player && AnimationExtensions::PlayAnimation(*player, basicAnimName, destroyOnFinish, speed, wrap);
}

void BrinkoAIEntity::PlayFollowVFX(E_POOL_VFX vfx, Vec3 position, Quat rotation, bool worldSpace) {
    // A wreck's effects anchor is switched off, so an effect there would never end.
    if (vfx != E_POOL_VFX::NONE && !Dead)
        StartRoutine(PlayHitParticleCallback(vfx, position, rotation, worldSpace));
}

Routine BrinkoAIEntity::PlayHitParticleCallback(E_POOL_VFX vfx, Vec3 position, Quat rotation, bool worldSpace) {
    const Ref<ParticleEmitter> effect =
        BrinkoObjectManager::Instance->PlayFollowingVFX(vfx, GetVFXTransform().Get(), position, rotation, worldSpace);
    if (!effect)
        co_return;
    // The entry marks the effect as this unit's own. Once ReturnFollowEffects has taken it out,
    // the effect is no longer this routine's to stop or stash.
    FollowEffects.push_back(effect);

    const auto isStillOurs = [&] { return effect && Contains(FollowEffects, effect); };
    // With a duration of 2 and a longest particle life of 3 the wait is 3 seconds.
    co_await Seconds(std::max(effect->Lifetime.Max, effect->Duration));
    if (isStillOurs())
        effect->Stop();
    co_await Until([&] { return !isStillOurs() || !effect->IsPlaying(); });
    // Stashing depends on having removed the entry, so an effect that was returned during the wait
    // is not stashed twice.
    if (RemoveFirst(FollowEffects, effect))
        Stash(effect);
}

void BrinkoAIEntity::ReturnFollowEffects() {
    // The list is emptied before the first stash, so that routines still waiting find no entry and
    // end.
    for (const Ref<ParticleEmitter>& effect : std::exchange(FollowEffects, {}))
        Stash(effect);
}

REFLECT(WeaponLaunchTransform, Component, FIELDS(LaunchTransforms));

Ref<SceneObject> WeaponLaunchTransform::GetRandomTransform() const {
    if (!LaunchTransforms.empty())
        return GetRandom(LaunchTransforms);
    Log::Error("{} {} has 0 launch transforms!", ClassName(), Self().Name);
    return nullptr;
}

Ref<IBrinkoAI> BrinkoObjectExtensions::GetBrinkoAI(const SceneObject& object) {
    return TryGetComponentInChildOrParent<IBrinkoAI>(&object);
}

Ref<BrinkoAIEntity> BrinkoObjectExtensions::GetBrinkoEntity(const SceneObject& object) {
    return TryGetComponentInChildOrParent<BrinkoAIEntity>(&object);
}

} // namespace skerrow
