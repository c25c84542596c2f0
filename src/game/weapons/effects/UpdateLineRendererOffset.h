#pragma once

#include "engine/scene/Component.h"
#include "game/core/pools/PoolIds.h"

namespace skerrow {

class IDamageable;
class LineRibbon;
class Material;
class ParticleEmitter;

struct LightningInfo {
    Vec3 StartPosition{0};
    Ref<IDamageable> Target;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::NONE;
    /// Seconds for the tip to reach the target, and seconds that it then stays.
    float StrikeTime = 0;
    float StayTime = 0;
    int Damage = 0;
};

/// The pooled bolt of lightning: it reaches down from the sky, strikes one target, lingers and returns to its pool.
class UpdateLineRendererOffset : public Component {
    REFLECTED(UpdateLineRendererOffset);

public:
    /// The step by which its picture scrolls, and the seconds between steps.
    float Amount = 0.125f;
    float TimeBetweenOffset = 0.001f;

    /// The bolt must have been placed and activated.
    void StartLightning(const LightningInfo& info);
    void SetLineWidth(float width);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    Routine ScrollTexture();
    Routine Strike();
    void Impact();
    void MoveTip(Vec3 tip);

    Ref<LineRibbon> BeamRenderer;
    Ref<ParticleEmitter> BeamParticle;
    Held<Material> OwnMaterial;
    float SizeY = 0;
    LightningInfo Info;
};

} // namespace skerrow
