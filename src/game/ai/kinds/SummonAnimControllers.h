#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics/Found.h"
#include "engine/scene/Component.h"
#include "game/core/data/TimedActions.h"

// The components under a summoned creature's model that turn the events of its clips into hits.
namespace skerrow {

class AIBehavior_Attack;
class AudioSource;
class BrinkoFriend_Summon;
class ClipMachine;
class Collider;
class IDamageable;
class ParticleEmitter;
class WeightedAim;

/// Runs melee checks over a number of frames, turns the creature while it attacks, and freezes its clips while the
/// game is paused. The damage, reach and effects of every hit are those of the attack that the summon chose.
class SummonAnimControllerBase : public Component {
    REFLECTED(SummonAnimControllerBase);

public:
    /// The most colliders that one check considers.
    static constexpr int MostChecked = 50;

    Ref<ClipMachine> AnimatorComp;
    Ref<BrinkoFriend_Summon> Entity;
    /// The units already hit by the attack under way.
    std::vector<ObjectId> HitEnts;
    /// The attack that is being played.
    Ref<AIBehavior_Attack> AttackBehavior;

    // Events of the clips.
    /// Checks at the creature's feet once a frame, numFrames + 1 times.
    void StartMeleeAttack(int numFrames);

    /// Turns the creature to its target for as long as the attack runs: its blows land where it faces.
    virtual void OnStartAttack();
    virtual void OnEndAttack();
    virtual void MeleeAttack();

    /// Hits each enemy within the attack's reach of that point, on the water, once an attack.
    void CheckHitsAt(Vec3 point);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Runs the check at the point each frame, or MeleeAttack without one.
    void StartMeleeOverFrames(int numFrames, Ref<SceneObject> point);
    /// Turns the summon towards the target at that pace.
    void FaceTowards(SceneObject* target, std::optional<float> speed = {});
    void StopFacing();
    void SetAnimatorSpeed(float speed);

private:
    Routine MeleeOverFrames(int numFrames, Ref<SceneObject> point);
    void OnPauseToggled(bool paused, int);
    void OnSummonKilled() { StopAllRoutines(); }
    void Strike(IDamageable& target, Vec3 point) const;
};

/// A great ape that strikes with either fist and smashes the water.
class KumataAnimController : public SummonAnimControllerBase {
    REFLECTED(KumataAnimController);

public:
    Ref<SceneObject> GroundSmashTransform;
    Ref<SceneObject> LeftHandTransform;
    Ref<SceneObject> RightHandTransform;

    void GroundSmash();
    void LeftHandMeleeAttack(int numFrames);
    void RightHandMeleeAttack(int numFrames);
};

/// A drowned king whose blade strikes and whose smash freezes the sea about him.
class SkeletonKingAnimController : public SummonAnimControllerBase {
    REFLECTED(SkeletonKingAnimController);

public:
    Ref<SceneObject> WeaponTransform;
    AudioClip IceClip;
    Ref<ParticleEmitter> IceParticle;

    void GroundSmash();
    void RightHandMeleeAttack(int numFrames);
};

/// A spirit of the cold that throws waves.
class FrozenwindAnimController : public SummonAnimControllerBase {
    REFLECTED(FrozenwindAnimController);

public:
    static constexpr float WaveHoldSeconds = 6;

    Ref<AudioSource> WavesSound;

    void SpawnProjectile();
    void TidalWave();
    void StartRotation() {}

    /// Its waves go where it faces, so it goes on turning to its target while they flow.
    void OnEndAttack() override;

private:
    void EndWaves();

    TimedAction WavesEvent;
};

/// A sea-going t-rex that bites and sweeps its breath over the water.
class TRexAnimController : public SummonAnimControllerBase {
    REFLECTED(TRexAnimController);

public:
    static constexpr float BreathHoldSeconds = 3;
    static constexpr float AimBlendSeconds = 0.25f;
    /// Closer to the player than this, the breath goes ahead of the t-rex instead.
    static constexpr float NearestBreath = 2;
    static constexpr float BreathAhead = 3;

    Ref<SceneObject> BiteTransform;
    Ref<SceneObject> HeadLookTransform;
    /// Carries, as its second child, the point that the head follows during the breath.
    Ref<SceneObject> HeadSplineMovePrefab;
    Ref<WeightedAim> AimConstraintComp;

    void MeleeAttack() override;
    void StartRotation();
    void StartBreathAttack();
    void StopBreathAttack();
    /// Where the breath goes.
    Vec3 BreathAimPoint() const;

protected:
    void OnCreate() override;

private:
    Routine BlendAim(float from, float to, bool resetHead);
};

} // namespace skerrow
