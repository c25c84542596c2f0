#pragma once

#include "game/bosses/BrinkoBoss.h"
#include "game/core/data/TimedActions.h"
#include "game/ship/DamageCondition.h"

#include <deque>

namespace skerrow {

class ClipMachine;
class IShip;

/// The clip events of the crab's model: its claws splash as they come down.
class CrabAnimatorEvent : public Component {
    REFLECTED(CrabAnimatorEvent);

public:
    Ref<SceneObject> RightClaw;
    Ref<SceneObject> LeftClaw;

    void RightClawSplash();
    void LeftClawSplash();

private:
    void Splash(const Ref<SceneObject>& claw, E_DEDICATED_GAME_SFX sound) const;
};

/// Beside the crab's clips: it knows its crab and its clip machine, and nothing more.
class CrabAnimController : public Component {
    REFLECTED(CrabAnimController);

public:
    Ref<ClipMachine> Animator;
    Ref<BrinkoBoss> Crab;

protected:
    void OnCreate() override;
};

/// The giant crab of the orcs' lair. It walks back and forth between two marks, Start and End, and can only be hurt
/// while it strikes: its claws when the player comes close in front of it, and two laser beams at the end of every
/// patrol.
class BrinkoBoss_Crab : public BrinkoBoss {
    REFLECTED(BrinkoBoss_Crab);

public:
    NESTED_ENUM(E_MOVE_DIRECTION, FORWARD, BACKWARDS);
    /// The strikes of an attack set.
    NESTED_ENUM(E_CRAB_ATTACK, CLAW_WITH_PAUSE, CLAW_WITHOUT_PAUSE, LASER);

    Ref<SceneObject> StartTransform;
    Ref<SceneObject> EndTransform;
    float MoveTime = 1;
    float AttackDistance = 5;
    IntRange DamageRange{100, 200};
    Ref<SceneObject> LeftClaw;
    Ref<SceneObject> RightClaw;
    Ref<SceneObject> LaserRightDestination;
    Ref<SceneObject> LaserLeftDestination;
    IntRange LaserDamage{30, 40};
    std::vector<DamageParticlesInfo> DamageParticles;
    Ref<ClipMachine> AnimController;
    int AttackCounter = -1;
    std::deque<E_CRAB_ATTACK> Attacks;

    static constexpr std::string_view WalkState = "BOSS_Crab_Walk";

    /// The strikes of the set that the counter names: 0, 1 and 2 in turn.
    static std::vector<E_CRAB_ATTACK> AttackSet(int counter);
    /// Moves the counter on to the next set and queues its strikes.
    void PopulateAttacks();

    void Aggro() override;
    void UnAggro() override;
    void Kill() override;
    void Hit(int damageAmount, bool showDamageCounter = true, bool playDeathSFX = true,
             bool giveRewards = true) override;
    void Hit(int damageAmount, Vec3 damagePosition, bool showDamageCounter = true, bool playDeathSFX = true,
             bool giveRewards = true) override;

    /// The first clip whose name holds the part, in seconds at the speed of the state now playing.
    float GetAnimationTime(std::string_view namePart) const;
    bool IsFighting() const { return static_cast<bool>(BattleCoroutine); }

protected:
    void OnCreate() override;
    void OnStart() override;
    float CalculateDeathAnimationDelay() override;
    void PlayDeathSplash(float delay) override;

private:
    Routine BattleTick();
    Routine Move(E_MOVE_DIRECTION direction);
    Routine DetermineAttack();
    Routine Attack(bool withPause);
    Routine RangedAttack();
    Routine ReturnToStart();
    Routine Strike(E_CRAB_ATTACK attack);
    /// Whether a blow glances off: a dead crab, or one that is not striking.
    bool TurnsBlow() const;
    void DetectDamage(bool left);
    void CancelClawChecks();
    void OnDamageConditionReached(int condition, int count);
    void FindTrack();
    bool FacesPlayer() const;
    float TrackLength() const;
    void SetRotating(bool rotating) const;

    RoutineHandle BattleCoroutine;
    TimedAction LeftDamageEvent;
    TimedAction RightDamageEvent;
    bool MayAttack = true;
};

} // namespace skerrow
