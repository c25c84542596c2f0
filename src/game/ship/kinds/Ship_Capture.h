#pragma once

#include "game/ship/Ship.h"
#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

class BrinkoUnitFacade;

/// The capture ship's own net: it hangs on the model between throws, so no stash timer may end it.
class Projectile_CaptureNet : public Projectile_Smart {
    REFLECTED(Projectile_CaptureNet);

public:
    float TimeBeforeStash() const override { return std::numeric_limits<float>::infinity(); }
    /// It reacts to a hit only while thrown.
    void SetFired(bool fired) { Fired = fired; }
};

/// Throws its net with each firing of its ability. A ship caught in it is held for a while, and the net comes back.
class Ship_Capture : public Ship {
    REFLECTED(Ship_Capture);

public:
    Ref<Projectile_Smart> Projectile_Net;
    /// Shown around a caught unit, scaled by its mass.
    Ref<SceneObject> Capture_Net;
    StatusEffectData NetStatusEffect{E_STATUS_EFFECT::STOP, 3, 0};
    int SnareDuration = 3;
    /// Where the net hangs on the model.
    Vec3 DefaultNetPosition{0};
    Vec3 DefaultNetRotation{0};
    /// The throw, in the ship's own axes.
    Vec3 NetThrowVelocity{0, 1.5f, 3};

    void FireActiveAbility() override;
    void Kill() override;

protected:
    void OnCreate() override;
    void OnWarmupBegin() override;

private:
    void ReadyNet();
    /// Back on the model at its own pose, still and harmless.
    void ParkNet();
    void LaunchNet();
    void OnNetHit(Projectile& projectile, Vec3 position, int damage, IDamageable* target);
    void ParkCaptureNet();
    Routine Snare(Ref<IDamageable> target, Ref<BrinkoUnitFacade> unit);

    Ref<SceneObject> NetHolder;
    RoutineHandle SnareRoutine;
};

} // namespace skerrow
