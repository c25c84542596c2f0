/*
 * Collects the units a turning trigger touches during one sweep. Enabling restarts the tween, each
 * contact adds a unit to the list and marks it, and the tween's end stashes the sweep. The list
 * outlives the stashing for a short while, so users must read or copy it before the delayed
 * clearing.
 */
#include "game/weapons/RegisterEntityOnTouch.h"

#include "engine/animation/Tweens.h"
#include "engine/base/Lists.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

namespace {

/// How long the users have to read what the sweep found.
constexpr float ReadingTime = 0.25f;

} // namespace

REFLECT(RegisterEntityOnTouch, Component, FIELDS(SelectedEntityVFX, SelectedEntitySFX, TweenRotationComp),
        OPERATIONS(OnOwnerKilled));

void RegisterEntityOnTouch::OnCreate() {
    if (!TweenRotationComp)
        TweenRotationComp = Self().GetInChildren<RotationTween>(Inactive::Include);
    // Bound once at creation, while each enabling restarts the tween, so a reused sweep reports
    // its end without binding again.
    if (TweenRotationComp)
        TweenRotationComp->OnFinished.Add(this, &RegisterEntityOnTouch::OnSweepFinished);
}

void RegisterEntityOnTouch::OnEnable() {
    if (TweenRotationComp)
        TweenRotationComp->Restart();
}

void RegisterEntityOnTouch::OnDisable() {
    Self().SetLocalScale(Vec3(1));
}

void RegisterEntityOnTouch::OnSweepFinished() {
    // Entities is left alone by OnDisable, which is what keeps it readable after this call.
    Stash(this);
    InvokePauseable(this, &RegisterEntityOnTouch::ClearEntities, ReadingTime);
}

void RegisterEntityOnTouch::OnOwnerKilled() {
    // The wreck switches off what hangs on it; the sweep is let go and switched on again to finish its turn.
    Self().SetParent(nullptr);
    SetEnabled(true);
    if (TweenRotationComp)
        TweenRotationComp->SetEnabled(true);
}

void RegisterEntityOnTouch::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger)
        return;
    const Ref<IDamageable> target = GetDamageable(other.Self());
    // Health is tested at the touch alone, so a listed unit may be dead by the time the list is
    // read. The last test keeps a hull with several colliders from being listed and marked twice.
    if (!target || target->Health() <= 0 || !IsValidHitTarget(Self(), target.Get()) || Contains(Entities, target))
        return;
    Entities.push_back(target);
    PlaySoundEffect(SelectedEntitySFX);
    Mark(*target);
}

void RegisterEntityOnTouch::Mark(const IDamageable& target) const {
    const Ref<CapsuleCollider> hull = target.GetDamageCollider();
    // A unit without a damage collider gets no mark, but it is already in the list.
    if (!hull || !BrinkoObjectManager::Instance)
        return;
    const Ref<ParticleEmitter> mark = BrinkoObjectManager::Instance->GetVFX(SelectedEntityVFX);
    if (!mark)
        return;
    // Hung on the hull, the mark moves with it. Its transform is reset after that, so it sits at
    // the hull and not where its last use left it.
    mark->Self().SetParent(&hull->Self());
    ResetTransform(mark->Self(), true);
    mark->Self().SetActive(true);
    mark->Play();
}

} // namespace skerrow
