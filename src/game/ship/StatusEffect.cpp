/*
 * Runs timed conditions as components on the target's own object. TryApplyStatusEffects filters
 * the entries and starts a StatusEffectTick for each one accepted. That routine hinders the
 * target, shows the effect and deals damage at intervals, then calls Release and waits for the
 * particles before DoDestroy. A kill goes straight to DoDestroy, and a target switched off and on
 * is cleaned up by OnEnable. Hinder caches what it changes, and Release depends on those values to
 * put it back.
 */
#include "game/ship/StatusEffect.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/bosses/BossEntity.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/bars/UIStatusMarks.h"
#include "game/ship/AttachEffect.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/weapons/StatusEffectContact.h"

namespace skerrow {
namespace {

bool PlayerHasEquipped(std::string_view itemId) {
    return GameManager::IsPlayerAlive() && GameManager::GetPlayer()->IsItemEquipped(itemId);
}

// Bosses resist only STOP, while the player wearing Armor_Magic resists every kind. The equipment
// test goes first because it also establishes that the player is alive before GetPlayer is
// dereferenced.
bool IsImmune(const IDamageable& target, E_STATUS_EFFECT effect) {
    if (effect == E_STATUS_EFFECT::STOP && GetBossEntity(target.GetTransform()))
        return true;
    return PlayerHasEquipped("Armor_Magic") && target.InstanceID() == GameManager::GetPlayer()->InstanceID();
}

} // namespace

REFLECT(StatusEffect, Component);

void StatusEffect::TryApplyStatusEffects(IDamageable* target, const StatusEffectList& effectData) {
    if (!target || target->Health() < 1 || !target->GetTransform().IsActiveInScene())
        return;
    SceneObject& object = target->GetTransform();
    for (const StatusEffectData& data : effectData) {
        if (data.Duration < 1 || TargetHasStatusEffect(target, data.Effect) || IsImmune(*target, data.Effect))
            continue;
        // The spreading object gets the whole list and not just this entry, so the other
        // conditions are at hand when it touches someone.
        if (data.Effect == E_STATUS_EFFECT::SPREAD)
            SceneObject::Create("Spread_" + object.Name).Add<SpreadOnContact>().Setup(target, effectData);
        StatusEffect& effect = object.Add<StatusEffect>();
        // Set only after Add, because OnEnable takes a Target that is already set as the sign of
        // an interrupted effect.
        effect.Target = target;
        effect.StartRoutine(effect.StatusEffectTick(data));
    }
}

bool StatusEffect::TargetHasStatusEffect(const SceneObject& target, E_STATUS_EFFECT effect) {
    return std::ranges::any_of(target.GetAllInChildren<StatusEffect>(),
                               [&](const StatusEffect* running) { return running->EffectData.Effect == effect; });
}

bool StatusEffect::TargetHasStatusEffect(const IDamageable* target, E_STATUS_EFFECT effect) {
    return target && target->Health() > 0 && TargetHasStatusEffect(target->GetTransform(), effect);
}

void StatusEffect::OnEnable() {
    // Only a target that was switched off and on again gets here with an effect under way. That ended the routine.
    if (Target) {
        // Must precede DoDestroy, which undoes neither a SLOW nor a STOP.
        Release();
        DoDestroy();
    }
}

// Takes the entry by value: the routine outlives the call that started it, and a reference into
// the caller's list could dangle after the first wait.
Routine StatusEffect::StatusEffectTick(StatusEffectData data) {
    EffectData = data;
    Target->OnKill().Add(this, &StatusEffect::DoDestroy);
    Hinder();
    ShowEffect();
    UIStatusMarks::Register(*this, Target.Get());
    // With an interval of 0 the loop below would never advance t, and a negative one would move it
    // backwards.
    if (EffectData.DamageInterval <= 0) {
        Log::Error("{} has damage interval of 0!", EffectData.Effect);
        EffectData.DamageInterval = 1;
    }

    const bool isBoosted = Target->Layer() == LAYER_ENEMY && PlayerHasEquipped("stat_modifier_damage");
    const auto duration = static_cast<float>(EffectData.Duration);
    // Nothing is dealt at t = 0. With a duration of 3 and an interval of 1, t runs through 0, 1
    // and 2, so damage falls after one and two seconds and the effect ends after three.
    for (float t = 0; t < duration && Target && Target->Health() > 0; t += EffectData.DamageInterval) {
        co_await GameManager::WhilePaused();
        // Checked again because the target can disappear while the game is paused.
        if (t > 0 && Target)
            DealDamage(isBoosted);
        co_await Seconds(EffectData.DamageInterval);
    }

    // The target is freed here, before the particles fade, but the component stays and so still
    // blocks a new effect of its kind.
    Release();
    UIStatusMarks::Unregister(InstanceId());
    if (EffectFX)
        EffectFX->Stop();
    co_await Until([&] { return !EffectFX || EffectFX->LiveCount() == 0; });
    DoDestroy();
}

void StatusEffect::DealDamage(bool isBoosted) {
    if (EffectData.Effect != E_STATUS_EFFECT::DOT || EffectData.DamagePerSecond < 1)
        return;
    int damage = EffectData.DamagePerSecond;
    // Rounds up: a modifier of 1.5 on 5 damage gives 7.5 and deals 8.
    if (isBoosted)
        damage = CeilToInt(GameManager::GetPlayer()->DamageModifier * static_cast<float>(damage));
    Target->Hit(damage, false);
    if (EffectData.DamageText != E_POOL_LABEL::NONE)
        InGameHUD::ThrowScreenLabel(std::to_string(damage), Target, EffectData.DamageText);
}

void StatusEffect::Hinder() {
    Body* body = Target->RigidbodyComponent();
    if (!body)
        return;
    Motor = body->Self().Get<BoatMotor>();
    IsHindering = true;
    // Replaces the motor's modifier and does not multiply it: a penalty of 0.3 sets 0.7 whatever
    // was there before, and the old value is kept for Release.
    if (EffectData.Effect == E_STATUS_EFFECT::SLOW && Motor)
        CachedSpeedModifier = std::exchange(Motor->MaxSpeedModifier, 1 - EffectData.SlowPenalty);
    else if (EffectData.Effect == E_STATUS_EFFECT::STOP && Motor)
        Motor->Stop();
    else if (EffectData.Effect == E_STATUS_EFFECT::STOP)
        WasKinematic = std::exchange(body->IsKinematic, true);
}

void StatusEffect::Release() {
    // The exchange lets the undoing happen once, however often this is called, and skips it when
    // Hinder found no body.
    if (!std::exchange(IsHindering, false) || !Target)
        return;
    if (EffectData.Effect == E_STATUS_EFFECT::STOP) {
        if (Motor)
            Motor->ResetMotor();
        // With a motor the body follows the pause state, so an effect that ends during a pause
        // does not set it loose; without one it gets back its earlier state.
        if (Body* body = Target->RigidbodyComponent())
            body->IsKinematic = Motor ? GameManager::GameIsPaused() : WasKinematic;
    } else if (EffectData.Effect == E_STATUS_EFFECT::SLOW && Motor) {
        Motor->MaxSpeedModifier = CachedSpeedModifier;
        // A SLOW that runs out must not restart a motor that a STOP still holds.
        if (!TargetHasStatusEffect(Target.Get(), E_STATUS_EFFECT::STOP))
            Motor->ShouldProcessMove = true;
    }
}

void StatusEffect::ShowEffect() {
    if (EffectData.VFX != E_POOL_VFX::NONE)
        EffectFX = BrinkoObjectManager::Instance->GetVFX(EffectData.VFX);
    if (!EffectFX)
        return;

    SceneObject& effect = EffectFX->Self();
    const Body* body = Target->RigidbodyComponent();
    const auto* container = body ? body->Self().Get<StatusEffectContainer>() : nullptr;
    // The place is chosen in order: the unit's own container, then the rule on the effect itself,
    // then the aim point relative to the hull.
    if (container && container->Container) {
        AttachEffect(*EffectFX, *container->Container);
        effect.SetRotation({});
    } else if (auto* placement = effect.Get<StatusEffectPosition>()) {
        // Has to run first, since the next line reads the parent and the height that it leaves on
        // the effect.
        placement->SetPositionFromEntity(Target);
        AttachEffect(*EffectFX, *effect.Parent(), Axis::Up * effect.LocalPosition().y);
    } else {
        const Collider* hull = Target->GetDamageCollider();
        SceneObject& parent = hull ? hull->Self() : Target->GetTransform();
        AttachEffect(*EffectFX, parent, parent.ToLocal(Target->GetDamageTargetPosition()));
    }
}

void StatusEffect::DoDestroy() {
    // Keeps a waiting StatusEffectTick from resuming on a component that is being destroyed.
    StopAllRoutines();
    UIStatusMarks::Unregister(InstanceId());
    if (Target)
        Target->OnKill().Remove(this, &StatusEffect::DoDestroy);
    if (EffectFX)
        Stash(std::exchange(EffectFX, nullptr));
    Destroy(this);
}

} // namespace skerrow
