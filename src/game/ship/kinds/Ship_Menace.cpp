/*
 * Borrows one trap from the weapon pool and uses it again for each firing: it is thrown astern,
 * armed once it has come down, and hidden when it is sprung or the next firing comes. The pool may
 * end the loan by itself, so a trap kept from earlier is touched only after its use count shows
 * that it is still this ship's.
 */
#include "game/ship/kinds/Ship_Menace.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/ship/abilities/ActiveShipAbility.h"
#include "game/weapons/TrapProjectiles.h"

namespace skerrow {
namespace {

constexpr float TrapStopSeconds = 2;
constexpr float SettleTime = 0.5f;
constexpr float DeployHeight = 0.1f;
constexpr float DropAstern = 0.6f;
constexpr float ThrowStrength = 60;

} // namespace

REFLECT(Ship_Menace, Ship);

void Ship_Menace::OnCreate() {
    Ship::OnCreate();
    TakeTrap();
}

bool Ship_Menace::TakeTrap() {
    BearTrapInstance = BrinkoObjectManager::Instance
                           ? BrinkoObjectManager::Instance->GetWeapon<Projectile_Proximity>(E_POOL_WEAPON::STEEL_TRAP)
                           : nullptr;
    if (!BearTrapInstance)
        return false;
    Projectile_Proximity& trap = *BearTrapInstance;
    // Must be noted before HideTrap is called below, which does nothing unless the count matches.
    TrapUse = trap.Self().Get<PoolObject>()->UsesEnded();
    trap.Self().SetLayerOfTree(Self().Layer());
    trap.StatusEffects = {StatusEffectData(E_STATUS_EFFECT::STOP, TrapStopSeconds, 0)};
    trap.OnProjectileHit.Add(this, &Ship_Menace::OnTrapHit);
    trap.OnHitVFX = E_POOL_VFX::HIT_BASIC;
    HideTrap();
    return true;
}

// A trap taken at a count of 4 is held while its pool object still says 4. At 5 that use is over,
// and the trap may be serving someone else.
bool Ship_Menace::IsTrapHeld() const {
    if (!BearTrapInstance)
        return false;
    const PoolObject* pooled = BearTrapInstance->Self().Get<PoolObject>();
    return pooled && pooled->UsesEnded() == TrapUse;
}

void Ship_Menace::HideTrap() {
    if (!IsTrapHeld())
        return;
    SceneObject& trap = BearTrapInstance->Self();
    trap.SetPosition(Self().Position());
    trap.SetActive(false);
    if (Body* body = trap.Get<Body>())
        body->UseGravity = false;
    if (SphereCollider* trigger = trap.Get<SphereCollider>())
        trigger->SetEnabled(false);
    IsBearTrapDeployed = false;
    TrapTimer = 0;
}

void Ship_Menace::ThrowTrap() {
    if (!IsTrapHeld() && !TakeTrap())
        return;
    SceneObject& trap = BearTrapInstance->Self();
    trap.SetActive(true);
    const Vec3 forward = Self().Forward();
    // For a ship at the origin heading along z, the trap starts at (0, 1, -0.6) and is given a
    // force of (0, 120, -36).
    trap.SetPosition(Self().Position() - forward * DropAstern + Axis::Up);
    if (Body* body = trap.Get<Body>()) {
        // A trap that settled earlier is still kinematic, because HideTrap does not undo that.
        body->IsKinematic = false;
        body->UseGravity = true;
        body->AddForce((-DropAstern * forward + 2.f * Axis::Up) * ThrowStrength);
    }
}

void Ship_Menace::FireActiveAbility() {
    // Only a firing that the ability accepts throws the trap.
    if (!ActiveAbilityComp || ActiveAbilityComp->WaitForAbilityCheck())
        return;
    // Pulls in a trap still out from the last firing, and clears the timer and the deployed flag
    // that OnLateUpdate goes by.
    HideTrap();
    ThrowTrap();
    Ship::FireActiveAbility();
}

void Ship_Menace::OnLateUpdate() {
    if (!IsTrapHeld() || !BearTrapInstance->Self().IsActive() || IsBearTrapDeployed)
        return;
    TrapTimer += Time::Delta();
    // Both must hold: at 0.4 seconds and a height of 0.05 the trap waits, at 0.6 seconds and the
    // same height it is armed.
    if (TrapTimer > SettleTime && BearTrapInstance->Self().Position().y <= DeployHeight)
        DeployTrap();
}

void Ship_Menace::DeployTrap() {
    SceneObject& trap = BearTrapInstance->Self();
    if (SphereCollider* trigger = trap.Get<SphereCollider>())
        trigger->SetEnabled(true);
    if (Body* body = trap.Get<Body>()) {
        body->UseGravity = false;
        body->Velocity = Vec3(0);
        body->IsKinematic = true;
    }
    IsBearTrapDeployed = true;
}

void Ship_Menace::OnTrapHit(Projectile&, Vec3, int, IDamageable*) {
    // The trap stays in the ship's hands for the next firing and does not go back to the pool
    // here.
    HideTrap();
    Log::Info("On Trap Hit");
}

void Ship_Menace::GiveTrapBack() {
    if (IsTrapHeld()) {
        // Comes before the stash, so that hits made by the trap's next user do not reach this
        // ship.
        BearTrapInstance->OnProjectileHit.RemoveAll(this);
        Stash(BearTrapInstance);
    }
    // Once cleared, a second call from OnDestroy finds nothing to return, and a later firing takes
    // a new trap.
    BearTrapInstance = nullptr;
}

void Ship_Menace::OnDisable() {
    GiveTrapBack();
}

void Ship_Menace::OnDestroy() {
    GiveTrapBack();
    Ship::OnDestroy();
}

} // namespace skerrow
