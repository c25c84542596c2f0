#pragma once

#include "game/ai/BrinkoEnemy.h"

namespace skerrow {

/// An enemy that keeps to the thing it guards, and cannot be targeted, until its site releases it.
class BrinkoEnemy_Guard : public BrinkoEnemy {
    REFLECTED(BrinkoEnemy_Guard);

public:
    Ref<IDamageable> TargetToGuard;

    bool IsGuarding() const { return Guarding; }
    virtual void SetGuardTarget(IDamageable* target) { TargetToGuard = target; }
    virtual void SetGuardState(bool guarding) { Guarding = guarding; }
    /// GiveHealth without its effect.
    void GiveHealthInstant(int amount) { AddHealth(amount); }

    void Activate() override;
    void GetTargets(const UnitList& units) override;

protected:
    void OnFirstFrame() override;

private:
    bool Guarding = true;
};

/// A guard whose shell lies on the sand for a while.
class BrinkoEnemy_CrabMiniboss : public BrinkoEnemy_Guard {
    REFLECTED(BrinkoEnemy_CrabMiniboss);

protected:
    float CalculateDeathAnimationDelay() override { return 15; }
};

} // namespace skerrow
