#pragma once

#include "game/bosses/gates/BossGate.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"

// The eight gates, one for each camp boss, with the item each yields to and the events of its crossing.
namespace skerrow {

struct Collision;
class IDamageable;
class Item_BasicProjectile;
class Item_CrocSawTooth;
class Item_Flamethrower;
class Item_MachineGun;
class Item_WreckingBall;
class ParticleEmitter;
class PositionTween;
class Projectile;
class Projectile_Particle;
class Projectile_Smart;
class SplineMover;

/// A gate that a shot from the ship's own gun throws open.
class BossGate_Shooting : public BossGate {
    REFLECTED(BossGate_Shooting);

public:
    /// The catalogue's item: its id opens the gate, and the shots are fired through it.
    Ref<Item_BasicProjectile> Weapon;
    Ref<Projectile_Smart> ProjectileToFire;
    Ref<SceneObject> FireTarget;

    const ShipItem* GateItem() const override;
    void AnimEvent_OpenGate() override {}
    virtual void AnimEvent_ThrowProjectile();

protected:
    /// Fires at the target, and returns whether it did.
    bool Throw() const;
    /// At the shot's hit.
    virtual void OnWeaponHit(IDamageable*, Vec3) {
        PlayDoorAnimation();
        PlayDoorOpenSound();
    }
};

class BossGate_Broadside : public BossGate_Shooting {
    REFLECTED(BossGate_Broadside);

public:
    Ref<SceneObject> ImpactEffect;

    E_BOSS_TYPE BossType() const override { return E_BOSS_TYPE::BROADSIDE; }

protected:
    void OnWeaponHit(IDamageable* hit, Vec3 position) override;
};

class BossGate_Shark : public BossGate_Shooting {
    REFLECTED(BossGate_Shark);

public:
    E_BOSS_TYPE BossType() const override { return E_BOSS_TYPE::SHARK; }
};

/// Its door opens with the gate's own clip; the shot is for show.
class BossGate_BulletHell : public BossGate_Shooting {
    REFLECTED(BossGate_BulletHell);

public:
    E_BOSS_TYPE BossType() const override { return E_BOSS_TYPE::BULLET_HELL; }
    void AnimEvent_OpenGate() override {
        PlayDoorAnimation();
        PlayDoorOpenSound();
    }
    void AnimEvent_ThrowProjectile() override { Throw(); }
};

/// Two statues that the ship's shots knock down, one on either side.
class BossGate_FlyingDragon : public BossGate_Shooting {
    REFLECTED(BossGate_FlyingDragon);

public:
    struct FireballData {
        RECORD(FireballData);

        Ref<PositionTween> Statue;
        Ref<SceneObject> Target;
        Ref<ParticleEmitter> ImpactEffect;
    };

    FireballData LeftFireball;
    FireballData RightFireball;

    E_BOSS_TYPE BossType() const override { return E_BOSS_TYPE::DRAGON_FLYING; }
    void AnimEvent_ThrowProjectile() override { AnimEvent_ThrowLeftProjectile(); }
    void AnimEvent_ThrowLeftProjectile() { Launch(LeftFireball); }
    void AnimEvent_ThrowRightProjectile() { Launch(RightFireball); }

private:
    void Launch(const FireballData& fireball);
    void OnLeftHit(Projectile&, Vec3, int, IDamageable*) { Topple(LeftFireball); }
    void OnRightHit(Projectile&, Vec3, int, IDamageable*) { Topple(RightFireball); }
    static void Topple(const FireballData& fireball);
};

/// A grate that the ship's machine gun shoots through.
class BossGate_Mortar : public BossGate {
    REFLECTED(BossGate_Mortar);

public:
    Ref<Item_MachineGun> Weapon;
    Ref<Projectile_Particle> ParticlePrefab;
    Ref<SceneObject> FireTarget;

