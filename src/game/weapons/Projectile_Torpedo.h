#pragma once

#include "game/weapons/Projectile_Single.h"

namespace skerrow {

/// How a launched torpedo hunts: a straight run, then a turning chase for so long.
struct TorpedoProperties {
    RECORD(TorpedoProperties);

    Ref<IDamageable> TargetToSeek;
    /// Seconds of chase.
    float Lifetime = 5;
    /// Seconds of straight run before the chase.
    float TimeToActivate = 0.5f;
    float MoveSpeed = 2;
    float RotationSpeed = 2;
};

/// A torpedo that runs along the surface with a wake behind it, and bursts on the first hull or rock it meets.
class Projectile_Torpedo : public Projectile_Single {
    REFLECTED(Projectile_Torpedo);

public:
    Ref<SceneObject> WakeParticle;
    /// Given at launch, and given back after a pause.
    Vec3 CurrentSpeed{0};

    /// Off along its facing.
    void Launch(float moveSpeed);
    /// Launches it and then turns it after the target.
    void SeekTarget(TorpedoProperties properties);

    void OnTriggerEnter(Collider& other) override;
    void DoDestroy() override;
    void OnReturningToPool() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Burst();

private:
    Routine Seek(TorpedoProperties properties);
    void OnPauseToggled(bool paused, int yieldTo);
    void TakeWake();
    /// The wake stays behind to fade, and is forgotten.
    void ReleaseWake();
};

/// A torpedo that runs straight until it sees an enemy ship ahead, and then hunts that one.
class InterceptorTorpedo : public Projectile_Torpedo {
    REFLECTED(InterceptorTorpedo);

public:
    bool HasFoundTarget = false;
    /// The candidates of the last look ahead.
    std::vector<Ref<IDamageable>> Targets;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void LookAhead();
};

} // namespace skerrow
