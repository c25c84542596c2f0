#pragma once

#include "engine/animation/Playhead.h"
#include "game/attacks/AIBehavior_Attack.h"

// Attacks that only start an animation, whose events strike, and attacks made of other attacks.
namespace skerrow {

class ClipMachine;

/// One entry of a composite: an attack that stays current for a while.
struct SequentialBehaviorData {
    RECORD(SequentialBehaviorData);

    Ref<AIBehavior_Attack> AttackBehavior;
    /// Seconds the entry stays current, from its first attack.
    float Duration = 5;
    bool IsOnCooldown = false;

    /// Fires its attack when its own cooldown is over and its own reach and facing allow it.
    void Attack(int index, IBrinkoAI& unit, IDamageable* target, Object& owner);
};

/// Runs its attacks in turn, each for its time. The sequence is kept here, so each unit needs an asset of its own.
class AIAttackBehavior_SequentialBehaviors : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_SequentialBehaviors);

public:
    std::vector<SequentialBehaviorData> SequentialBehaviors;
    int Index = 0;

    void Initialize(IBrinkoAI& unit) override;
    void Uninitialize(IBrinkoAI& unit) override;
    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;

protected:
    void OnAttackOutOfRange(int index, IBrinkoAI& unit) override;

private:
    /// Back to the first entry, with every cooldown cleared.
    void Restart();
    void MoveOn();

    RoutineHandle CooldownRoutine;
};

/// A summon picks one of its attacks at random and plays the clip that its name calls for.
class AIAttackBehavior_RandomAnimation : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_RandomAnimation);

public:
    /// Each named with "active", "attack" or "passive", which picks the trigger.
    std::vector<Ref<AIBehavior_Attack>> RandomAttacks;

    /// That of the strongest attack, which is what the summon's card shows.
    IntRange DamageRange() const override;
    IntRange GetHighestDamageBehavior() const;
    void Initialize(IBrinkoAI& unit) override;
    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;

    /// "Active", "Attack", "Passive", or empty.
    static std::string TriggerFor(std::string_view attackName);
};

/// Sets one trigger of the unit's state machine.
class AIAttackBehavior_Animator : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_Animator);

public:
    std::string TriggerAttackName = "Attack";

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
};

/// One band of a ranged animator attack.
struct AnimatorRange {
    RECORD(AnimatorRange);

    /// Compared, squared, with the plain distance: give the square roots of the distances wanted.
    FloatRange Range{0, 1};
    std::string TriggerName;

    bool IsValid() const { return !TriggerName.empty(); }
};

/// Sets the trigger of the first band that the target lies in.
class AIAttackBehavior_AnimatorMultiRange : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_AnimatorMultiRange);

public:
    std::vector<AnimatorRange> AnimatorRanges;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
    static bool MustHaveRanges(const std::vector<AnimatorRange>& ranges) { return !ranges.empty(); }
};

/// Sets the state machine's "Attack" number to one of ten moves, and back a second later.
class AIAttackBehavior_RandomAttack : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_RandomAttack);

public:
    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
};

/// Plays a clip of the unit's model.
class AIBehavior_Attack_Animation : public AIBehavior_Attack {
    REFLECTED(AIBehavior_Attack_Animation);

public:
    std::string AnimName = "Attack";
    float AnimSpeed = 1;
    Playback AnimWrapMode = Playback::Once;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
};

/// A repair boat's mending of an ally, with its work and sail clips.
class AIAttackBehavior_Heal : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_Heal);

public:
    int HealAmount = 5;
    std::string HealAnimName = "fix";
    float HealAnimSpeed = 1;
    std::string MoveAnimName = "move";

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;

protected:
    void OnAttackOutOfRange(int index, IBrinkoAI& unit) override;
};

/// The state machine among the parts of the unit's hull.
Ref<ClipMachine> FindUnitAnimator(const IBrinkoAI& unit, Inactive inactive = Inactive::Skip);

} // namespace skerrow
