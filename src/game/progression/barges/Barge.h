#pragma once

#include "game/ship/IDamageable.h"

namespace skerrow {

/// What a towed barge offers to weapons: its place and its name, and nothing that can be hurt.
// PENDING: the barge itself and the tow chain behind the ship.
class Barge_Damageable : public Component, public IDamageable {
    REFLECTED(Barge_Damageable);

public:
    int Health() const override { return 0; }
    int GetMaxHealth() const override { return 0; }
    float GetHealthDelta() const override { return 0; }
    bool IsDead() const override { return false; }
    float Armor() const override { return 0; }
    int BaseGoldValue() const override { return 0; }
    float BaseWantedValue() const override { return 0; }
    bool IsTargetable() const override { return false; }
    void SetTargetable(bool) override {}
    bool ShouldPlayDeathSFX() const override { return false; }
    bool GiveRewardsOnDeath() const override { return false; }
    void SetGiveRewardsOnDeath(bool) override {}
    E_ENTITY_SIZE GetEntitySize() const override { return E_ENTITY_SIZE::SMALL; }
    E_TARGETABLE_TYPE GetTargetType() const override { return E_TARGETABLE_TYPE::SHIP; }
    SceneObject& GetTransform() const override { return Self(); }
    Ref<Body> RigidbodyComponent() const override { return nullptr; }
    Ref<CapsuleCollider> GetDamageCollider() const override { return nullptr; }
    Vec3 GetDamageTargetPosition() const override { return Self().Position(); }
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

/// The chain of barges that the player's ship tows.
// PENDING: the tow chain.
class Barge : public Component {
    REFLECTED(Barge);

public:
    /// Ties a new barge behind the last one.
    static Ref<Barge_Damageable> AddBarge(const Barge_Damageable& prefab, bool spawn);
    /// Takes it out of the chain and closes the gap.
    static void RemoveBarge(Barge_Damageable* barge);
};

} // namespace skerrow
