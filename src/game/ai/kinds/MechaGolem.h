#pragma once

#include "engine/audio/AudioClip.h"
#include "game/ai/kinds/Guards.h"

#include <deque>

namespace skerrow {

class BrinkoEnemy_MechaGolem;
class PlayRandomSound;

/// One attack of the golem's round, with the clips it shouts as it fires.
struct AttackData {
    RECORD(AttackData);

    Ref<AIBehavior_Attack> AttackBehavior;
    std::vector<AudioClip> OnAttackClips;
    /// The unit running the attack, from its start.
    Ref<IBrinkoAI> Owner;

    /// Waits out the attack's cooldown, then for the ship to come within its reach and arc, and fires once.
    static Routine ProcessAttack(int attackIndex, Ref<BrinkoEnemy_MechaGolem> owner);
    /// A whole number of seconds of unpaused play, drawn from the attack's cooldown.
    static Routine WaitWhileCooldown(Ref<AIBehavior_Attack> attack);
};

/// The dwarves' mech: a guard that, once released, fires its own attacks strictly in turn, one at a time, instead of
/// leaving them to the AI manager.
class BrinkoEnemy_MechaGolem : public BrinkoEnemy_Guard {
    REFLECTED(BrinkoEnemy_MechaGolem);

public:
    /// In firing order.
    std::vector<AttackData> Attacks;
    /// Heard only while it fights.
    Ref<PlayRandomSound> RandomSoundComponent;

    void SetGuardState(bool guarding) override;
    /// Queues a round of every attack, unless one is still queued; forced, it starts the round afresh.
    void PopulateAttacks(bool forceRefresh);
    bool IsFighting() const { return static_cast<bool>(BattleRoutine); }

protected:
    float CalculateDeathAnimationDelay() override;

private:
    Routine BattleTick();
    void SwitchVoice(bool on);

    RoutineHandle BattleRoutine;
    std::deque<Routine> CurrentAttacks;
};

} // namespace skerrow
