#pragma once

#include "game/ship/IDamageable.h"
#include "game/ship/StatusEffectData.h"

#include <optional>
#include <span>

namespace skerrow {

class BoatMotor;
class ParticleEmitter;

/// A timed condition on a damageable's object. A target has at most one of each kind, which is never renewed.
class StatusEffect : public Component {
    REFLECTED(StatusEffect);

public:
    /// Applies, in order, each entry that has a duration and that the target neither has already nor is immune to.
    static void TryApplyStatusEffects(IDamageable* target, const StatusEffectList& effectData);
    /// An effect counts until its last particle has faded.
    static bool TargetHasStatusEffect(const SceneObject& target, E_STATUS_EFFECT effect);
    /// False for a target that is missing or has no health.
    static bool TargetHasStatusEffect(const IDamageable* target, E_STATUS_EFFECT effect);

    // Of the first entry of the kind. The numbers are 0 without one.
    static std::optional<StatusEffectData> GetEffectByType(const StatusEffectList& effectData, E_STATUS_EFFECT effect);
    static float GetRadiusByType(const StatusEffectList& effectData, E_STATUS_EFFECT effect);
    static float GetDurationByType(const StatusEffectList& effectData, E_STATUS_EFFECT effect);
    /// The figure for cards, which is one tick more than is dealt.
    static int GetTotalDamageOverTime(const StatusEffectList& effectData);

    static std::span<const StatusEffectInfo> AllStatusEffects();
    /// Throws for NONE.
    static const StatusEffectInfo& GetStatusEffectInfo(E_STATUS_EFFECT effect);
    static std::string GetStatusEffectName(const StatusEffectData& data);
    /// The entry's figures, as rich text.
    static std::string GetStatusEffectDescription(const StatusEffectData& data);

    /// Ends the effect at once, without undoing a SLOW or a STOP.
    void DoDestroy();

    StatusEffectData EffectData;
    Ref<ParticleEmitter> EffectFX;

protected:
    void OnEnable() override;

private:
    Routine StatusEffectTick(StatusEffectData data);
    void Hinder();
    void Release();
    void ShowEffect();
    void DealDamage(bool isBoosted);

    Ref<IDamageable> Target;
    Ref<BoatMotor> Motor;
    float CachedSpeedModifier = 1;
    bool WasKinematic = false;
    bool IsHindering = false;
};

/// Beside a unit's body, says where the effects of its conditions hang.
class StatusEffectContainer : public Component {
    REFLECTED(StatusEffectContainer);

public:
    Ref<SceneObject> Container;

    Ref<SceneObject> GetParent() const { return Container; }
};

/// On a condition's effect, chooses its place on the target's model.
class StatusEffectPosition : public Component {
    REFLECTED(StatusEffectPosition);

public:
    void SetPositionFromEntity(const IDamageable* entity);

protected:
    virtual void SetPosition(const IDamageable& entity) = 0;
};

/// At the aim point.
class StatusEffectPosition_DamagePosition : public StatusEffectPosition {
    REFLECTED(StatusEffectPosition_DamagePosition);

protected:
    void SetPosition(const IDamageable& entity) override;
};

/// Above the aim point.
class StatusEffectPosition_Height : public StatusEffectPosition {
    REFLECTED(StatusEffectPosition_Height);

public:
    float Height = 0.5f;

protected:
    void SetPosition(const IDamageable& entity) override;
};

/// Marks a trigger at which a status-effect area of this kind makes a copy of itself.
class CombineStatusEffect : public Component {
    REFLECTED(CombineStatusEffect);

public:
    E_POOL_WEAPON Weapon = E_POOL_WEAPON::NONE;
};

} // namespace skerrow
