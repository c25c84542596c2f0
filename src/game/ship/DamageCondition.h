#pragma once

#include "engine/scene/Component.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class BrinkoAIEntity;
class BrinkoSpacialSound;
class ParticleEmitter;

/// One stage of visible damage.
struct DamageConditionInfo {
    RECORD(DamageConditionInfo);

    E_POOL_VFX VFX = E_POOL_VFX::NONE;
    /// Played once when the stage appears.
    E_GAME_SFX SFX = E_GAME_SFX::NONE;
    E_POOL_SPATIAL_SOUND SFXLoop = E_POOL_SPATIAL_SOUND::NONE;
    /// Where the effect hangs: on this object, or else at `position` on the model.
    Ref<SceneObject> OverridePosition;
    Vec3 position{0};

    /// The stage shows below this fraction of health.
    float Threshold = 0;
    Ref<ParticleEmitter> DamageParticle;
    Ref<BrinkoSpacialSound> SpacialSound;
};

/// Makes a hull smoke and burn as its health falls. On a unit with a shield it also shows and recharges that.
class DamageCondition : public Component {
    REFLECTED(DamageCondition);

public:
    /// Mildest first.
    std::vector<DamageConditionInfo> DamageInfo;
    /// Carries a stage's index and the number of stages. Every update raises it for each stage that shows.
    Event<int, int> OnConditionReached;

    /// Spaces the thresholds evenly. Until then, which is the first frame at the latest, updates do nothing.
    void Initialize();
    void UpdateConditions(float healthDelta);
    /// Puts untracked, silent copies of the first stages' effects on another model.
    void TransferConditionsTo(SceneObject& parent, int numStages) const;
    void StashAll();
    void StashParticles();
    void StashSound();

protected:
    void OnCreate() override;
    void OnFirstFrame() override { Initialize(); }
    virtual SceneObject& GetParentTransform() const;

private:
    void Show(DamageConditionInfo& stage);
    void MakeShields();
    void ShowShields(bool shown) const;
    void OnEntityHit();
    Routine RechargeShield();

    int Length = -1;
    Ref<SceneObject> ParentTransform;
    Ref<BrinkoAIEntity> Entity;
    std::vector<Ref<SceneObject>> Shields;
    RoutineHandle Recharge;
};

/// The order of a unit's children.
ENUM(E_TRANSFORM_INDEX, MESH, COLLIDER, VFX);

/// Hangs its stages on a chosen child.
class DamageCondition_WithTransform : public DamageCondition {
    REFLECTED(DamageCondition_WithTransform);

public:
    E_TRANSFORM_INDEX TransformIndex = E_TRANSFORM_INDEX::MESH;

protected:
    SceneObject& GetParentTransform() const override;
};

/// A boss's own effects for one stage of damage.
struct DamageParticlesInfo {
    RECORD(DamageParticlesInfo);

    int Condition = 0;
    /// Plays on when another stage is reached.
    bool ShouldStay = false;
    std::vector<Ref<ParticleEmitter>> Particles;

    void PlayParticles() const;
    void StopParticles() const;
};

} // namespace skerrow
