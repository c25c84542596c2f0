#pragma once

#include "game/attacks/AIBehavior_Attack.h"

namespace skerrow {

class IDamageable;

/// The evil tower's beam: it arms the beam on the tower, making one from the pool the first time.
// PENDING: the attack kinds' own author may move these beside the other hit-scan attacks.
class AIAttackBehavior_EvilTowerBeamAttack : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_EvilTowerBeamAttack);

public:
    float DamageRadius = 0.25f;
    float DamageInterval = 1;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
};

/// The evil tower's rows of spikes.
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
