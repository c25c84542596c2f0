/*
 * Runs the golem's attacks as a repeating queue. SetGuardState(false) fills the queue and starts
 * BattleTick, which takes one routine from the front, awaits it to its end and refills the queue
 * when it is empty. SetGuardState(true) stops that loop and the voice. BattleRoutine is shared
 * between them and tells whether a fight is on.
 */
#include "game/ai/kinds/MechaGolem.h"

#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/core/managers/GameManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/services/audio/PlayRandomSound.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

/// The wreck of the mech stands a long while before it goes.
constexpr float WreckSeconds = 30;

} // namespace

REFLECT_RECORD(AttackData, FIELDS(AttackBehavior, OnAttackClips));
REFLECT(BrinkoEnemy_MechaGolem, BrinkoEnemy_Guard, FIELDS(Attacks, RandomSoundComponent));

Routine AttackData::WaitWhileCooldown(Ref<AIBehavior_Attack> attack) {
    float left = static_cast<float>(attack->AttackCooldown.GetRandom());
    while (left > 0) {
        // Paused frames leave the time as it is, so a draw of 3 lasts three seconds of play
        // however long the pause.
        if (!GameManager::GameIsPaused())
            left -= Time::Delta();
        co_await NextFrame();
    }
}

Routine AttackData::ProcessAttack(int attackIndex, Ref<BrinkoEnemy_MechaGolem> owner) {
    if (attackIndex < 0 || attackIndex >= static_cast<int>(owner->Attacks.size()))
        co_return;
    const Ref<AIBehavior_Attack> attack = owner->Attacks[attackIndex].AttackBehavior;
    if (!attack) {
        // An empty entry still takes its turn, so that a round of them cannot spin within one frame.
        co_await NextFrame();
        co_return;
    }
    owner->Attacks[attackIndex].Owner = owner.Get();
    co_await WaitWhileCooldown(attack);

    Ref<Ship> target = GameManager::GetPlayer();
    // A lost ship ends the wait as well; otherwise the round would hang here with nothing left to
    // aim at.
    co_await Until([&] { return !target || attack->CanAttack(attackIndex, *owner, target.Get()); });
    if (!target)
        co_return;
    attack->Attack(attackIndex, *owner, target.Get());
    const std::vector<AudioClip>& clips = owner->Attacks[attackIndex].OnAttackClips;
    if (!clips.empty())
        BrinkoAudioManager::SFXManager->PlaySingleClip(clips[Random.Int(0, static_cast<int>(clips.size()))], 1, false);
}

float BrinkoEnemy_MechaGolem::CalculateDeathAnimationDelay() {
    BrinkoEnemy_Guard::CalculateDeathAnimationDelay();
    return WreckSeconds;
}

void BrinkoEnemy_MechaGolem::SetGuardState(bool guarding) {
    BrinkoEnemy_Guard::SetGuardState(guarding);
    if (guarding) {
        BattleRoutine.Stop();
        BattleRoutine = {};
        SwitchVoice(false);
    } else if (!BattleRoutine) {
        // Reached only when no loop is running, so a second release does not restart the round;
        // the forced refill drops what an earlier fight left queued.
        PopulateAttacks(true);
        BattleRoutine = StartRoutine(BattleTick());
        SwitchVoice(true);
    }
}

void BrinkoEnemy_MechaGolem::PopulateAttacks(bool forceRefresh) {
    if (forceRefresh)
        CurrentAttacks.clear();
    if (!CurrentAttacks.empty())
        return;
    for (int i = 0; i < static_cast<int>(Attacks.size()); ++i)
        CurrentAttacks.push_back(AttackData::ProcessAttack(i, this));
}

Routine BrinkoEnemy_MechaGolem::BattleTick() {
    while (IsAggro() && Health() > 0 && !Attacks.empty()) {
        PopulateAttacks(false);
        // Taken off the queue before it is awaited: with three attacks the order is 0, 1, 2, and
        // the then empty queue is filled again from 0.
        Routine next = std::move(CurrentAttacks.front());
        CurrentAttacks.pop_front();
        co_await next;
    }
    // Cleared when the loop ends by itself, or the next release would take it for still running.
    BattleRoutine = {};
}

void BrinkoEnemy_MechaGolem::SwitchVoice(bool on) {
    if (RandomSoundComponent)
        RandomSoundComponent->SetEnabled(on);
}

} // namespace skerrow
