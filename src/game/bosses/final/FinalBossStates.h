#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/StateMachine.h"

// The phases of the final boss's cycle. Each is new whenever it is entered.
namespace skerrow {

class BrinkoAIEntity;
class BrinkoEnemy_FinalBoss;
class PositionTween;
class StateMachine_FinalBoss;

class State_FinalBossAttack : public State {
public:
    explicit State_FinalBossAttack(StateMachine_FinalBoss& machine);

    Ref<StateMachine_FinalBoss> StateMachineComp;
    Ref<BrinkoEnemy_FinalBoss> BossEntity;

    void Enter() override {}
    /// A frame, and nothing more.
    Routine Tick() override;
    void Exit() override {}

    /// For the pauseable switch that a phase schedules, which runs even once the phase is over.
    void ScheduleSwitch(float seconds);
    void SwitchToNextState() override {}

protected:
    template <class Next, class... Args>
    void SwitchTo(Args&&... args);
};

class FinalBossAttackState_Idle : public State_FinalBossAttack {
public:
    static constexpr float Duration = 3;

    using State_FinalBossAttack::State_FinalBossAttack;
    void Enter() override;
    void SwitchToNextState() override;
};

class FinalBossAttackState_ProjectileAttack : public State_FinalBossAttack {
public:
    static constexpr float SwitchDelay = 5;

    explicit FinalBossAttackState_ProjectileAttack(StateMachine_FinalBoss& machine);

    int NumProjectilesSpawned = 0;
    /// 3 to 5, drawn when the phase is made.
    int MaxNumProjectilesToSpawn;

    void Enter() override;
    void Exit() override;
    void SwitchToNextState() override;

private:
    void OnProjectileSpawned();
};

class FinalBossAttackState_SummonAttack : public State_FinalBossAttack {
public:
    static constexpr int MAX_NUM_OBSTACLES_TO_SPAWN = 4;
    static constexpr float SwitchDelay = 5;

    FinalBossAttackState_SummonAttack(StateMachine_FinalBoss& machine, bool canTransition);

    int NumObstaclesSpawned = 0;
    /// Cleared by the trident: the boss then stays at the surface.
    bool CanTransition = true;

    void Enter() override;
    void Exit() override;
    void SwitchToNextState() override;

private:
    void OnObstacleSummoned();
};

/// Dives, and tweens its body down out of sight.
class FinalBossAttackState_MoveUnderWater : public State_FinalBossAttack {
public:
    static constexpr float Depth = -10;
    static constexpr float Duration = 3;

    using State_FinalBossAttack::State_FinalBossAttack;
    void Enter() override;
    void Exit() override;
    void SwitchToNextState() override;

private:
    void OnTweenFinished();
    Ref<PositionTween> Tween;
};

class FinalBossAttackState_SpawnWhipTentacles : public State_FinalBossAttack {
public:
    static constexpr int MAX_NUM_TO_SPAWN = 4;
    static constexpr float Wait = 1;
    static constexpr float SurfaceDelay = 3;
    static constexpr float SlowTentacleSpeed = 0.25f;

    using State_FinalBossAttack::State_FinalBossAttack;

    std::vector<Ref<BrinkoAIEntity>> Entities;

    Routine Tick() override;
    void SwitchToNextState() override;
    /// Drops every tentacle that is gone or sunk.
    void OnEntityKilled();

private:
    Routine SpawnTentacles();
};

class FinalBossAttackState_MoveAboveWater : public State_FinalBossAttack {
public:
    static constexpr float Duration = 3;

    using State_FinalBossAttack::State_FinalBossAttack;
    void Enter() override;
    void SwitchToNextState() override;

private:
    void OnTweenFinished();
    Ref<PositionTween> Tween;
};

class FinalBossAttackState_Dead : public State_FinalBossAttack {
public:
    using State_FinalBossAttack::State_FinalBossAttack;
    void Enter() override;
};

} // namespace skerrow
