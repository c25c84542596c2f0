#pragma once

#include "engine/base/Curve.h"
#include "game/attacks/AIBehavior_Attack.h"

// Particle attacks that keep the weapon's own emission instead of firing bursts.
namespace skerrow {

class Projectile_Particle;

/// An aura fitted to the unit's body.
class AIAttackBehavior_ParticleToColliderSize : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_ParticleToColliderSize);

public:
    float ShapeScaleMultiplier = 1.25f;
    /// The size of a particle by the height of the unit's capsule.
    Curve ParticleSizeCurve;
    /// The aura is harmless and harmful by turns.
    bool ToggleParticleCollision = false;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;

private:
    void FitTo(const IBrinkoAI& unit, Projectile_Particle& aura) const;
    Routine ToggleHarm(Ref<Projectile_Particle> aura);
};

/// A barrage that falls on the player from beyond the screen.
class AIAttackBehavior_Artillery : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_Artillery);

public:
    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
};

} // namespace skerrow
