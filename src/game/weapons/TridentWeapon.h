#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace skerrow {

class BrinkoEnemy_FinalBoss;
class LineRibbon;
class ParticleEmitter;

/// The trident summoned over the player's ship for the last blow: it charges for five seconds, and when fired beams
/// at the final boss, flies into it and kills it.
class TridentWeapon : public Component {
    REFLECTED(TridentWeapon);

public:
    static constexpr float ChargeSeconds = 5;

    Ref<ParticleEmitter> SummonEffect;
    Ref<ParticleEmitter> EnergyEffect;
    Ref<LineRibbon> BeamEffect;
    AudioClip ChargeSound;
    AudioClip BeamSound;
    AudioClip LaunchSound;
    AudioClip ImpactSound;
    /// The trident itself, which flies to the boss.
    Ref<SceneObject> TridentGo;
    Event<> OnTridentReadyEvent;
    Event<> OnTridentLaunchedEvent;
    Ref<BrinkoEnemy_FinalBoss> FinalBoss;

    /// The boss's strike point, or none.
    Ref<SceneObject> BossTargetTransform() const;

    void StartCharge();
    /// Does nothing without a final boss.
    void FireWeapon();

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Ready();
    Routine FireRoutine();
    Routine Launch();
    Routine Track();
    void ShowBeam(bool shown) const;
};

} // namespace skerrow
