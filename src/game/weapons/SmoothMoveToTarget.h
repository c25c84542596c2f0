#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"
#include "game/ship/StatusEffectData.h"

namespace skerrow {

/// A drifting cloud that steers itself after the enemies and hurts what lies under it.
// PENDING: its steering, its damage ticks and its lifetime.
class SmoothMoveToTarget : public Component {
    REFLECTED(SmoothMoveToTarget);

public:
    float Lifetime = 10;
    float MoveSpeed = 1.75f;
    float TimeBetweenDamageTick = 0.25f;
    float DamageRadius = 0.15f;
    IntRange DamageRange{1, 2};
    StatusEffectList StatusEffects;
    E_POOL_VFX OnLaunchVFX = E_POOL_VFX::NONE;
    E_POOL_VFX InAirVFX = E_POOL_VFX::NONE;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::NONE;
    E_POOL_VFX OnSplashVFX = E_POOL_VFX::NONE;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::NONE;
    E_DEDICATED_GAME_SFX OnSplashSFX = E_DEDICATED_GAME_SFX::NONE;
};

} // namespace skerrow
