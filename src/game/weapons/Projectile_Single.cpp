/*
 * Flies a bullet from launch to its end on a hull, a destructable or the sea. Enabling arms the
 * collider, contacts go through OnTriggerEnter, and each update tests whether the bullet has sunk.
 * Disabling wipes what belongs to one flight, so the same object can be sent off again.
 */
#include "game/weapons/Projectile_Single.h"

#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/Combat.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

namespace {

constexpr float SunkHeight = -0.015f;
constexpr float SplashHeight = 0.05f;
constexpr float SplashVolume = 3;

} // namespace

REFLECT(Projectile_Single, Projectile_Dumb, FIELDS(HitMultipleTarget, ColliderComponent));

// The second launch sound overlaps the first, for a sharper crack.
void Projectile_Single::OnEnable() {
    Projectile_Dumb::OnEnable();
    if (!ColliderComponent)
        ColliderComponent = Self().Get<Collider>();
    // A single-target hit switches the collider off, so a reused bullet would meet nothing if it
    // were not switched on here.
    if (ColliderComponent)
        ColliderComponent->SetEnabled(true);
    BrinkoAudioManager::SFXManager->PlaySFX(OnLaunchSFX);
}

void Projectile_Single::OnDisable() {
    Projectile_Dumb::OnDisable();
    HitMultipleTarget = false;
    // Without this a hull struck in one flight would be passed over in the next.
    HitEnts.clear();
}

void Projectile_Single::OnTriggerEnter(Collider& other) {
    const Ref<IDamageable> target = other.IsTrigger ? nullptr : GetDamageable(other);
    if (target && IsValidHitTarget(Self(), target.Get())) {
        if (!Contains(HitEnts, target->InstanceID())) {
            // Noted by id before the damage, so a hull with several colliders is hurt once.
            HitEnts.push_back(target->InstanceID());
            BrinkoStatics::ApplyDamage(target.Get(), HitInfo);
            ApplyStatusEffects(target.Get());
            BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
            target->PlayFollowVFX(OnHitVFX, Self().Position(), Self().Rotation());
            // A bullet that strikes several hulls flies on and keeps its trail.
            if (!HitMultipleTarget)
                HandOverTrail(*target);
            ThrowHitEvent(target.Get());
        }
        if (!HitMultipleTarget) {
            if (ColliderComponent)
                ColliderComponent->SetEnabled(false);
            Projectile::DoDestroy();
        }
    } else if (other.Self().Layer() == LAYER_DESTRUCTABLE) {
        BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
        BrinkoObjectManager::Instance->PlayVFX(OnHitVFX, Self().Position());
        SuccessfulHit = true;
        ThrowHitEvent(nullptr);
        if (!HitMultipleTarget)
            DoDestroy();
    }
}

void Projectile_Single::OnUpdate() {
    SinkBelowSurface();
}

bool Projectile_Single::SinkBelowSurface() {
    // At a height of -0.01 it flies on, at -0.015 or lower it ends. The splash is drawn at 0.05,
    // above the surface, not where the bullet is.
    if (Self().Position().y > SunkHeight)
        return false;
    BrinkoObjectManager::Instance->PlayVFX(OnSplashVFX, 1,
                                           {.Position = WithY(Self().Position(), SplashHeight), .ApplyShape = true});
    BrinkoAudioManager::SFXManager->PlayDedicatedSFX(OnSplashSFX, SplashVolume);
    ThrowHitEvent(nullptr);
    DoDestroy();
    return true;
}

} // namespace skerrow
