/*
 * Stands in for a ship or other target in tests. What is done to it ends up in public fields:
 * damage in Hits, forces in Pushes, effects in Effects. Its answers come from fields that a test
 * can set, from fixed values, or from the components on its own object.
 */
#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/ship/IDamageable.h"

namespace skerrow {

/// A hull that takes hits and notes them, and does nothing else.
class TargetDummy : public Component, public IDamageable {
    REFLECTED(TargetDummy);

public:
    static constexpr int FullHealth = 1000;

    // Setting this to 0 directly makes IsDead true without raising OnKill.
    int HealthLeft = FullHealth;
    bool Targetable = true;
    // Holds the full damage of each hit, even beyond the health left; hits on a dead dummy are not
    // added.
    std::vector<int> Hits;
    std::vector<Vec3> Pushes;
    std::vector<E_POOL_VFX> Effects;
    E_TARGETABLE_TYPE TargetType = E_TARGETABLE_TYPE::EVERYTHING;
    E_ENTITY_SIZE EntitySize{};

    int Health() const override { return HealthLeft; }
    int GetMaxHealth() const override { return FullHealth; }
    // The cast keeps the division from being a whole-number one: 750 of 1000 gives 0.75, not 0.
    float GetHealthDelta() const override { return static_cast<float>(HealthLeft) / FullHealth; }
    bool IsDead() const override { return HealthLeft <= 0; }
    float Armor() const override { return 0; }
    int BaseGoldValue() const override { return 0; }
    float BaseWantedValue() const override { return 0; }
    bool IsTargetable() const override { return Targetable; }
    void SetTargetable(bool targetable) override { Targetable = targetable; }
    bool ShouldPlayDeathSFX() const override { return false; }
    bool GiveRewardsOnDeath() const override { return false; }
    void SetGiveRewardsOnDeath(bool) override {}
    E_ENTITY_SIZE GetEntitySize() const override { return EntitySize; }
    E_TARGETABLE_TYPE GetTargetType() const override { return TargetType; }

    SceneObject& GetTransform() const override { return Self(); }
    Ref<Body> RigidbodyComponent() const override { return Self().Get<Body>(); }
    Ref<CapsuleCollider> GetDamageCollider() const override { return Self().Get<CapsuleCollider>(); }
    Vec3 GetDamageTargetPosition() const override { return Self().Position(); }
    Ref<SphereCollider> GetTargetAllocationTrigger() const override { return Self().Get<SphereCollider>(); }

    void Hit(int damageAmount, bool, bool, bool) override;
    // The position is dropped, and the flags passed on do not matter, since the other overload
    // ignores them.
    void Hit(int damageAmount, Vec3, bool, bool, bool) override { Hit(damageAmount, true, true, true); }
    void Kill() override;
    // Not capped at FullHealth: 200 given at 900 leaves 1100, and GetHealthDelta then returns 1.1.
    void GiveHealth(int amount) override { HealthLeft += amount; }
    Routine GiveHealthOverTime(int, int, bool) override { return {}; }
    // Impulses and forces share one list in the order they came, and neither moves the body.
    void AddImpulse(Vec3 force, Vec3) override { Pushes.push_back(force); }
    void AddForce(Vec3 force, Vec3) override { Pushes.push_back(force); }
    void PlayFollowVFX(E_POOL_VFX vfx, Vec3, Quat, bool) override { Effects.push_back(vfx); }

protected:
    /// Gives the object the capsule of a hull 1 long, unless it has one.
    void OnCreate() override;
};

} // namespace skerrow
