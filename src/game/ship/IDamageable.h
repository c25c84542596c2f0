#pragma once

#include "engine/scene/Component.h"
#include "game/core/pools/PoolIds.h"
#include "game/ship/TargetTypes.h"

namespace skerrow {

class Body;
class CapsuleCollider;
class SphereCollider;

/// Carries the damage that got through to the health, which may be 0.
using OnHitDelegate = Event<int>;
using OnKillDelegate = Event<>;

/// Anything at sea that can be aimed at, hit, healed, pushed or killed. It may be destroyed at any time, so keep it as
/// a Ref, which also tells two targets apart.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    /// A damageable without health counts as dead for every target search.
    virtual int Health() const = 0;
    virtual int GetMaxHealth() const = 0;
    /// Health as a fraction of the maximum.
    virtual float GetHealthDelta() const = 0;
    /// Its death sequence has run.
    virtual bool IsDead() const = 0;
    /// The fraction of each hit that is turned away.
    virtual float Armor() const = 0;
    virtual int BaseGoldValue() const = 0;
    virtual float BaseWantedValue() const = 0;
    /// False hides it from target searches and weapons.
    virtual bool IsTargetable() const = 0;
    virtual void SetTargetable(bool targetable) = 0;
    virtual bool ShouldPlayDeathSFX() const = 0;
    virtual bool GiveRewardsOnDeath() const = 0;
    virtual void SetGiveRewardsOnDeath(bool giveRewards) = 0;
    virtual E_ENTITY_SIZE GetEntitySize() const = 0;
    virtual E_TARGETABLE_TYPE GetTargetType() const = 0;

    virtual SceneObject& GetTransform() const = 0;
    virtual ObjectId InstanceID() const { return GetTransform().InstanceId(); }
    virtual int Layer() const { return GetTransform().Layer(); }
    virtual Ref<Body> RigidbodyComponent() const = 0;
    /// The solid capsule that takes hits.
    virtual Ref<CapsuleCollider> GetDamageCollider() const = 0;
    /// The point that weapons aim at.
    virtual Vec3 GetDamageTargetPosition() const = 0;
    /// The trigger sphere by which units measure their range.
    virtual Ref<SphereCollider> GetTargetAllocationTrigger() const = 0;

    /// Shield first, then armour. Does nothing once the health is gone.
    virtual void Hit(int damageAmount, bool showDamageCounter = true, bool playDeathSFX = true,
                     bool giveRewards = true) = 0;
    /// The same, with the place for the damage label.
    virtual void Hit(int damageAmount, Vec3 damagePosition, bool showDamageCounter = true, bool playDeathSFX = true,
                     bool giveRewards = true) = 0;
    /// Runs the death sequence at once.
    virtual void Kill() = 0;
    virtual void GiveHealth(int amount) = 0;
    /// Heals in steps one second apart, on whichever host the caller starts it.
    virtual Routine GiveHealthOverTime(int totalHealthToGive, int numSteps = 6, bool throwScreenLabel = false) = 0;

    // Both are an instant push at the position.
    virtual void AddImpulse(Vec3 force, Vec3 position) = 0;
    virtual void AddForce(Vec3 force, Vec3 position) = 0;

    /// Plays a pooled effect that follows the damageable.
    virtual void PlayFollowVFX(E_POOL_VFX vfx, Vec3 position, Quat rotation, bool worldSpace = false) = 0;

    /// Raised by every accepted hit.
    virtual OnHitDelegate& OnHit() { return HitEvent; }
    /// Raised once, by the death sequence.
    virtual OnKillDelegate& OnKill() { return KillEvent; }

private:
    OnHitDelegate HitEvent;
    OnKillDelegate KillEvent;
};

/// One entry of a ship's target list. Items share the entries, and see their distances kept current.
struct TargetInfoData {
    Ref<IDamageable> Damageable;
    float SqrDistance = 0;
    E_TARGETABLE_TYPE TargetType = E_TARGETABLE_TYPE::EVERYTHING;
};

} // namespace skerrow
