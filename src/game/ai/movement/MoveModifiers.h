#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class BoatMotor;
class IBrinkoAI;
class IDamageable;

/// Lays a recurring manoeuvre over a unit's movement, for as long as the unit is in the fight.
class ModifyMoveBehavior : public Component {
    REFLECTED(ModifyMoveBehavior);

public:
    virtual void OnAggroed();
    /// A manoeuvre under way stops where it is, and puts nothing back.
    virtual void OnUnaggroed() { StopAllRoutines(); }

protected:
    virtual Routine OnModiferBegin() { return {}; }

    Ref<IBrinkoAI> Owner;
    Ref<BoatMotor> MotorComp;
};

/// Now and then lines up ahead of its target and rams it. The unit needs one of the bash kinds of movement.
class ModifyMoveBehavior_Bash : public ModifyMoveBehavior {
    REFLECTED(ModifyMoveBehavior_Bash);

public:
    /// Seconds between rams.
    FloatRange ModifierBeginRange{5, 30};
    /// It rams from within this distance.
    float Distance = 2;
    /// The speed that the ram adds.
    float Force = 5;
    /// For how long the ram does damage.
    float WaitTime = 1;
    float ForcePushMultiplier = 2;
    /// How far ahead of the target it lines up.
    float TargetFollowDistance = 1;
    float BashFriction = 1;
    IntRange DamageRange{20, 30};
    E_POOL_VFX OnHitVFX = E_POOL_VFX::WOOD_PLANKS;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::SHIP_BASH_HIT;
    /// The bow.
    Ref<SceneObject> BashTransform;
    float BashRadius = 1;

protected:
    Routine OnModiferBegin() override;

private:
    Routine MoveToCustomPosition();
    Routine TryDoDamage();
    bool TooFarToBash(const IDamageable& target) const;
    bool IsFacingTarget(const IDamageable& target) const;
    Vec3 CalculateCustomTargetPos(const IDamageable& target) const;
    void Strike(IDamageable& victim) const;
};

/// Now and then puts on a burst of speed.
class ModifyMoveBehavior_Dash : public ModifyMoveBehavior {
    REFLECTED(ModifyMoveBehavior_Dash);

public:
    // The motor's modifiers during a burst.
    float DashSpeed = 5;
    float Acceleration = 3;
    FloatRange TimeBetweenDash{5, 7};
    float DashDuration = 2;
    float DecelDuration = 2;

protected:
    Routine OnModiferBegin() override;
};

} // namespace skerrow
