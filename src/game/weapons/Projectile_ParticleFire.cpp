/*
 * Fires a particle weapon and deals with what its particles meet. StartFire plays the emitter and,
 * given a target, starts FireAt, which may aim for one emission, then waits for the particles to
 * land and returns the weapon. Meanwhile OnParticleTrigger handles particles that reach the water
 * and OnParticleHit those that strike an object, passing damageable ones to Hurt.
 */
#include "game/weapons/Projectile_Particle.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/Combat.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {

namespace {

constexpr float SplashHeight = 0.02f;
constexpr float RetargetRadius = 3;
constexpr int RetargetColliders = 20;
constexpr float LandingAllowance = 0.5f;

/// A little above the target's middle, and ahead of it by half its length while it moves.
Vec3 LeadingAimPoint(const IDamageable& target) {
    // Without a hull there is no length to lead by, so the plain target point is used.
    const Ref<CapsuleCollider> hull = target.GetDamageCollider();
    if (!hull)
        return target.GetDamageTargetPosition();
    const Ref<Body> body = target.RigidbodyComponent();
    const Vec3 course = body ? Normalized(body->Velocity) : Vec3(0);
    // An upright capsule's height says nothing of its length along the course, so its radius
    // stands in. A lying hull of height 8 is led by 4.
    const float length = hull->Axis == CapsuleAxis::Y ? hull->Radius : hull->Height;
    return GetDamagePositionWithHalfRadius(target, 0.5f) + course * (length / 2);
}

} // namespace

void Projectile_Particle::StartFire(IDamageable* target) {
    Self().SetActive(true);
    // PlayParticle skips an emitter that is playing, so it is stopped first to begin the emission
    // anew. The weapon must have an emitter here.
    ParticleSystemComp()->Stop();
    PlayParticle(false);
    if (!target)
        return;
    Target = target;
    StartRoutine(FireAt());
}

Routine Projectile_Particle::FireAt() {
    const Ref<ParticleEmitter> emitter = ParticleSystemComp();
    if (ShouldLookAt) {
        for (float time = 0; time < emitter->Duration; time += Time::Delta()) {
            // Waiting out the pause inside the loop keeps the aiming time from running down
            // meanwhile.
            co_await GameManager::WhilePaused();
            // With no live target the weapon keeps its last direction and goes on firing.
            if (CanFire())
                Self().LookAt(LeadingAimPoint(*Target));
            co_await NextFrame();
        }
    } else {
        co_await Seconds(emitter->Duration);
    }
    emitter->Stop();
    // The longest-lived particle may have left at the very end: with a maximum lifetime of 1.5 the
    // weapon waits 2 seconds more.
    co_await Seconds(emitter->Lifetime.Max + LandingAllowance);
    StashOrDestroy(this);
}

// Also changes Target: when the old one is gone or dead it takes the closest damageable within
// RetargetRadius of the weapon. The answer is worked out again afterwards, since the search may
// find none.
bool Projectile_Particle::CanFire() {
    const auto hasLiveTarget = [this] { return Target && Target->Health() > 0; };
    if (!hasLiveTarget() && GameManager::AI_MANAGER && GameManager::AI_MANAGER->GetNumEntities() > 0)
        Target = BrinkoStatics::GetClosestDamageable(Self().Position(), RetargetRadius,
                                                     GetInvertedTargetLayerMask(Self().Layer()), RetargetColliders);
    return hasLiveTarget();
}

void Projectile_Particle::OnParticleTrigger() {
    ParticleEmitter& emitter = *ParticleSystemComp();
    emitter.ForEachEntered([&](Particle& particle) {
        const Vec3 position = emitter.WorldPosition(particle.Position);
        BrinkoAudioManager::SFXManager->PlayDedicatedSFX(OnSplashSFX);
        BrinkoObjectManager::Instance->PlayVFX(OnSplashVFX, WithY(position, SplashHeight));
        // Ends this particle at the surface; otherwise it flies on below.
        if (KillOnHitWater)
            particle.Remaining = 0;
        OnParticleEnteredTrigger.Raise(Self().Layer(), position);
    });
}

void Projectile_Particle::OnParticleHit(SceneObject& other) {
    const Ref<IDamageable> target = GetDamageable(other);
    for (const ParticleHit& hit : ParticleSystemComp()->HitsOn(other)) {
        PlayImpactSound();
        // Tested for every hit, as an earlier particle in the same batch may have removed the
        // target. Scenery gets the sound and the effect, but no event is raised.
        if (target)
            Hurt(*target, hit.Point);
        else
            BrinkoObjectManager::Instance->PlayVFX(OnHitVFX, hit.Point);
    }
}

void Projectile_Particle::PlayImpactSound() {
    // The exchange gives back the old value, so the first impact plays and later ones stay silent
    // until OnDisable resets the flag. Without PlayImpactSoundOnce the flag is not touched and
    // each impact sounds.
    if (!PlayImpactSoundOnce || !std::exchange(DidPlayImpactSound, true))
        BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
}

void Projectile_Particle::Hurt(IDamageable& target, Vec3 point) {
    target.Hit(DamageRange.GetRandom(), point);
    target.PlayFollowVFX(OnHitVFX, UseHitLocation ? point : GetDamagePositionWithHalfRadius(target, 1),
                         UseHitRotation ? Quat() : target.GetTransform().Rotation(), UseWorldSpace);
    // Pushes from the point of impact towards the target's middle, so a hit on one side drives it
    // to the other.
    if (PushForce > 0)
        target.AddForce(DirectionTo(point, target.GetDamageTargetPosition()) * PushForce, point);
    // Asked after the damage, so a target that this hit leaves untargetable gets no status
    // effects.
    if (target.IsTargetable())
        StatusEffect::TryApplyStatusEffects(&target, StatusEffects);
    OnParticleEnteredCollider.Raise(Self().Layer(), point);
}

} // namespace skerrow
