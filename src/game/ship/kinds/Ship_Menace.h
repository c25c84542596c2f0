#pragma once

#include "game/ship/Ship.h"

namespace skerrow {

class Projectile;
class Projectile_Proximity;

/// Drops a bear trap astern with each firing of its ability. The trap settles on the water and holds the first enemy
/// that sails into it for two seconds.
class Ship_Menace : public Ship {
    REFLECTED(Ship_Menace);

public:
    Ref<Projectile_Proximity> BearTrapInstance;
    float TrapTimer = 0;
    bool IsBearTrapDeployed = false;

    void FireActiveAbility() override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    /// A sunk or retired ship gives its trap back.
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// A fresh one when the trap's own timer has sent the last back to its pool.
    bool TakeTrap();
    void HideTrap();
    void ThrowTrap();
    void DeployTrap();
    void OnTrapHit(Projectile& trap, Vec3 position, int damage, IDamageable* target);
    void GiveTrapBack();
    bool IsTrapHeld() const;

    int TrapUse = 0;
};

} // namespace skerrow
