#pragma once

#include "engine/physics/JointRules.h"
#include "game/items/ShipItem.h"
#include "game/weapons/beams/Raycast.h"

namespace skerrow {

class Barge_Damageable;
class Body;
class LineRibbon;
class Projectile_Single;
class SixAxisJoint;
class SphereCollider;

/// A beam that strikes its target and then leaps from hull to hull, weaker at each leap.
class Item_Beam : public ShipItem {
    REFLECTED(Item_Beam);

public:
    /// Taken off the line's width at each leap.
    float LineWidthReduction = 0.25f;
    /// How fast the beam's picture scrolls.
    Vec2 Offset{0, 0};
    /// Seconds for the beam to reach a target.
    float MoveTime = 1;
    /// The leaps, when the item lists no BOUNCE of its own.
    StatusEffectData BounceEffect{E_STATUS_EFFECT::BOUNCE, 0, 0};
    int MaxNumTargets = 3;
    float MaxChainDistance = 3;
    /// Multiplies the damage at each leap.
    float DamageFactorReduction = 0.25f;
    /// Seconds the beam rests on each target.
    float StayTime = 0.25f;
    Ref<IDamageable> Target;

    void OnItemBegin(int idx) override;
    void Fire() override;
    bool GetTargets() override { return ChooseNearestTarget(Target); }

protected:
    virtual Vec3 GetFirePosition() const;
    virtual IDamageable* GetOwner() const;
};

/// The same beam, cast from a crystal ball on a barge in the ship's tow.
class Item_CrystalBall : public Item_Beam {
    REFLECTED(Item_CrystalBall);

public:
    Ref<Barge_Damageable> BargePrefab;
    Ref<Barge_Damageable> SpawnedBarge;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;

protected:
    Vec3 GetFirePosition() const override;
    IDamageable* GetOwner() const override;
};

/// A blade swung from the hull at the nearest enemy.
class Item_Melee : public ShipItem {
    REFLECTED(Item_Melee);

public:
    std::string AnimationName = "melee";
    Ref<IDamageable> Target;

    void Fire() override;
    bool GetTargets() override { return ChooseNearestTarget(Target); }
};

/// Holds a ray from the ship's gun that burns everything along it once a second.
class Item_RaycastDamage : public ShipItem {
    REFLECTED(Item_RaycastDamage);

public:
    RaycastInfo RaycastConfig;
    Ref<Raycast> RaycastComponent;
    Ref<IDamageable> Target;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    void Fire() override;
    /// A target that the ship files under EVERYTHING counts only for a ray that aims at everything.
    bool GetTargets() override;

private:
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt);
};

/// Fires two harpoons at two enemies and ties them together, so that neither can sail while the tether holds.
class Item_HarpoonOld : public ShipItem {
    REFLECTED(Item_HarpoonOld);

public:
    float LaunchForce = 300;
    /// Seconds that a tether holds.
    float HarpoonDuration = 5;
    float MaxLinkDistance = 500;
    /// Seconds left.
    float HitTimer = 0;
    /// The unit that the first harpoon struck.
    Ref<IDamageable> Target;
    Ref<Projectile_Single> FirstHarpoon;
    Ref<Projectile_Single> SecondHarpoon;
    Ref<LineRibbon> HarpoonLineRenderer;
    Ref<Body> HarpoonRBFirst;
    Ref<Body> HarpoonRBSecond;
    Ref<SixAxisJoint> HarpoonJoint;
    Ref<SphereCollider> HarpoonColliderFirst;
    /// What the tether was tied with: its length and its give, and the pull that keeps the two together.
    float JointLinearLimit = 0;
    float JointLinearBounciness = 0;
    JointDrive HarpoonDrive;
    TimedAction HarpoonTimer;

    /// The two aim points.
    Ref<SceneObject> FirstTarget() const;
    Ref<SceneObject> SecondTarget() const;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    void Fire() override;
    /// The first two living targets; with fewer it does not fire.
    bool GetTargets() override;

private:
    void SetupWeapon();
    void Launch(Projectile_Single& harpoon, Body& body, const SceneObject& aim) const;
    void UpdateLineRenderer();
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt);
    void AttachConnection(IDamageable& unit);
    void BreakConnection();
    /// Lets both units go, puts the harpoons away and starts the cooldown.
    void EndTether();
    void LetSail(IDamageable* unit, bool canMove) const;

    Ref<IDamageable> FirstAim;
    Ref<IDamageable> SecondAim;
};

} // namespace skerrow
