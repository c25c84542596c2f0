#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"
#include "game/world/triggers/ContactComponents.h"

namespace skerrow {

class AIAttackBehavior_EvilTowerBeamAttack;
class AudioSource;
class DoSplashDamage;
class FloatVariable;
class IBrinkoAI;
class LineRibbon;
class ParticleEmitter;

/// Turns the evil tower's great eye after the player's ship.
class EvilEyeLookAtPlayer : public Component {
    REFLECTED(EvilEyeLookAtPlayer);

public:
    Ref<SceneObject> EyeTransform;
    Ref<SceneObject> FollowTarget;

protected:
    void OnFirstFrame() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
};

/// The eye's beam: its end crawls over the water after the ship and burns whatever lies under it, once a damage
/// interval. It stays on the tower once made, and is switched off when the ship slips out of range, the tower or
/// the ship dies.
class EvilTowerBeamAttack : public Component {
    REFLECTED(EvilTowerBeamAttack);

public:
    /// Set by the attack each time it fires.
    Ref<AIAttackBehavior_EvilTowerBeamAttack> AttackBehavior;
    /// Units a second.
    Ref<FloatVariable> FollowSpeed;
    Ref<LineRibbon> Beam;
    /// Its object is where the beam burns.
    Ref<ParticleEmitter> BeamEnd;
    Ref<AudioSource> SoundComp;
    Ref<DoSplashDamage> SplashDamage;
    Ref<SceneObject> TransComp;
    float DamageTimer = 5;

    bool IsBeamOn() const { return isBeamOn; }
    void TurnOn();
    void TurnOff();
    void OnAttackOutOfRange() { TurnOff(); }
    void OnUnaggroed() { TurnOff(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Track();
    void DealDamage();
    void ListenToTower(IBrinkoAI* tower);

    bool isBeamOn = false;
    /// Whose death cuts the beam: only the tower it serves now.
    Ref<IBrinkoAI> Tower;
};

/// The eye's ground attack: ten rows of warning marks run out from the tower, 36 degrees apart, and each ends in a
/// spike that bursts from the water. Its spikes' contacts come through the events it inherits.
class EvilTowerGroundAttack : public SendCollisionMessage {
    REFLECTED(EvilTowerGroundAttack);

public:
    static constexpr int NumRows = 10;

    /// Each spike, as it shows.
    Event<SceneObject&> OnDamagerSpawned;

    /// Starts the rows and returns at once: `numMarks` marks a row, `spacing` apart, `delay` seconds apart.
    void Attack(IntRange numMarks, float spacing, float delay);
    /// Rows still running.
    int RowsRunning() const { return Running; }

protected:
    void OnDisable() override;

private:
    Routine RunRows(IntRange numMarks, float spacing, float delay);
    Routine Row(Ref<SceneObject> source, int marks, float spacing, float delay);

    int Running = 0;
};

} // namespace skerrow
