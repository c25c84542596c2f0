#pragma once

#include "game/attacks/AIBehavior_Attack.h"

// The evil eye's two attacks: its beam, and its rows of spikes.
namespace skerrow {

/// Arms the evil tower's beam, which stays on the tower and follows the player.
class AIAttackBehavior_EvilTowerBeamAttack : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_EvilTowerBeamAttack);

public:
    /// Of the beam's end.
    float DamageRadius = 0.25f;
    float DamageInterval = 1;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
};

/// Rows of spikes that rise from the water towards the target.
class AIAttackBehavior_EvilTowerGroundAttack : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_EvilTowerGroundAttack);

public:
    IntRange NumIndicators{3, 6};
    float DistanceBetweenSpawns = 1;
    float TimeBetweenSpawns = 1;
    FloatRange SplashSoundPitch{0.75f, 1.25f};
    float PushForce = 10;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
    void PlayLaunchSFX(SceneObject& spawned);
    void OnTargetHit(Vec3 source, IDamageable& target);
};

} // namespace skerrow
