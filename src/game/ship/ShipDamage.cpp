/*
 * Turns hits and pushes into changes of the ship's state. A hit passes the shield first and the
 * armor second, and only the rest comes off the health; listeners, the health display and the
 * damage stages are told afterwards. A push takes the ship from its motor and leaves it to the
 * physics body, until a routine hands it back after a time set by the ship's size.
 */
#include "game/ship/Ship.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/PlayerHealthContainer.h"
#include "game/items/kinds/ShieldItem.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/DamageCondition.h"
#include "game/ship/abilities/ActiveShipAbility_Dash.h"

namespace skerrow {
namespace {

/// The most that one hit can pass through a shield that it breaks.
constexpr int MaxShieldOverflow = 999;

} // namespace

void Ship::Hit(int damageAmount, bool, bool playDeathSFX, bool) {
    // A ship that is already down ignores further hits, which would otherwise raise
    // OnPrePlayerKilled again.
    if (CurrentHealth < 1)
        return;
    PlaysDeathSFX = playDeathSFX;

    PlayerHealthContainer& display = PlayerHealthContainer::Container();
    // Harmlessness turns the hit into 0 instead of returning, so listeners still hear of it and a
    // working shield still shows its effect.
    int damage = AbsorbWithShield(TakesNoHarm() ? 0 : damageAmount);
    if (damage >= 1) {
        // Armor is the share of damage taken away, and the rest is rounded up: 10 damage at 0.25
        // armor leaves 7.5, so 8. Only full armor brings a hit of 1 down to nothing.
        if (CurrentArmor > 0)
            damage = std::abs(CeilToInt((1 - CurrentArmor) * static_cast<float>(damage)));
        SetHealth(CurrentHealth - damage);
        display.UpdateHealth(-damage);
    }

    OnHit().Raise(damage);
    display.UpdateHealth();
    UpdateDamageCondition();
    if (CurrentHealth < 1)
        GameManager::OnPrePlayerKilled.Raise();
}

void Ship::Hit(int damageAmount, Vec3, bool showDamageCounter, bool playDeathSFX, bool giveRewards) {
    Hit(damageAmount, showDamageCounter, playDeathSFX, giveRewards);
}

int Ship::AbsorbWithShield(int damage) {
    const Ref<ShieldItem> shield = FirstShield();
    if (!shield || shield->ShieldHealth < 1)
        return damage;
    // A shield with 30 left takes 30 of a hit of 50 and lets 20 through. The overflow limit
    // applies only here; without a working shield the damage has already been returned unchanged.
    const int absorbed = Clamp(damage, 0, shield->ShieldHealth);
    shield->ShieldHealth -= absorbed;
    PlayFollowVFX(E_POOL_VFX::SHIELD_HIT, Self().Position(), {});
    return Clamp(damage - absorbed, 0, MaxShieldOverflow);
}

void Ship::UpdateDamageCondition() {
    if (DamageConditionComp)
        DamageConditionComp->UpdateConditions(GetHealthDelta());
}

void Ship::PlayFollowVFX(E_POOL_VFX vfx, Vec3 position, Quat rotation, bool worldSpace) {
    if (vfx != E_POOL_VFX::NONE)
        StartRoutine(PlayHitParticleCallback(vfx, position, rotation, worldSpace));
}

Routine Ship::PlayHitParticleCallback(E_POOL_VFX vfx, Vec3 position, Quat rotation, bool worldSpace) {
    const Ref<ParticleEmitter> effect =
        BrinkoObjectManager::Instance->PlayFollowingVFX(vfx, &Self(), position, rotation, worldSpace);
    if (!effect)
        co_return;
    // Waits for the longer of the two times, then stops the emission and lets the last particles
    // die out before the effect is stashed.
    co_await Seconds(std::max(effect->Lifetime.Max, effect->Duration));
    effect->Stop();
    co_await Until([&] { return !effect->IsAlive(); });
    Stash(effect);
}

std::vector<const TypeInfo*> Ship::DashOnly() {
    return {&ActiveShipAbility_Dash::StaticType()};
}

void Ship::AddForce(Vec3 force, Vec3 position) {
    if (ActiveAbilityComp && Contains(AbilitiesCancelledByForce, &ActiveAbilityComp->RuntimeType()))
        ActiveAbilityComp->CancelAbility();
    MotorComponent()->ShouldProcessMove = false;

    Body& body = *RigidbodyComponent();
    // Keeps the axes as they were before the push. A second push during recovery reads the
    // loosened axes here, but starts no new routine, so the first routine still restores the
    // original ones.
    const FrozenAxes frozenBefore = std::exchange(body.Frozen, FrozenAxes::Afloat());
    body.Drag = BrinkoStatics::FRICTION_GROUND;
    body.AngularDrag = BrinkoStatics::FRICTION_AIR;
    body.AddImpulseAt(force, GetDamageCollider()->ClosestPoint(position));

    // Also restarts the wait of a recovery that is already running.
    DecelTimer = 0;
    if (!ForceCoroutine)
        ForceCoroutine = StartRoutine(RecoverFromPush(frozenBefore));
}

Routine Ship::RecoverFromPush(FrozenAxes frozenBefore) {
    while (DecelTimer <= BrinkoStatics::GetPhysicsSimulationTimeBySize(ShipSize)) {
        co_await NextFrame();
        DecelTimer += Time::Delta();
    }
    Body& body = *RigidbodyComponent();
    body.AngularVelocity = {};
    body.Frozen = frozenBefore;
    // Both drags go to 0, not back to a value from before the push.
    body.Drag = body.AngularDrag = 0;
    MotorComponent()->ShouldProcessMove = true;
}

} // namespace skerrow
