#pragma once

#include "game/core/data/TimedActions.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"
#include "game/ship/IDamageable.h"
#include "game/ship/StatusEffectData.h"

namespace skerrow {

class ClipPlayer;
class SphereCollider;

/// Jaws that are tossed onto the water behind their owner and lie there for a while, with a bar that runs down. The
/// first ship of the other side to sail in is hit, dragged onto the trap and held by its STOP effect until the jaws
/// close and sink.
class SteelTrap : public Component {
    REFLECTED(SteelTrap);

public:
    // Kept for the owner's sake; the trap plays only the hit effect and the snap.
    E_POOL_VFX InAirVFX = E_POOL_VFX::NONE;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::HIT_BASIC;
    E_POOL_VFX OnSplashVFX = E_POOL_VFX::SPLASH_BASIC;
    E_POOL_VFX OnLaunchVFX = E_POOL_VFX::NONE;
    E_GAME_SFX OnLaunchSFX = E_GAME_SFX::NONE;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::IMPACT_THUD;
    E_DEDICATED_GAME_SFX OnSplashSFX = E_DEDICATED_GAME_SFX::NONE;
    int Damage = 0;
    /// The STOP entry's duration is how long the ship is held.
    StatusEffectList StatusEffects;
    Ref<SphereCollider> TriggerComp;
    Ref<ClipPlayer> AnimationComp;
    Ref<IDamageable> Target;

    void SetVFX(E_POOL_VFX inAir, E_POOL_VFX onHit, E_POOL_VFX onSplash, E_POOL_VFX onLaunch);
    void SetSFX(E_GAME_SFX launch, E_GAME_SFX hit, E_DEDICATED_GAME_SFX splash);
    /// An arc to the target, and then the lifetime, which only unpaused play counts down.
    void ThrowAndEnable(Vec3 target, float height, float travelTime, float lifetime);
    /// Closes and sinks the trap. Once for each throw, whether the lifetime ran out or the caught ship died.
    void DoDestroy();

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Throw(Vec3 target, float height, float travelTime);
    Routine Hold();
    void Snap();
    void Sink();
    void SetJawsOpen(bool open) const;
    void Forget(IDamageable* ship);

    TimedAction StashEvent;
    TimedAction SinkEvent;
    RoutineHandle Holding;
    bool IsClosing = false;
};

} // namespace skerrow
