#pragma once

#include "game/weapons/Projectile_Particle.h"

namespace skerrow {

class AudioSource;

/// A spinning wheel of blades, whose particles do the cutting. It rises, spins for a while and then either smashes
/// down into the water with a splash or flies back home to the unit that launched it.
class WheelOfDeath : public Projectile_Particle {
    REFLECTED(WheelOfDeath);

public:
    /// The spinning sound, among its children.
    Ref<AudioSource> AudioComp;
    bool ShouldFollow = false;
    /// Its home, which its AI user sets.
    Ref<SceneObject> StartTransform;
    Ref<SceneObject> TargetToFollow;
    /// Seconds of smoothing while it chases; units a second on the way home.
    float ChaseSpeed = 2;
    Vec3 Velocity{0};

    /// Starts the sound and the blades after that much unpaused play.
    void FireWeapon(float delay);
    void MoveUpAndSmash(float height, float moveTime, float hangTime, float splashRadius);
    void MoveUpAndReturnHome(float height, float moveTime, float hangTime);
    void FollowPlayer();

    /// Three quarters of the top of the range, halves to even.
    static int SmashDamage(IntRange damageRange);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void PauseToggledCallback(bool paused, int yieldTo) override;

private:
    void StartSpinning();
    Routine VerticalMove(float height, float moveTime);
    Routine RiseAndWindDown(float height, float moveTime, float hangTime);
    Routine Smash(float height, float moveTime, float hangTime, float splashRadius);
    Routine ReturnHome(float height, float moveTime, float hangTime);
    Routine Homing();
    Routine Follow();
    void StopSpinningSound() const;
    void Retire();

    TimedAction StartEvent;
};

} // namespace skerrow
