#pragma once

#include "game/core/data/Ranges.h"
#include "game/core/data/TimedActions.h"
#include "game/services/audio/SoundIds.h"
#include "game/ship/IDamageable.h"
#include "game/ship/StatusEffectData.h"

namespace skerrow {

class AudioSource;

/// A cloud that drifts over the water towards the nearest unit of the other side and stings everything of that side
/// within a small radius, several times a second, until its lifetime is over.
class SmoothMoveToTarget : public Component {
    REFLECTED(SmoothMoveToTarget);

public:
    // Copied from the item; the cloud plays only the hit effect.
    E_POOL_VFX OnLaunchVFX = E_POOL_VFX::LAUNCH_BASIC;
    E_POOL_VFX InAirVFX = E_POOL_VFX::TRAIL_PLAYER;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::HIT_BASIC;
    E_POOL_VFX OnSplashVFX = E_POOL_VFX::SPLASH_BASIC;
    bool ShouldModulate = true;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::IMPACT_THUD;
    E_GAME_SFX OnLaunchSFX = E_GAME_SFX::NONE;
    E_DEDICATED_GAME_SFX OnSplashSFX = E_DEDICATED_GAME_SFX::NONE;
    /// A loop that is heard only while something is being hurt.
    Ref<AudioSource> DamageSource;
    IntRange DamageRange{1, 4};
    StatusEffectList StatusEffects;
    float Lifetime = 10;
    float MoveSpeed = 1.75f;
    float TimeBetweenDamageTick = 0.25f;
    float DamageRadius = 0.15f;
    LayerMask Layer;
    Ref<IDamageable> Target;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void LookForTarget();
    void MoveToTarget();
    Routine DamageTicks();
    bool DamagePass();
    void End();
    void SetDamageSoundVolume(float volume) const;

    Ref<SceneObject> TransComp;
    TimedAction EndEvent;
    /// The units struck in this pass, kept between passes for its room.
    std::vector<ObjectId> HitEnts;
};

} // namespace skerrow
