#pragma once

#include "game/ship/IDamageable.h"

#include <memory>
#include <vector>

namespace skerrow {

class BoatMotor;

/// What an item needs of the ship that carries it.
class IShip : public IDamageable {
public:
    /// Nearest first; gathered once a second and kept current every frame.
    virtual const std::vector<std::shared_ptr<TargetInfoData>>& Targets() const = 0;
    virtual Ref<BoatMotor> MotorComponent() const = 0;

    /// Where projectiles are launched from.
    virtual SceneObject& GetFireTransform() const = 0;
    virtual Vec3 GetFirePosition() const = 0;

    /// Of the first shield item; 0 without one or before play begins.
    virtual int GetShieldHealth() const = 0;
    virtual void ToggleShieldEffects(bool state) = 0;
    virtual void GiveArmor(float amount) = 0;
    /// Goes back to the ship's base rating, whatever the amount.
    virtual void TakeArmor(float amount) = 0;
    virtual void GiveSpeed(float amount) = 0;
    virtual void TakeSpeed(float amount) = 0;

    /// Does nothing unless the ability is ready.
    virtual void FireActiveAbility() = 0;
    virtual void PassiveAbilityTick() = 0;

    /// The fraction taken off every item's cooldown.
    float CooldownModifier = 0;
    /// The factor on every item's damage roll.
    float DamageModifier = 1;
};

} // namespace skerrow
