/*
 * Checks attack content against the weapons it fires: a pooled weapon must carry the component
 * that its kind of attack works with. Healing attacks also have their targeting and amounts
 * checked.
 */
#include "engine/assets/ContentCheck.h"
#include "game/bosses/attacks/AreaParticleAttacks.h"
#include "game/bosses/attacks/LaunchProjectile.h"
#include "game/bosses/attacks/ParticleAttacks.h"
#include "game/weapons/ProjectileSmart.h"
#include "game/weapons/Projectile_Particle.h"
#include "game/weapons/StatusEffectContact.h"

namespace skerrow {

namespace {

// Loads the pool's template by id and looks for the component on it. NONE passes, so an attack may
// name no pooled weapon.
template <class Weapon>
void ExpectPooled(ContentCheck& check, const Object& attack, E_POOL_WEAPON id) {
    if (id != E_POOL_WEAPON::NONE)
        check.Expect(Resources::Load<Weapon>(fmt::format("Pools/WEAPON/{}", id)) != nullptr, attack,
                     fmt::format("the weapon {} must carry a {}", id, Weapon::StaticType().Name));
}

template <class Attack, class Weapon>
void ExpectKindFires(ContentCheck& check) {
    for (const auto& attack : check.All<Attack>())
        ExpectPooled<Weapon>(check, *attack, attack->WeaponToFire);
}

const ContentRule AttacksFitTheirWeapons("Attacks", [](ContentCheck& check) {
    ExpectKindFires<AIAttackBehavior_LaunchProjectile, Projectile_Smart>(check);
    ExpectKindFires<AIAttackBehavior_LaunchProjectile_Heal, ProjectileSmart_SameLayer>(check);
    ExpectKindFires<AIAttackBehavior_Particle, Projectile_Particle>(check);
    ExpectKindFires<AIAttackBehavior_ParticleToColliderSize, Projectile_Particle>(check);
    ExpectKindFires<AIAttackBehavior_Artillery, Projectile_Particle>(check);
    // The spit has a second weapon in WeaponToSpawn, which ExpectKindFires does not look at.
    for (const auto& spit : check.All<AIAttackBehavior_Particle_AcidSpit>())
        ExpectPooled<GiveStatusEffectOnTouch>(check, *spit, spit->WeaponToSpawn);
    for (const auto& heal : check.All<AIAttackBehavior_LaunchProjectile_Heal>()) {
        check.Expect(heal->TargetType == E_TARGET_QUERY_TYPE::HEAL && !heal->FireWithinAngle, *heal,
                     "a healer aims at its HEAL target, with FireWithinAngle off");
        // The amount must divide by the step count with nothing over: with the ten that the
        // message names, 50 passes, while 55 leaves 5 and fails.
        check.Expect(heal->HealAmount % heal->NUM_HEAL_STEPS == 0, *heal, "HealAmount must be a multiple of 10");
    }
});

} // namespace

} // namespace skerrow
