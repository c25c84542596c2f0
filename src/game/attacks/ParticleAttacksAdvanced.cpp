/*
 * Adds effects at the places where particles end: puddles in the water, or blasts in the water and
 * on hulls. The base step plays the weapon as usual and then subscribes to its particle events,
 * which reach the subclass through virtual handlers. The barrage builds on the blasts but sets up
 * its own weapon, starting at the player and tied to a draggable marker. Which side a puddle or
 * blast belongs to follows from the layer passed with the event.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"
#include "game/attacks/ParticleAttacks.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/Projectile_Particle.h"
#include "game/weapons/SplashDamage.h"
#include "game/weapons/StatusEffectContact.h"
#include "game/weapons/WorldDraggable.h"

namespace skerrow {

namespace {

/// The marker counts down first.
constexpr float VolleySoundDelay = 3;

} // namespace

REFLECT(AIAttackBehavior_Particle_Advanced, AIAttackBehavior_Particle);
REFLECT(AIAttackBehavior_Particle_AcidSpit, AIAttackBehavior_Particle_Advanced, FIELDS(WeaponToSpawn, Lifetime));
REFLECT(AIAttackBehavior_Particle_SplashDamage, AIAttackBehavior_Particle_Advanced);
REFLECT(AIAttackBehavior_Particle_Volley, AIAttackBehavior_Particle_SplashDamage, FIELDS(Lifetime));

void AIAttackBehavior_Particle_Advanced::ApplyParticleProperties(int index, IBrinkoAI& unit, IDamageable* target,
                                                                 Projectile_Particle& weapon) {
    AIAttackBehavior_Particle::ApplyParticleProperties(index, unit, target, weapon);
    ListenTo(weapon);
}

void AIAttackBehavior_Particle_Advanced::ListenTo(Projectile_Particle& weapon) {
    using Advanced = AIAttackBehavior_Particle_Advanced;
    // A pointer to a virtual method calls the override, so a subclass only has to replace the
    // handler it needs. The empty base handlers take the events it leaves alone.
    weapon.OnParticleEnteredTrigger.Add(this, &Advanced::ParticleWeapon_OnParticleEnteredTrigger);
    weapon.OnParticleEnteredCollider.Add(this, &Advanced::ParticleWeapon_OnParticleEnteredCollider);
}

void AIAttackBehavior_Particle_AcidSpit::ParticleWeapon_OnParticleEnteredTrigger(int layer, Vec3 position) {
    const auto puddle = BrinkoObjectManager::Instance->GetWeapon<GiveStatusEffectOnTouch>(WeaponToSpawn);
    if (!puddle)
        return;
    // Brought to the water's level, and set up in full before it is switched on, since a pooled
    // puddle may hold its last user's effects and lifetime.
    puddle->Self().SetPosition(WaterLevel(position));
    puddle->Self().SetLayer(layer);
    puddle->EffectsToGive = StatusEffects;
    puddle->Lifetime = Lifetime;
    puddle->Self().SetActive(true);
}

void AIAttackBehavior_Particle_SplashDamage::ParticleWeapon_OnParticleEnteredTrigger(int layer, Vec3 position) {
    // The sound and flash are tied to the blast, so spray without a usable SPLASH entry enters the
    // water unmarked.
    if (!Blast(layer, position))
        return;
    BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
    BrinkoObjectManager::Instance->PlayVFX(OnHitVFX, position);
}

void AIAttackBehavior_Particle_SplashDamage::ParticleWeapon_OnParticleEnteredCollider(int layer, Vec3 position) {
    // No effects are played from here, as Arm has already given the weapon its own hit sound and
    // flash.
    Blast(layer, position);
}

bool AIAttackBehavior_Particle_SplashDamage::Blast(int layer, Vec3 position) const {
    const auto splash = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::SPLASH);
    // A radius of 0 passes but a negative one does not, and damage has to be at least 1.
    if (!splash || splash->Radius < 0 || splash->DamagePerSecond < 1)
        return false;
    // The entry's damage per second is dealt here as a single blow for each particle. The layer is
    // that of the firing side, so the mask is inverted to strike the other.
    DoSplashDamage::DoDamage(position, splash->Radius, splash->DamagePerSecond, GetInvertedTargetLayerMask(layer),
                             false);
    return true;
}

void AIAttackBehavior_Particle_Volley::ApplyParticleProperties(int, IBrinkoAI& unit, IDamageable*,
                                                               Projectile_Particle& weapon) {
    const Vec3 start = GameManager::GetPlayerPosition();
    // Reset before placing, or the reset would undo the start position.
    ResetTransform(weapon.Self(), false);
    weapon.Self().SetPosition(start);
    // Without a marker the barrage still fires, but stays where it started. With one, the marker
    // is cleared away after the same Lifetime that the emitter is given below.
    if (const Ref<WorldDraggable> marker = WorldDraggable::CreateAtPosition_WithTimer(start, true)) {
        marker->ChildToMove = weapon.Self();
        InvokePauseable(marker.Get(), &WorldDraggable::Cleanup, Lifetime);
    }

    // The base step is not called here, so the events have to be hooked up by hand. The inherited
    // splash handlers then deal the damage.
    ListenTo(weapon);
    // The target is ignored, so the enemy side is named outright instead of being taken from
    // SideOf.
    Arm(weapon, GetTargetLayerMask(LAYER_ENEMY));
    weapon.Self().SetActive(true);
    InvokePauseable(this, [this] { BrinkoAudioManager::SFXManager->PlaySFX(OnLaunchSFX); }, VolleySoundDelay);
    Flash(unit, weapon);
    // Set before play, so that the emission runs for this Lifetime and not the weapon's earlier
    // duration.
    weapon.ParticleSystemComp()->Duration = Lifetime;
    weapon.PlayParticle(true);
}

} // namespace skerrow
