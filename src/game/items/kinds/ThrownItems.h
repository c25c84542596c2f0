#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

class Collider;
class Projectile_Single;
class SendCollisionMessage;

/// Throws a blade that flies one circle through its target and back to the ship, travelling with the ship.
class Item_Boomerang : public ShipItem {
    REFLECTED(Item_Boomerang);

public:
    static constexpr float FlightSeconds = 2;
    /// A target stays safe this long after a blow, so that it is struck once going out and once coming back.
    static constexpr float RehitSeconds = 0.1f;

    Ref<IDamageable> Target;
    /// The centre of the circle. Throws in flight at once share it.
    Ref<SceneObject> Pivot;
    std::vector<ObjectId> HitEntities;

    void OnItemEnd() override;
    void Fire() override;
    bool GetTargets() override { return ChooseNearestTarget(Target); }

private:
    void LaunchBoomerang();
    void OnOnDamageableEnteredTrigger(Vec3 position, IDamageable& damageable, Ref<SceneObject> blade);
    Routine RotateAroundPlayer(Ref<SendCollisionMessage> body);
    void MakePivot(Vec3 start, Vec3 target);
    void Forget(ObjectId id);
};

/// Slides a saw tooth out from the bow, which cuts what it meets and shrinks away.
class Item_CrocSawTooth : public ShipItem {
    REFLECTED(Item_CrocSawTooth);

public:
    float Lifetime = 3;
    /// z is how far it travels forward, y the height it ends at.
    Vec3 FinalLocalPosition{0, 0, 2};

    void Fire() override;

private:
    void FireSawTooth();
    void OnEnteredTrigger(Vec3 position, Collider& collider);
    void OnDamageableEnteredTrigger(Vec3 position, IDamageable& damageable);
    Routine Move(Ref<SendCollisionMessage> body);
};

/// Throws a star that hops from target to target, never to one twice.
class Item_NinjaStar : public ShipItem {
    REFLECTED(Item_NinjaStar);

public:
    /// Seconds a leg.
    float MoveTime = 1;
    int MaxNumTargets = 3;
    float MaxChainDistance = 3;
    Ref<Projectile_Single> StarWeapon;
    Ref<IDamageable> Origin;
    Ref<IDamageable> Target;
    std::vector<Ref<IDamageable>> HitTargets;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    void Fire() override;
    bool GetTargets() override;

private:
    static constexpr float StarHeight = 0.15f;

    bool GetNextTarget(Vec3 from);
    Routine MoveToTargets();
    /// Ends early, without a target, when an end of the leg has sunk.
    Routine FlyLeg();

    RoutineHandle Throw;
};

/// Hands a drifting damage cloud to a body that steers itself after the enemies.
class Item_SmoothMoveToTarget : public ShipItem {
    REFLECTED(Item_SmoothMoveToTarget);

public:
    float Lifetime = 10;
    float MoveSpeed = 1.75f;
    float TimeBetweenDamageTick = 0.25f;
    float DamageRadius = 0.15f;

    void Fire() override;

private:
    void SpawnWeapon();
};

} // namespace skerrow
