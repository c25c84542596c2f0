/*
 * Declares a content rule that checks weapon assets for the parts their code relies on. The rule
 * looks up one pooled resource by path, then goes through the shots, sprays and slicks and states
 * an expectation for each, with a text that names what is needed.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/weapons/ProjectileSmart.h"
#include "game/weapons/Projectile_Particle.h"
#include "game/weapons/SplashDamage.h"
#include "game/weapons/StatusEffectContact.h"

namespace skerrow {

namespace {

// The sphere must sit on the weapon's own object and be a trigger; no sphere at all counts as a
// failure.
bool HasTriggerSphere(const Component& weapon) {
    const auto* sphere = weapon.Self().Get<SphereCollider>();
    return sphere && sphere->IsTrigger;
}

const ContentRule WeaponsCanStrike("Weapons", [](ContentCheck& check) {
    check.ExpectResource<DoSplashDamage>("Pools/WEAPON/GENERIC_SPLASH_DAMAGE");
    for (const auto& shot : check.All<Projectile_Smart>())
        check.Expect(HasTriggerSphere(*shot) && shot->Self().Get<Body>(), *shot,
                     "a shot needs a body and a trigger sphere to hit anything");
    for (const auto& spray : check.All<Projectile_Particle>())
        check.Expect(static_cast<bool>(spray->ParticleSystemComp()), *spray, "it needs an emitter beside it");
    for (const auto& slick : check.All<StatusEffectOnTouch>())
        check.Expect(HasTriggerSphere(*slick) && slick->Self().Get<ParticleEmitter>(), *slick,
                     "a slick needs an emitter and a trigger sphere beside it");
});

} // namespace

} // namespace skerrow
