#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Curve.h"
#include "game/weapons/Projectile.h"

namespace skerrow {

/// The shot of most weapons. It flies a scripted arc to a point or after a target, and ends on a hit or in the sea.
class Projectile_Smart : public Projectile {
    REFLECTED(Projectile_Smart);

public:
    bool RotateToPath = false;
    /// Holds for one use.
    bool RotateToTarget = false;
    /// A hit, a splash or the end of the arc is reported but does not end it.
    bool KeepAlive = false;
    /// The water gets the hit sound.
    bool PlayRegularSplashSFX = false;
    /// The hit effect follows what was hit.
    bool ParticleFollow = true;
    /// Ending without a hit makes a splash and reports once more.
    bool ApplyStatusEffectsOnDeath = false;

    // The launches, which do nothing to an inactive projectile. An accuracy of 1 has no scatter. A mirrored arc
    // passes over the target at its height and comes down as far beyond it, in twice the time.
    virtual void FireAtTargetSinWave(bool shouldMirrorArc, Vec3 start, Vec3 target, float height, float travelTime,
                                     float accuracy);
    virtual void FireAtTargetAnimCurve(bool shouldMirrorArc, Vec3 start, Vec3 target, float height, float travelTime,
                                       float accuracy);
    virtual void FollowTargetSinWave(Vec3 start, IDamageable* target, float height, float travelTime, float accuracy);
    virtual void FollowTargetAnimCurve(Vec3 start, IDamageable* target, float height, float travelTime, float accuracy);

    void DoDestroy() override;
    virtual void StashProjectile();
    virtual void DamageTarget(IDamageable* target);

    void OnTriggerEnter(Collider& other) override;

protected:
    /// One flight. The kinds of launch differ in where it ends and in how its height is found.
    struct Arc {
        Arc(Vec3 start, float height, float travelTime, float accuracy);

        void AimAt(Vec3 point, bool mirrored);
        void Follow(IDamageable* target);
        /// Replaces the sine wave with a curve from the start, over the top, to the aim point.
        void UseHeightCurve();
        Vec3 PositionAt(float time) const;

        Vec3 Start;
        Vec3 Aim{0};
        Vec3 Scatter;
        float Height;
        float Duration;
        bool IsFollowing = false;
        Ref<IDamageable> Target;
        std::optional<Curve> HeightCurve;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    virtual Routine HandleFireSinWave(bool shouldMirrorArc, Arc arc, Vec3 target);
    virtual Routine HandleFireAnimCurve(bool shouldMirrorArc, Arc arc, Vec3 target);
    virtual Routine HandleFollowTargetSinWave(Arc arc, Ref<IDamageable> target);
    virtual Routine HandleFollowTargetAnimCurve(Arc arc, Ref<IDamageable> target);
    virtual void OnEndArc();

    bool IsLiveContact(const Collider& other) const;
    /// All of a hit but its damage and its report. Kinds that strike more than once keep their trail until the last.
    void Strike(IDamageable& target, bool handOverTrail = true);
    /// The sound and effect of a hit on something that is no damageable.
    void StrikeObstacle();
    /// Raises the hit event, and ends the projectile unless it is kept alive.
    void Report(IDamageable* hitEnt);
    void PlaySplashSound() const;

    Ref<SphereCollider> SphereColliderComp;

private:
    RoutineHandle Flight;

    bool PrepareLaunch(Vec3 start);
    Routine Fly(Arc arc);
    /// Brings the shot to the end of its arc, striking on the way what the physics could not see between frames;
    /// false once a strike has ended the flight.
    bool SweepLastStretch(Arc& arc);
    void Turn(Vec3 nextPosition, Vec3 aim, bool hasMoved);
    void Sink();
};

/// A shot for the firer's own side, as healers use. It deals no damage: its firer acts on the hit event.
class ProjectileSmart_SameLayer : public Projectile_Smart {
    REFLECTED(ProjectileSmart_SameLayer);

public:
    static constexpr ObjectId NoOwner = static_cast<ObjectId>(-1);

    /// The firer, which it never strikes. Holds for one use.
    ObjectId OwnerInstanceId = NoOwner;

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnDisable() override;
};

/// A shot that strikes nothing but a boss gate.
class ProjectileSmart_BossGate : public Projectile_Smart {
    REFLECTED(ProjectileSmart_BossGate);

public:
    Ref<ParticleEmitter> ImpactParticle;
    AudioClip ImpactSound;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace skerrow
