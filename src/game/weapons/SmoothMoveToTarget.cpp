#include "game/weapons/SmoothMoveToTarget.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(SmoothMoveToTarget, Component,
        FIELDS(Lifetime, MoveSpeed, TimeBetweenDamageTick, DamageRadius, DamageRange, StatusEffects, OnLaunchVFX,
               InAirVFX, OnHitVFX, OnSplashVFX, OnHitSFX, OnSplashSFX));

} // namespace skerrow
