#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class BrinkoEnemy;
class ClipPlayer;
class IDamageable;
class KrakenMouthAnimControlller;
class WakeController;

/// The clip events of a kraken arm: its slam strikes whatever lies along the arm.
class KrakenArmAnimController : public Component {
    REFLECTED(KrakenArmAnimController);

public:
    Ref<SceneObject> StartAttackTransform;
    Ref<SceneObject> EndAttackTransform;
    float AttackRadius = 0.5f;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::HIT_BASIC;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::KRAKEN_ARM_SPLAT;
    /// Taken from the arm's first attack.
    IntRange DamageRange{0, 0};
    Ref<ClipPlayer> AnimationComponent;

    void Attack();
    void DoneAttacking();

protected:
    void OnCreate() override;
};

/// The clip events of the kraken's head: it surfaces, can be hurt while it is up, and sends its mouth after the ship.
class KrakenHeadAnimController : public Component {
    REFLECTED(KrakenHeadAnimController);

public:
    Ref<KrakenMouthAnimControlller> KrakenMouth;
    Ref<WakeController> Wake;
    Ref<BrinkoEnemy> Enemy;
    Ref<ClipPlayer> AnimationComponent;

    void Surface();
    void ResumeMove();
    void SetTargetable();
    void SetUntargetable();
    void Attack();

protected:
    void OnCreate() override;
    /// The mouth sails apart from the head, so it goes with it.
    void OnDestroy() override;
};

/// The kraken's mouth, which leaves the head when the fight begins: it follows the ship, bites, holds what it bit until
/// the clip lets go, and sends the head up again.
class KrakenMouthAnimControlller : public Component {
    REFLECTED(KrakenMouthAnimControlller);

public:
    Ref<KrakenHeadAnimController> KrakenHead;
    Vec3 Scale{1};
    float AnimSpeed = 1;
    float AttackRadius = 2;
    /// How far ahead of the ship's bow it rises.
    float LeadAmount = 1;
    Vec3 LastPosition{0};
    bool ShouldFollow = true;
    /// The mouth's root, the parent of this object.
    Ref<SceneObject> TransformComponent;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::HIT_BASIC;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::IMPACT_THUD;
    IntRange DamageRange{0, 0};
    Ref<ClipPlayer> AnimationComponent;
    /// What the last bite caught.
    std::vector<Ref<IDamageable>> HitEnts;

    void MouthRise();
    void StopFollow() { ShouldFollow = false; }
    void Attack();
    void DoneAttacking();
    void Submerge();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    /// Nothing stays held by a mouth that is gone.
    void OnDisable() override { DoneAttacking(); }

private:
    Routine Follow();

    /// The ships in the mouth, let go to sail whatever stopped them before the bite, or they could stay stopped.
    std::vector<Ref<IDamageable>> Held;
};

} // namespace skerrow
