#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"
#include "game/ship/StatusEffectData.h"
#include "game/ship/TargetTypes.h"

namespace skerrow {

class Body;

/// On a swinging ball: turns its speed into damage and a shove when it strikes, and breaks props up to a size. Its
/// thresholds follow the player's top speed, whoever swings the ball.
class BallDamage : public Component {
    REFLECTED(BallDamage);

public:
    Ref<Body> RigidbodyComponent;
    /// A full-speed blow.
    IntRange DamageRange{50, 75};
    StatusEffectList StatusEffects;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::NONE;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::NONE;
    /// The largest prop that it breaks.
    E_ENTITY_SIZE RequriedDestructableSize = E_ENTITY_SIZE::SMALL;
    /// A full-speed shove.
    float KnockbackForce = 1;

    /// The ball's speed as it struck: contacts come after the step that has already slowed it.
    float CurrentSpeed() const;
    /// Slower than this it does nothing at all.
    float MinRequiredSpeed() const;
    /// At this or faster the blow is whole.
    float MaxSpeed() const;
    int GetDamage() const { return DamageRange.GetRandom(); }
    /// Half the roll at a standstill, all of it at full speed, halves rounded to even.
    static int ScaledDamage(int roll, float speedFactor);

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    float OfPlayerTopSpeed(float multiple) const;

    float SpeedBeforeStep = 0;
};

} // namespace skerrow
