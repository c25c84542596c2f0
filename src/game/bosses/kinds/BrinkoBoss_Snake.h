#pragma once

#include "game/bosses/BrinkoBoss.h"
#include "game/ship/IDamageable.h"

namespace skerrow {

class AIBehavior_Movement;
class CapsuleCollider;
class DamageCondition;
class IntVariable;
class Joint;

/// A link of the sea snake's body. It takes hits of its own, but only while it is the last of the chain; it fires its
/// attack, if it has one, through the snake, and drops out of the chain and sinks when it dies.
class SnakeSegment : public Component, public IDamageable {
    REFLECTED(SnakeSegment);

public:
    Ref<AIBehavior_Attack> AttackBehavior;
    Ref<SceneObject> WeaponTransform;
    int MaxHealth = 100;
    Ref<CapsuleCollider> ColliderComp;
    Ref<SphereCollider> TargetTrigger;
    Ref<Body> RigidbodyComp;
    Ref<Joint> JointComp;
    Ref<DamageCondition> DamageConditionComp;

    /// Cast loose from the snake's tree, with this much health, and not yet a target.
    void Initialize(int maxHealth);
    Ref<AIBehavior_Attack> Behavior() const { return AttackBehavior; }
    Ref<SceneObject> BehaviorTranform() const { return WeaponTransform; }

    int Health() const override { return CurrentHealth; }
    int GetMaxHealth() const override { return MaxHealth; }
    float GetHealthDelta() const override;
    bool IsDead() const override { return CurrentHealth < 1; }
    float Armor() const override { return 0; }
    int BaseGoldValue() const override { return 0; }
    float BaseWantedValue() const override { return 0; }
    bool IsTargetable() const override { return Targetable; }
    void SetTargetable(bool targetable) override { Targetable = targetable; }
    bool ShouldPlayDeathSFX() const override { return true; }
    bool GiveRewardsOnDeath() const override { return GivesRewards; }
    void SetGiveRewardsOnDeath(bool giveRewards) override { GivesRewards = giveRewards; }
    E_ENTITY_SIZE GetEntitySize() const override { return E_ENTITY_SIZE::SMALL; }
    E_TARGETABLE_TYPE GetTargetType() const override { return E_TARGETABLE_TYPE::SHIP; }
    SceneObject& GetTransform() const override { return Self(); }
    Ref<Body> RigidbodyComponent() const override { return RigidbodyComp; }
    Ref<CapsuleCollider> GetDamageCollider() const override { return ColliderComp; }
    Vec3 GetDamageTargetPosition() const override;
    Ref<SphereCollider> GetTargetAllocationTrigger() const override { return TargetTrigger; }

    void Hit(int damageAmount, bool showDamageCounter = true, bool playDeathSFX = true,
             bool giveRewards = true) override;
    void Hit(int damageAmount, Vec3 damagePosition, bool showDamageCounter = true, bool playDeathSFX = true,
             bool giveRewards = true) override;
    void Kill() override;
    void GiveHealth(int amount) override;
    Routine GiveHealthOverTime(int totalHealthToGive, int numSteps = 6, bool throwScreenLabel = false) override;
    void AddImpulse(Vec3, Vec3) override {}
    void AddForce(Vec3, Vec3) override {}
    void PlayFollowVFX(E_POOL_VFX vfx, Vec3 position, Quat rotation, bool worldSpace = false) override;

protected:
    void OnCreate() override;

private:
    void TakeHit(int damage, std::optional<Vec3> labelPosition, bool showLabel, bool giveRewards);
    Routine FollowEffect(E_POOL_VFX vfx, Vec3 position, Quat rotation, bool worldSpace);

    int CurrentHealth = 100;
    bool Targetable = false;
    bool GivesRewards = true;
    RoutineHandle SinkRoutine;
};

/// The sea serpent: a head and a chain of jointed segments behind it, of which only the last can be hurt. The armed
/// ones fire as the snake's attacks, so it fires less as it shrinks; once the chain is gone the head fights with its
/// own attack and dashes at the player.
class BrinkoBoss_Snake : public BrinkoBoss {
    REFLECTED(BrinkoBoss_Snake);

public:
    Ref<AIBehavior_Attack> HeadAttackBehavior;
    Ref<SceneObject> HeadAttackTransform;
    Ref<IntVariable> SegmentHealth;
    float DashSpeed = 10;
    float DashDuration = 0.25f;
    float DashDecelDuration = 1;
    IntRange DamageRange{100, 200};
    float ForcePushMultiplier = 3;
    float SpeedWhileTurning = 1;
    float TurnTowardsSpeed = 0.45f;
    Ref<AIBehavior_Movement> DefaultMoveBehavior;
    /// The living segments, head end first.
    std::vector<Ref<SnakeSegment>> Segments;
    bool IsInitialized = false;

    /// Also the listener of each segment's death.
    void UpdateSegments();
    /// The last of the chain, the only one that can be hurt; none once they are all gone.
    Ref<SnakeSegment> GetCurrentSegement() const;
    /// Back to its own way of moving, after an attack has borrowed it.
    void ResetMovementBehavior();
    /// Whether a dash is under way.
    bool IsDashing() const { return static_cast<bool>(Dashing); }

    void ActivateBoss() override;
    void DeactivateBoss() override;
    void Aggro() override;
    void UnAggro() override;
    Ref<CapsuleCollider> GetDamageCollider() const override;
    void Hit(int damageAmount, bool showDamageCounter = true, bool playDeathSFX = true,
             bool giveRewards = true) override;
    void Hit(int damageAmount, Vec3 damagePosition, bool showDamageCounter = true, bool playDeathSFX = true,
             bool giveRewards = true) override;
    void Kill() override;

protected:
    void OnCreate() override;

private:
    void CollectSegments();
    void StartDash();
    /// Ends a dash under way, and gives the motor back the top speed that it had before.
    void StopDash();
    bool ViewToTargetObstructed();
    Routine Dash();
    Routine RotateTowards();
    void StrikeCheck(std::vector<ObjectId>& struck, float radius);

    RoutineHandle Dashing;
    /// The top speed that a dash under way took from the motor.
    std::optional<float> SpeedBeforeDash;
};

} // namespace skerrow
