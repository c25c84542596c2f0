#pragma once

#include "game/weapons/Projectile.h"

namespace skerrow {

class LineRibbon;
class UVAnimator;

/// A chain beam: it grows from its owner to a first target, strikes, rests on it a moment, then leaps to the nearest
/// living hull of the same side that it has not struck, a little narrower and weaker each time. The firer sets its
/// damage and effects, then calls StartBeamTravel.
class Projectile_Beam : public Projectile {
    REFLECTED(Projectile_Beam);

public:
    /// The first target included.
    int MaxNumTargets = 0;
    float ChainDistance = 0;
    /// Multiplies the damage at each search for a next target.
    float DamageReduction = 0;
    /// Taken off the line's width at each search.
    float LineReduction = 0;
    Ref<LineRibbon> BeamRenderer;
    Ref<ParticleEmitter> BeamParticle;
    Ref<UVAnimator> BeamAnimator;
    std::vector<ObjectId> HitEnts;
    Ref<IDamageable> Origin;
    Ref<IDamageable> CurrentTarget;
    float TravelTime = 0;
    float StayTime = 0;
    /// That of the first target; the chain stays on it.
    int TargetLayer = 0;
    /// Resting on a target, with the line following both ends.
    bool IsWaiting = true;

    void StartBeamTravel(IDamageable* owner, IDamageable* target, float travelTime, float stayTime, int numTargets,
                         float chainDist, float dmgReduction, float lineReduction);
    void SetScrollSpeed(Vec2 speed);
    /// Clamped to 0..1; the template's width is 1.
    void SetLineWidth(float width);
    float LineWidth() const;

protected:
    static constexpr float LineHeight = 0.15f;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    virtual Routine BeamTravelCallback();
    virtual Routine MoveBeamToTarget();
    /// The head's run from the current origin to the current target.
    Routine Travel();

private:
    static constexpr int MostCandidates = 20;

    bool FindNextTarget(Vec3 from);
    void Narrow();
};

/// A beam that burns each target with repeated strikes instead of one, and shoves ships back.
class Laser_Beam : public Projectile_Beam {
    REFLECTED(Laser_Beam);

protected:
    Routine MoveBeamToTarget() override;

private:
    Routine Burn();
    void Push() const;
};

} // namespace skerrow
