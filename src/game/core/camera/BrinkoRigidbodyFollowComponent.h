/*
 * Answers the IDamageable interface with mostly fixed values and empty actions, so that code
 * written for units can handle a plain body. The real state is the size, two flags, the body that
 * OnCreate finds and the object to follow, whose position OnUpdate copies.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/ship/IDamageable.h"

namespace skerrow {

/// A separate body that keeps to a moving object without colliding with it. It passes for a damageable, so that shots
/// stop at it, but nothing can hurt, heal or push it.
class BrinkoRigidbodyFollowComponent : public Component, public IDamageable {
    REFLECTED(BrinkoRigidbodyFollowComponent);

public:
    E_ENTITY_SIZE Size = E_ENTITY_SIZE::SMALL;

    /// Colliders that the object gains later are not ignored.
    void SetFollowTransform(SceneObject* followTransform);

    // Zero although IsDead answers false, so the two tests disagree: code that asks for Health() >
    // 0 treats this as having no life left, while code that asks IsDead treats it as alive.
    int Health() const override { return 0; }
    int GetMaxHealth() const override { return std::numeric_limits<int>::max(); }
    float GetHealthDelta() const override { return std::numeric_limits<float>::max(); }
    bool IsDead() const override { return false; }
    float Armor() const override { return 0; }
    int BaseGoldValue() const override { return 0; }
    float BaseWantedValue() const override { return 0; }
    bool IsTargetable() const override { return Targetable; }
    void SetTargetable(bool targetable) override { Targetable = targetable; }
    bool ShouldPlayDeathSFX() const override { return false; }
    bool GiveRewardsOnDeath() const override { return GivesRewards; }
    void SetGiveRewardsOnDeath(bool giveRewards) override { GivesRewards = giveRewards; }

    E_ENTITY_SIZE GetEntitySize() const override { return Size; }
    E_TARGETABLE_TYPE GetTargetType() const override { return E_TARGETABLE_TYPE::EVERYTHING; }
    SceneObject& GetTransform() const override { return Self(); }
    // The same for each instance, so it cannot tell two of them apart or serve as a key.
    ObjectId InstanceID() const override { return 0; }
    // Fixed, and not the layer of the object itself.
    int Layer() const override { return 0; }
    // Null before OnCreate, and afterwards if the object has no body.
    Ref<Body> RigidbodyComponent() const override { return Rigidbody; }
    Ref<CapsuleCollider> GetDamageCollider() const override { return nullptr; }
    // Not the object's place in the world; GetTransform leads to that.
    Vec3 GetDamageTargetPosition() const override { return {}; }
    Ref<SphereCollider> GetTargetAllocationTrigger() const override { return nullptr; }

    void Hit(int, bool, bool, bool) override {}
    void Hit(int, Vec3, bool, bool, bool) override {}
    void Kill() override {}
    void GiveHealth(int) override {}
    Routine GiveHealthOverTime(int, int, bool) override { return {}; }
    void AddImpulse(Vec3, Vec3) override {}
    void AddForce(Vec3, Vec3) override {}
    void PlayFollowVFX(E_POOL_VFX, Vec3, Quat, bool) override {}

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<SceneObject> FollowTransform;
    Ref<Body> Rigidbody;
    bool Targetable = false;
    bool GivesRewards = false;
};

} // namespace skerrow