    E_BOSS_TYPE BossType() const override { return E_BOSS_TYPE::MORTAR; }
    const ShipItem* GateItem() const override;
    void AnimEvent_OpenGate() override {
        PlayDoorAnimation();
        PlayDoorOpenSound();
    }
    void AnimEvent_ThrowProjectile();
};

/// An ice wall that the ship's flamethrower melts, the ship sailing round a spline meanwhile.
class BossGate_Crab : public BossGate {
    REFLECTED(BossGate_Crab);

public:
    static constexpr float GateDelay = 0.75f;

    Ref<Item_Flamethrower> Weapon;
    Ref<ParticleEmitter> FlamethrowerPrefab;
    Ref<PositionTween> Gate;
    AudioClip GateSound;
    Ref<ParticleEmitter> SteamParticle;
    Ref<SplineMover> LeftSpline;
    Ref<SplineMover> RightSpline;
    Ref<ParticleEmitter> Flamethrower;
    bool IsAnimationPlaying = false;
    Ref<SplineMover> SelectedSpline;

    E_BOSS_TYPE BossType() const override { return E_BOSS_TYPE::CRAB; }
    const ShipItem* GateItem() const override;
    void AnimEvent_OpenGate() override {}

    // Events of the crossing.
    void SpawnFlamethrower();
    void MoveGateDown();
    void DestroyFlamethrower();
    void SetAnimationDone() { IsAnimationPlaying = false; }

protected:
    void ReparentPlayerToShipMove(bool isLeft) override;
    Routine WaitWhileAnimationIsPlaying(Ref<ClipMachine> animator) override;

private:
    void LowerGate();
    void SnapToSpline() const;
};

/// A fence of skull posts that the ship's wrecking ball smashes as it swings through.
class BossGate_Snakes : public BossGate {
    REFLECTED(BossGate_Snakes);

public:
    static constexpr float PostDrag = 10, PostAngularDrag = 3, PostSpin = 5, PostDrop = 2;

    /// The catalogue's item: its id opens the gate, and its fitted copy's balls break the fence.
    Ref<Item_WreckingBall> Weapon;
    Ref<SceneObject> FenceParent;
    std::vector<Ref<SceneObject>> FencePosts;
    std::vector<Ref<Collider>> FenceColliders;
    AudioClip HitAudioClip;
    Ref<ParticleEmitter> SparksParticle;
    bool DidHit = false;

    E_BOSS_TYPE BossType() const override { return E_BOSS_TYPE::SNAKE; }
    const ShipItem* GateItem() const override;
    void AnimEvent_OpenGate() override { DestroyFence(); }
    /// Breaks the fence, once: its posts topple and sink, and the way is clear.
    void DestroyFence();

protected:
    void OnGateAnimationStarted() override;
    void OnGateAnimationEnded() override;

private:
    /// The copy in the ship's slot, while it is a wrecking ball.
    Ref<Item_WreckingBall> FittedBall() const;
    void OnBallCollided(Vec3 at, const Collision& collision);
    void Topple(SceneObject& post) const;

    Ref<Item_WreckingBall> ListenedBall;
};

/// A sluice gate that the saw tooth cuts loose; it sinks in a row of splashes and a cloud of spray.
class BossGate_WaterDragon : public BossGate {
    REFLECTED(BossGate_WaterDragon);

public:
    Ref<Item_CrocSawTooth> Weapon;
    E_GAME_SFX SplashSFX = E_GAME_SFX::WHALE_BREACH_END_SPLASH;
    Ref<SceneObject> DustParticle;
    E_POOL_VFX SplashVFX = E_POOL_VFX::SPLASH_BIG;
    std::vector<Ref<SceneObject>> SplashTransforms;
    int SplashIndex = 0;

    E_BOSS_TYPE BossType() const override { return E_BOSS_TYPE::DRAGON_WATER; }
    const ShipItem* GateItem() const override;
    void AnimEvent_OpenGate() override {
        PlayDoorAnimation();
        PlayDoorOpenSound();
    }
    void AnimEvent_PlaySplash();
    void AnimEvent_PlayParticle();
    void AnimEvent_StopParticle();
};

} // namespace skerrow
