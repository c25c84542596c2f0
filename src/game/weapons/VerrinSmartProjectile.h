#pragma once

#include "engine/base/Curve.h"
#include "game/core/data/VectorCurve.h"
#include "game/weapons/Projectile.h"

namespace skerrow {

/// A rocket that flies a curved arc to a point, or after a moving target, and strikes the first enemy hull it
/// touches. Kept alive, it stays with its owner after hits and splashes, for the next volley.
class VerrinSmartProjectile : public Projectile {
    REFLECTED(VerrinSmartProjectile);

public:
    bool RotateToPath = false;
    /// Advance of the arc each second, set by the launches.
    float Speed = 0;
    bool KeepAlive = false;
    /// Stored with a default at the first flight; no flight reads it.
    std::optional<Curve> SpeedCurve;
    /// Its y is the height of the arc's middle in a flight at a target, and 1 everywhere by default.
    VectorCurve PositionCurve;

    /// At a fixed point.
    virtual void Fire(Vec3 start, Vec3 end, float height, int damage, float speedMultiplier, E_GAME_SFX fireSFXIdx,
                      E_GAME_SFX hitSFXIdx);
    /// After a moving target. The height is not used: the arc's comes from PositionCurve.
    virtual void FireAt(Vec3 start, SceneObject& target, float height, int damage, float speedMultiplier,
                        E_GAME_SFX fireSFXIdx, E_GAME_SFX hitSFXIdx, float accuracy);

    void OnTriggerEnter(Collider& other) override;

protected:
    virtual Routine HandleFire(Vec3 start, Ref<SceneObject> target, float accuracy, float height);
    virtual Routine HandleFire(Vec3 start, Vec3 end, float height);

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Prepare(Vec3 start, int damage, float speedMultiplier, E_GAME_SFX fireSFXIdx, E_GAME_SFX hitSFXIdx);
    void StoreDefaultSpeedCurve();
    /// Moves it along the arc, unless that would put it in the sea or there is no sea.
    void MoveAlong(Vec3 point);
    /// A target that is gone ends the flight, with a report either way.
    void LoseTarget();
};

} // namespace skerrow
