#pragma once

#include "game/ship/IDamageable.h"

#include <list>

namespace skerrow {

class CapsuleCollider;
class LineRibbon;
class SixAxisJoint;

/// A craft towed on a rope behind the player's ship: cargo, a captured hull, a floating tower. All barges in play form
/// one chain, the first tied to the ship and each further one to the barge before it, and the joints do the towing.
class Barge : public Component {
    REFLECTED(Barge);

public:
    using Chain = std::list<Ref<Barge>>;

    /// The rope, tied to the ship's body or to the hull of the barge ahead.
    Ref<SixAxisJoint> ChainJoint;
    /// On the hull's body, tied to the rope's.
    Ref<SixAxisJoint> BargeJoint;
    /// The stern, where the next barge is put.
    Ref<SceneObject> AttachTransform;
    Ref<Collider> ColliderComp;
    /// Where cargo goes; the hull when empty.
    Ref<SceneObject> CustomSpawnTransform;
    Ref<LineRibbon> LineRendComp;
    /// Where the rope meets the hull.
    Ref<SceneObject> BargeAttachPoint;

    /// Head first, the barge tied to the ship.
    static Chain& Barges();
    /// With shouldSpawn, toAdd is a template, copied behind the last barge or the ship; otherwise toAdd itself is
    /// appended as it stands. Gives the last barge of the chain.
    static Ref<Barge> AddBarge(const Barge& toAdd, bool shouldSpawn);
    /// Unties and destroys the barge, and ties the rest up again. Nothing for one that is not in the chain.
    static void RemoveBarge(Barge* barge);

    SceneObject& GetSpawnMeshParent() const;
    /// A copy of the template on the barge, at the parent's origin and on its layer.
    SceneObject& SpawnMesh(const SceneObject& mesh);
    template <class T>
    Ref<T> SpawnMesh(const T& mesh) {
        return SpawnMesh(mesh.Self()).template Get<T>();
    }
    void AdjustBargeAnchor();
    void SetBargeMass(float mass);
    void AdjustCollider(const CapsuleCollider& other);
    void UnparentCollider();
    /// The hull goes down on its own, outliving the barge.
    void Sink();

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    static Barge& SpawnNewBarge(const Barge& original);
    static Barge& AddBargeToEnd(const Barge& original, const Barge& last);
    static Routine SinkHull(Ref<SceneObject> hull);
    void TieTo(Body& body, Vec3 connectedAnchor);
    void ResetTargetRotations() const;
    void PlaceAttachPoint();

    void OnPlayerSpawned();
    void OnPlayerKilled();
    void OnPlayerTeleported(Vec2 offset);
};

/// A barge that answers as a damageable, so that an item can fire from it. It takes no hits and passes none on.
class Barge_Damageable : public Barge, public IDamageable {
    REFLECTED(Barge_Damageable);

public:
    Ref<CapsuleCollider> DamageCollider;
    Ref<Body> RigidbodyComp;

    int Layer() const override { return Self().Layer(); }
    int Health() const override { return 1; }
    Ref<Body> RigidbodyComponent() const override { return RigidbodyComp; }
    Ref<CapsuleCollider> GetDamageCollider() const override { return DamageCollider; }
    Vec3 GetDamageTargetPosition() const override;

    // What a towed craft has no use for: nothing happens, and the answers are neutral.
    int GetMaxHealth() const override { return 1; }
    float GetHealthDelta() const override { return 1; }
    bool IsDead() const override { return false; }
    float Armor() const override { return 0; }
    int BaseGoldValue() const override { return 0; }
    float BaseWantedValue() const override { return 0; }
    bool IsTargetable() const override { return false; }
    void SetTargetable(bool) override {}
    bool ShouldPlayDeathSFX() const override { return false; }
    bool GiveRewardsOnDeath() const override { return false; }
    void SetGiveRewardsOnDeath(bool) override {}
    E_ENTITY_SIZE GetEntitySize() const override { return E_ENTITY_SIZE::DEFAULT; }
    E_TARGETABLE_TYPE GetTargetType() const override { return E_TARGETABLE_TYPE::EVERYTHING; }
    SceneObject& GetTransform() const override { return Self(); }
    Ref<SphereCollider> GetTargetAllocationTrigger() const override { return nullptr; }
    void Hit(int, bool, bool, bool) override {}
    void Hit(int, Vec3, bool, bool, bool) override {}
    void Kill() override {}
    void GiveHealth(int) override {}
    Routine GiveHealthOverTime(int, int, bool) override { return {}; }
    void AddImpulse(Vec3, Vec3) override {}
    void AddForce(Vec3, Vec3) override {}
    void PlayFollowVFX(E_POOL_VFX, Vec3, Quat, bool) override {}
};

inline namespace BrinkoObjectExtensions {

/// The barge that the object belongs to, if any.
Ref<Barge> GetBarge(const SceneObject& object);

} // namespace BrinkoObjectExtensions
} // namespace skerrow
