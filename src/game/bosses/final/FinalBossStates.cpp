/*
 * Runs the boss through a ring of phases: idle, projectiles, summoning, the dive, the tentacles,
 * surfacing, and idle again. Each of these builds its successor and hands it to the state machine,
 * so counters start afresh every time round. What ends a phase differs: a pauseable timer for the
 * first three, the end of a body tween for the dive and the surfacing, and a routine that waits
 * for the tentacles to die. Some settings span phases: idle opens the trident's use and the dive
 * closes it, and the protection given at the end of summoning is lifted by the next idle.
 */
#include "game/bosses/final/FinalBossStates.h"

#include "engine/animation/Tweens.h"
#include "engine/base/Random.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/bosses/BrinkoEnemy_FinalBoss.h"
#include "game/bosses/final/BrinkoAnimator_FinalBoss.h"
#include "game/bosses/final/StateMachine_FinalBoss.h"
#include "game/core/data/TimedActions.h"
#include "game/core/managers/GameManager.h"
#include "game/missions/MissionManager.h"
#include "game/ship/BoatMotor.h"

namespace skerrow {

namespace {

constexpr int FewestProjectiles = 3;
constexpr int MostProjectiles = 5;

void SetTridentReady(bool ready) {
    if (MissionManager::Instance)
        MissionManager::Instance->CanActivateTrident = ready;
}

/// A tween of the body's local position, kept by the phase and removed when it ends.
Ref<PositionTween> TweenBody(StateMachine_FinalBoss& machine, Vec3 to, float duration, Callback<> finished) {
    // Without a MeshHolder nothing starts and finished is not called. The dive and the surfacing
    // both switch from that callback, so they need a MeshHolder to move on.
    if (!machine.MeshHolder)
        return nullptr;
    PositionTween& tween = PositionTween::Start(*machine.MeshHolder, duration, to);
    // Keeps the movement on game time rather than real time.
    tween.UsesRealTime = false;
    tween.Then(std::move(finished));
    return &tween;
}

} // namespace

State_FinalBossAttack::State_FinalBossAttack(StateMachine_FinalBoss& machine)
    : StateMachineComp(&machine), BossEntity(machine.Self().Get<BrinkoEnemy_FinalBoss>()) {
    // The boss component on the machine's own object comes first; the machine's Entity is the
    // fallback.
    if (!BossEntity)
        BossEntity = machine.Entity;
}

Routine State_FinalBossAttack::Tick() {
    co_await NextFrame();
}

void State_FinalBossAttack::ScheduleSwitch(float seconds) {
    // The callback is given a shared pointer to the phase, so the phase must already be owned by
    // one. That rules out calling this from a constructor, where shared_from_this throws.
    const auto self = std::static_pointer_cast<State_FinalBossAttack>(shared_from_this());
    InvokePauseable(Callback<>(self, &State_FinalBossAttack::SwitchToNextState), seconds);
}

template <class Next, class... Args>
void State_FinalBossAttack::SwitchTo(Args&&... args) {
    // The machine goes first and further arguments follow it, as each phase's constructor expects;
    // the projectile phase passes true for CanTransition this way.
    if (StateMachineComp)
        StateMachineComp->SwitchState(std::make_shared<Next>(*StateMachineComp, std::forward<Args>(args)...));
}

void FinalBossAttackState_Idle::Enter() {
    if (BossEntity) {
        // Undoes the end of the summoning phase, which drops the aggro and turns GodMode on before
        // the dive.
        BossEntity->Aggro();
        BossEntity->GodMode = false;
    }
    ScheduleSwitch(Duration);
    if (StateMachineComp) {
        StateMachineComp->ToggleBossWake(true);
        StateMachineComp->ToggleRandomSound(true);
    }
    // From here the trident may be used, through the projectile and summoning phases, until
    // MoveUnderWater begins.
    SetTridentReady(true);
}

void FinalBossAttackState_Idle::SwitchToNextState() {
    SwitchTo<FinalBossAttackState_ProjectileAttack>();
}

// The upper bound of the draw is exclusive, hence the + 1: Int(3, 6) gives 3, 4 or 5.
FinalBossAttackState_ProjectileAttack::FinalBossAttackState_ProjectileAttack(StateMachine_FinalBoss& machine)
    : State_FinalBossAttack(machine), MaxNumProjectilesToSpawn(Random.Int(FewestProjectiles, MostProjectiles + 1)) {}

void FinalBossAttackState_ProjectileAttack::Enter() {
    if (!StateMachineComp)
        return;
    StateMachineComp->GiveAttackBehavior(StateMachineComp->ProjectileAttack.Get());
    if (const Ref<BrinkoAnimator_FinalBoss>& animator = StateMachineComp->AnimatorComp) {
        // The listener holds the phase weakly, so the animator does not keep it alive, and an
        // event that comes after it is gone does nothing.
        const std::weak_ptr<State> self = weak_from_this();
        animator->OnProjectileSpawned.Add(StateMachineComp.Get(), [self] {
            if (const auto phase = std::static_pointer_cast<FinalBossAttackState_ProjectileAttack>(self.lock()))
                phase->OnProjectileSpawned();
        });
    }
}

void FinalBossAttackState_ProjectileAttack::OnProjectileSpawned() {
    if (++NumProjectilesSpawned >= MaxNumProjectilesToSpawn)
        ScheduleSwitch(SwitchDelay);
}

void FinalBossAttackState_ProjectileAttack::Exit() {
    // Listeners were added under the machine as owner, so they are removed by that same key.
    // Registering under another owner would leave them behind after the phase.
    if (StateMachineComp && StateMachineComp->AnimatorComp)
        StateMachineComp->AnimatorComp->OnProjectileSpawned.RemoveAll(StateMachineComp.Get());
}

void FinalBossAttackState_ProjectileAttack::SwitchToNextState() {
    SwitchTo<FinalBossAttackState_SummonAttack>(true);
}

FinalBossAttackState_SummonAttack::FinalBossAttackState_SummonAttack(StateMachine_FinalBoss& machine,
                                                                     bool canTransition)
    : State_FinalBossAttack(machine), CanTransition(canTransition) {}

void FinalBossAttackState_SummonAttack::Enter() {
    if (!StateMachineComp)
        return;
    StateMachineComp->GiveAttackBehavior(StateMachineComp->SummonObstaclesAttack.Get());
    const std::weak_ptr<State> self = weak_from_this();
    const auto phase = [self] { return std::static_pointer_cast<FinalBossAttackState_SummonAttack>(self.lock()); };
    if (const Ref<BrinkoAnimator_FinalBoss>& animator = StateMachineComp->AnimatorComp)
        animator->OnObstacleSummoned.Add(StateMachineComp.Get(), [phase] {
            if (const auto summoning = phase())
                summoning->OnObstacleSummoned();
        });
    // Using the trident during this phase cancels the dive: the switch may already be scheduled,
    // but SwitchToNextState tests CanTransition when it runs and then does nothing. Exit removes
    // the listener, so a later use does not reach this phase.
    if (MissionManager::Instance)
        MissionManager::Instance->OnTridentActivated.Add(StateMachineComp.Get(), [phase] {
            if (const auto summoning = phase())
                summoning->CanTransition = false;
        });
}

void FinalBossAttackState_SummonAttack::OnObstacleSummoned() {
    // The count rises before the test, so the first three obstacles return here and the fourth
    // goes on.
    if (++NumObstaclesSpawned < MAX_NUM_OBSTACLES_TO_SPAWN)
        return;
    // The boss stops attacking and cannot be hurt during the SwitchDelay of 5 seconds before it
    // dives.
    if (BossEntity) {
        BossEntity->UnAggro();
        BossEntity->GodMode = true;
        BossEntity->ClearAttackBehaviors();
    }
    ScheduleSwitch(SwitchDelay);
}

void FinalBossAttackState_SummonAttack::Exit() {
    if (!StateMachineComp)
        return;
    if (StateMachineComp->AnimatorComp)
        StateMachineComp->AnimatorComp->OnObstacleSummoned.RemoveAll(StateMachineComp.Get());
    if (MissionManager::Instance)
        MissionManager::Instance->OnTridentActivated.RemoveAll(StateMachineComp.Get());
}

void FinalBossAttackState_SummonAttack::SwitchToNextState() {
    if (CanTransition)
        SwitchTo<FinalBossAttackState_MoveUnderWater>();
}

void FinalBossAttackState_MoveUnderWater::Enter() {
    if (!StateMachineComp)
        return;
    StateMachineComp->ToggleBossWake(false);
    StateMachineComp->PlayRiseLowerParticle();
    const Vec3 from = StateMachineComp->MeshHolder ? StateMachineComp->MeshHolder->LocalPosition() : Vec3{};
    const auto self = std::static_pointer_cast<FinalBossAttackState_MoveUnderWater>(shared_from_this());
    // Only the height changes: from local (1, 0, 2) the body goes to (1, -10, 2) in 3 seconds.
    Tween = TweenBody(*StateMachineComp, {from.x, Depth, from.z}, Duration,
                      {self, &FinalBossAttackState_MoveUnderWater::OnTweenFinished});
    SetTridentReady(false);
}

void FinalBossAttackState_MoveUnderWater::OnTweenFinished() {
    if (StateMachineComp)
        StateMachineComp->StopRiseLowerParticle();
    SwitchToNextState();
    // Destroyed last, so that nothing of the phase is used once the tween and the callback it
    // carries are gone.
    if (Tween)
        Destroy(*Tween);
}

void FinalBossAttackState_MoveUnderWater::Exit() {
    // Idle turned the random sounds on; they stop as the phase ends, when the body is already
    // down.
    if (StateMachineComp)
        StateMachineComp->ToggleRandomSound(false, false);
}

void FinalBossAttackState_MoveUnderWater::SwitchToNextState() {
    SwitchTo<FinalBossAttackState_SpawnWhipTentacles>();
}

Routine FinalBossAttackState_SpawnWhipTentacles::Tick() {
    // This routine runs on the game manager and keeps its phase alive.
    const auto self = std::static_pointer_cast<FinalBossAttackState_SpawnWhipTentacles>(shared_from_this());
    // All tentacles are placed before the list is first tested, so killing the first one before
    // the second appears does not end the phase. If there is no prefab, the list stays empty and
    // the boss starts to surface after about 1 + 3 = 4 seconds.
    co_await SpawnTentacles();
    // The list is emptied by OnEntityKilled; this loop just looks at it again about once a second,
    // and not while the game is paused.
    while (!self->Entities.empty()) {
        co_await GameManager::WhilePaused();
        co_await Seconds(Wait);
    }
    co_await Seconds(SurfaceDelay);
    self->SwitchToNextState();
}

// Each copy is woken as it is placed: a tentacle outside the ship's waking range, or one written active, would
// otherwise never fight, and the boss would never surface.
Routine FinalBossAttackState_SpawnWhipTentacles::SpawnTentacles() {
    const auto self = std::static_pointer_cast<FinalBossAttackState_SpawnWhipTentacles>(shared_from_this());
    co_await Seconds(Wait);
    for (int i = 0; i < MAX_NUM_TO_SPAWN; ++i) {
        // Read anew on each pass, since the machine may have gone during the wait.
        const Ref<StateMachine_FinalBoss> machine = self->StateMachineComp;
        if (!machine || !machine->WhipTentaclePrefab)
            break;
        const Vec3 place = machine->GetTentacleSpawnPosition(machine->GetUnadjustedSpawnPosition(i));
        BrinkoAIEntity& tentacle = SpawnCopy(*machine->WhipTentaclePrefab, place, Quat{});
        tentacle.Self().SetActive(true);
        // Weak, because the phase holds the tentacles in Entities: a strong pointer here would tie
        // the two together in a circle.
        tentacle.OnKill().Add(machine.Get(), [weak = std::weak_ptr(self)] {
            if (const auto phase = weak.lock())
                phase->OnEntityKilled();
        });
        // Tentacles 0 and 2 are slowed to a quarter of their top speed, 1 and 3 keep theirs.
        if (i % 2 == 0)
            if (BoatMotor* motor = tentacle.Self().GetInChildren<BoatMotor>(Inactive::Include))
                motor->MaxSpeedModifier = SlowTentacleSpeed;
        // Listed, with the kill listener attached, before Activate, so that a kill from then on
        // finds the tentacle in the list.
        self->Entities.emplace_back(&tentacle);
        tentacle.Activate();
        co_await Seconds(Wait);
    }
    co_await NextFrame();
}

void FinalBossAttackState_SpawnWhipTentacles::OnEntityKilled() {
    // Sweeps the whole list instead of looking for the one that was killed. Health below 1 counts
    // as sunk, so it must have dropped that far by the time the kill event comes, or the entry
    // stays and the phase goes on waiting.
    std::erase_if(Entities, [](const Ref<BrinkoAIEntity>& tentacle) { return !tentacle || tentacle->Health() < 1; });
}

void FinalBossAttackState_SpawnWhipTentacles::SwitchToNextState() {
    SwitchTo<FinalBossAttackState_MoveAboveWater>();
}

void FinalBossAttackState_MoveAboveWater::Enter() {
    if (!StateMachineComp)
        return;
    StateMachineComp->PlayRiseLowerParticle();
    const auto self = std::static_pointer_cast<FinalBossAttackState_MoveAboveWater>(shared_from_this());
    // The target is the local origin in x and z as well as in height, so the body's resting place
    // under its parent must be zero.
    Tween = TweenBody(*StateMachineComp, {}, Duration, {self, &FinalBossAttackState_MoveAboveWater::OnTweenFinished});
}

void FinalBossAttackState_MoveAboveWater::OnTweenFinished() {
    if (StateMachineComp) {
        StateMachineComp->StopRiseLowerParticle();
        // The wake returns only when the body is up, whereas the dive turns it off at the start.
        StateMachineComp->ToggleBossWake(true);
    }
    SwitchToNextState();
    if (Tween)
        Destroy(*Tween);
}

void FinalBossAttackState_MoveAboveWater::SwitchToNextState() {
    SwitchTo<FinalBossAttackState_Idle>();
}

// Schedules nothing and inherits the empty SwitchToNextState, so this phase leads to no other.
void FinalBossAttackState_Dead::Enter() {
    if (StateMachineComp)
        StateMachineComp->ToggleBossWake(false);
}

} // namespace skerrow
