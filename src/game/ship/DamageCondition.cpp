/*
 * Shows damage stages by comparing the health fraction with each stage's threshold, and borrows
 * their effects and looping sounds from the pools. OnCreate finds the object they hang on, and
 * Initialize must have set the thresholds before UpdateConditions has any effect. A stage holds
 * what it borrowed until healing or one of the stash methods gives it back. Apart from the stages,
 * a unit that starts with a shield gets shield meshes, and each hit it survives restarts a delayed
 * recharge.
 */
#include "game/ship/DamageCondition.h"

#include "engine/base/Lists.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSpacialSound.h"
#include "game/ship/AttachEffect.h"

namespace skerrow {
namespace {

constexpr float ShieldRechargeDelay = 10;
constexpr float ShieldRechargeTime = 4;

template <class Pooled>
void StashAndForget(Ref<Pooled>& object) {
    // The reference is cleared as the object is handed back, so a stage cannot return it twice and
    // is free to borrow another.
    if (object)
        StashOrDestroy(std::exchange(object, nullptr));
}

} // namespace

REFLECT_RECORD(DamageConditionInfo, FIELDS(VFX, SFX, SFXLoop, position, OverridePosition));
REFLECT_RECORD(DamageParticlesInfo, FIELDS(Condition, ShouldStay, Particles));
REFLECT(DamageCondition, Component, FIELDS(DamageInfo));
REFLECT(DamageCondition_WithTransform, DamageCondition, FIELDS(TransformIndex));

void DamageCondition::OnCreate() {
    ParentTransform = GetParentTransform();
    GameManager::OnPlayerKilled.Add(this, &DamageCondition::StashSound);
    Entity = TryGetComponentInChildren<BrinkoAIEntity>(Self());
    if (Entity && Entity->InitialShield > 0)
        MakeShields();
}

// Prefers the model's first child, and falls back on the model itself when it has none.
SceneObject& DamageCondition::GetParentTransform() const {
    SceneObject& model = Self().Child(0);
    return model.ChildCount() > 0 ? model.Child(0) : model;
}

SceneObject& DamageCondition_WithTransform::GetParentTransform() const {
    // The enum's value serves as the child index, so the order of the children must match it. MESH
    // goes one level deeper and needs a child there.
    SceneObject& child = Self().Child(ToInt(TransformIndex));
    return TransformIndex == E_TRANSFORM_INDEX::MESH ? child.Child(0) : child;
}

void DamageCondition::Initialize() {
    Length = CountOf(DamageInfo);
    // Three stages get the thresholds 0.75, 0.5 and 0.25, so full health shows none and the last
    // one appears before death.
    for (int index = 0; index < Length; ++index)
        DamageInfo[index].Threshold = 1 - static_cast<float>(index + 1) / static_cast<float>(Length + 1);
}

// Stages add up: with three of them, a health of 0.4 shows the first two and puts the third away.
void DamageCondition::UpdateConditions(float healthDelta) {
    for (int index = 0; index < Length; ++index) {
        DamageConditionInfo& stage = DamageInfo.at(index);
        if (healthDelta < stage.Threshold) {
            OnConditionReached.Raise(index, Length);
            Show(stage);
        } else {
            StashAndForget(stage.DamageParticle);
            StashAndForget(stage.SpacialSound);
        }
    }
}

void DamageCondition::Show(DamageConditionInfo& stage) {
    BrinkoObjectManager& pools = *BrinkoObjectManager::Instance;
    // Borrows only when the stage has no effect yet, so repeated updates neither restart it nor
    // repeat its sound. If the pool gives none, the next update asks again.
    if (!stage.DamageParticle && (stage.DamageParticle = pools.GetVFX(stage.VFX))) {
        if (stage.OverridePosition)
            AttachEffect(*stage.DamageParticle, *stage.OverridePosition);
        else
            AttachEffect(*stage.DamageParticle, *ParentTransform, stage.position);
        if (stage.SFX != E_GAME_SFX::NONE && BrinkoAudioManager::SFXManager)
            BrinkoAudioManager::SFXManager->PlaySFX(stage.SFX);
    }

    // Checked apart from the effect, since StashSound can take the loop away while the effect
    // stays.
    if (stage.SpacialSound || stage.SFXLoop == E_POOL_SPATIAL_SOUND::NONE)
        return;
    if ((stage.SpacialSound = pools.GetSpacialSound<BrinkoSpacialSound>(stage.SFXLoop))) {
        SceneObject& sound = stage.SpacialSound->Self();
        sound.SetLayer(LAYER_DEFAULT);
        sound.SetParent(ParentTransform);
        sound.SetLocalPosition({});
        stage.SpacialSound->Play();
    }
}

void DamageCondition::TransferConditionsTo(SceneObject& parent, int numStages) const {
    // Counts the list itself rather than using Length, so this also works before Initialize.
    // Asking for more stages than there are is harmless.
    for (int index = 0; index < std::min(numStages, CountOf(DamageInfo)); ++index)
        if (const Ref<ParticleEmitter> effect = BrinkoObjectManager::Instance->GetVFX(DamageInfo[index].VFX))
            AttachEffect(*effect, parent, DamageInfo[index].position);
}

void DamageCondition::StashAll() {
    StashParticles();
    StashSound();
}

void DamageCondition::StashParticles() {
    for (DamageConditionInfo& stage : DamageInfo)
        StashAndForget(stage.DamageParticle);
}

void DamageCondition::StashSound() {
    for (DamageConditionInfo& stage : DamageInfo) {
        if (stage.SpacialSound)
            Log::Info("Stashed {}", stage.SpacialSound->Self().Name);
        StashAndForget(stage.SpacialSound);
    }
}

void DamageCondition::MakeShields() {
    // One shield is made for each mesh renderer found under the first child.
    for (const Ref<MeshRenderer>& mesh : TryGetComponentsInChildren<MeshRenderer>(Self().Child(0)))
        Shields.emplace_back(BrinkoObjectManager::Instance->SpawnShieldMesh(*mesh));
    ShowShields(true);
    Entity->OnHit().Add(this, &DamageCondition::OnEntityHit);
    Entity->OnKill().Add(this, [this] {
        // A recharge still running would otherwise show the shields again after the kill.
        Recharge.Stop();
        ShowShields(false);
    });
}

void DamageCondition::ShowShields(bool shown) const {
    for (const Ref<SceneObject>& shield : Shields)
        if (shield)
            shield->SetActive(shown);
}

void DamageCondition::OnEntityHit() {
    // Stopped before the health check, so a hit that leaves no health also ends the old recharge.
    // For a survivor the whole delay starts anew.
    Recharge.Stop();
    if (Entity->InitialShield < 1 || Entity->Health() < 1)
        return;
    ShowShields(Entity->Shield() > 0);
    Recharge = StartRoutine(RechargeShield());
}

Routine DamageCondition::RechargeShield() {
    co_await NextFrame();
    ShowShields(Entity->Shield() > 0);
    co_await Seconds(ShieldRechargeDelay);

    ShowShields(true);
    // The recharge starts from what is left. From 10 towards 50, the shield stands at 30 after two
    // of the four seconds.
    const auto start = static_cast<float>(Entity->Shield());
    for (float t = 0; t < ShieldRechargeTime; t += Time::Delta()) {
        Entity->SetShield(
            TruncateToInt(Lerp(start, static_cast<float>(Entity->InitialShield), t / ShieldRechargeTime)));
        co_await NextFrame();
    }
    // The last step in the loop falls short of the full time, and truncation rounds down, so the
    // full value is set here.
    Entity->SetShield(Entity->InitialShield);
}

void DamageParticlesInfo::PlayParticles() const {
    for (const Ref<ParticleEmitter>& effect : Particles)
        effect->Play();
}

void DamageParticlesInfo::StopParticles() const {
    for (const Ref<ParticleEmitter>& effect : Particles)
        effect->Stop();
}

} // namespace skerrow
