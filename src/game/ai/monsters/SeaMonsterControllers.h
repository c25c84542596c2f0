#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class Body;
class BoatMotor;
class BrinkoAIEntity;
class BrinkoEnemy;
class ClipPlayer;
class MarauderBomb;
class RotationTween;

/// A blow that shoves and hurts the player's ship when a given collider touches it: once a ship per enabling.
class AddForceOnHit : public Component {
    REFLECTED(AddForceOnHit);

public:
    float HitForce = 1;
    /// The object whose collider delivers the blow.
    Ref<SceneObject> HitCollider;
    bool CanAddForce = true;
    IntRange DamageRange{1, 4};
    E_POOL_VFX OnHitVFX = E_POOL_VFX::HIT_BASIC;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::IMPACT_THUD;
    Ref<Body> RigidbodyComponent;
    ObjectId ColliderID;
    /// The ships struck since it was last disabled.
    std::vector<ObjectId> HitEnts;

    void OnCollisionStay(const Collision& collision) override;

protected:
    void OnCreate() override;
    void OnEnable() override { CanAddForce = true; }
    void OnDisable() override;
};

/// The clip events of the hammerhead: its charge opens and closes the blow of its bow.
class HammerheadAnimController : public Component {
    REFLECTED(HammerheadAnimController);

public:
    Ref<BrinkoEnemy> Owner;
    Ref<AddForceOnHit> ForceOnHit;

    void BeginAttack();
    void FinishAttack();

protected:
    void OnCreate() override;
};

/// The clip events of the jaws: its tail lashes, then it lunges at its target and snaps shut on whatever is ahead.
class JawsAnimController : public Component {
    REFLECTED(JawsAnimController);

public:
    Ref<BrinkoEnemy> Parent;
    Ref<RotationTween> TailRotation;
    float MoveSpeed = 1;
    /// Radians a second.
    float TurnSpeed = 1;
    float MoveTime = 2;
    Ref<BoatMotor> MotorComponent;
    Ref<ClipPlayer> AnimationComponent;
    IntRange DamageRange{1, 4};
    E_POOL_VFX OnHitVFX = E_POOL_VFX::HIT_BASIC;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::IMPACT_THUD;

    void BeginAttack();
    void FinishAttack();

protected:
    void OnCreate() override;

private:
    Routine Lunge();
    Routine Steer();
};

/// The marauders' dumper: once roused it drops a row of floating bombs behind it, and an oil slick among them, round
/// after round, sinking the last round's bombs as it lays the next.
class DumperAnimController : public Component {
    REFLECTED(DumperAnimController);

public:
    Ref<BrinkoAIEntity> Entity;
    float BombLifetime = 1;
    std::vector<Ref<SceneObject>> BombSpawnTransforms;
    std::vector<Ref<MarauderBomb>> Bombs;
    Ref<ClipPlayer> AnimationComponent;

    void OnAggroed();

protected:
    void OnCreate() override;

private:
    Routine DumpCycle();
    void PlaceBombs();
    void PlaceOil();

    RoutineHandle Cycle;
};

/// The clip event of the turtle, which slaps the water with its flippers.
class TurtleAnimController : public Component {
    REFLECTED(TurtleAnimController);

public:
    E_POOL_VFX OnSplashVFX = E_POOL_VFX::NONE;
    std::vector<Ref<SceneObject>> SplashTransforms;
    int Length = 0;

    void OnSplash();

protected:
    void OnCreate() override { Length = static_cast<int>(SplashTransforms.size()); }
};

} // namespace skerrow
