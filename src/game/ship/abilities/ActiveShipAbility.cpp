/*
 * Runs the cycle of firing and cooling down. A press that passes WaitForAbilityCheck sets
 * HasFiredActiveAbility and starts FireAbilityCallback; its base version starts the countdown,
 * whose end clears the flag again. A kind that overrides the callback must therefore reach
 * StartCooldown, or the ability stays locked.
 */
#include "game/ship/abilities/ActiveShipAbility.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {

REFLECT(ActiveShipAbility, Component,
        FIELDS(AudioSourceComponent, OnAbilitySFX, AbilityName, AbilityDescription, DamageRange, BaseCooldownTime));

void ActiveShipAbility::OnCreate() {
    ShipComponent = Self().Get<Ship>();
}

void ActiveShipAbility::OnEnable() {
    ShipComponent->OnKill().Add(this, &ActiveShipAbility::ShipComponent_OnKill);
}

void ActiveShipAbility::OnDisable() {
    // The ship may already be gone when the ability is switched off.
    if (ShipComponent)
        ShipComponent->OnKill().Remove(this, &ActiveShipAbility::ShipComponent_OnKill);
}

std::vector<AbilityStatInfo> ActiveShipAbility::GetStats() const {
    return {CooldownStat(), DamageStat(DamageRange.Average())};
}

void ActiveShipAbility::AddEffectStats(std::vector<AbilityStatInfo>& stats, const StatusEffectList& effects) {
    for (const StatusEffectData& data : effects)
        stats.push_back({FirstLetterUppercase(data.Effect), StatusEffect::GetStatusEffectInfo(data.Effect).IconName,
                         static_cast<float>(data.Duration)});
}

bool ActiveShipAbility::WaitForAbilityCheck() const {
    return HasFiredActiveAbility || GameManager::IsWarmupMode() || GameManager::GameIsPaused() ||
           ShipComponent->Health() < 1;
}

void ActiveShipAbility::TryFireActiveAbility() {
    if (WaitForAbilityCheck())
        return;
    // Set before the routine starts, so a second press is refused even if the kind begins its
    // cooldown late.
    HasFiredActiveAbility = true;
    PlaySFX();
    StartRoutine(FireAbilityCallback());
}

void ActiveShipAbility::PlaySFX() {
    if (AudioSourceComponent)
        AudioSourceComponent->Play();
    else
        PlaySoundEffect(OnAbilitySFX);
}

Routine ActiveShipAbility::FireAbilityCallback() {
    StartCooldown();
    co_await NextFrame();
}

void ActiveShipAbility::StartCooldown() {
    AbilityTimer = BaseCooldownTime;
    ResumeCooldown();
}

void ActiveShipAbility::ResumeCooldown() {
    HasFiredActiveAbility = true;
    // Two countdowns at once would both subtract from AbilityTimer and halve the wait.
    AbilityRoutine.Stop();
    AbilityRoutine = StartRoutine(AbilityCooldownCallback());
}

Routine ActiveShipAbility::AbilityCooldownCallback() {
    if (InGameHUD::Instance)
        InGameHUD::Instance->StartAbilityCooldown();
    while (AbilityTimer >= 0) {
        co_await GameManager::WhilePaused();
        AbilityTimer -= Time::Delta();
        // Passes the share still left: 2.5 of 10 seconds gives 0.25.
        if (InGameHUD::Instance)
            InGameHUD::Instance->UpdateCooldown(InverseLerp(0, BaseCooldownTime, AbilityTimer));
        co_await NextFrame();
    }
    // Cleared before OnAbilityReset, so an override already finds the ability ready.
    HasFiredActiveAbility = false;
    if (InGameHUD::Instance)
        InGameHUD::Instance->DoneCooldown();
    OnAbilityReset();
}

} // namespace skerrow
