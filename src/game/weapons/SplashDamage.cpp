/*
 * Queries a sphere for living damageables and either hits them or hands them back as a list.
 * Damage and GetDamageables both go through ForEachLivingHull, which skips triggers and the dead,
 * and both drop repeats themselves. DoDamage serves callers that have no blast of their own: it
 * borrows one from the pool, places it and runs Damage on it.
 */
#include "game/weapons/SplashDamage.h"

#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"

namespace skerrow {

namespace {

// Counts colliders, not units, so hulls with several of them use up the limit sooner.
constexpr int MaxColliders = 30;
constexpr float StashDelay = 5;
constexpr float PushStrength = 2;

/// Once for each solid collider, so a unit may come more than once.
void ForEachLivingHull(Vec3 centre, float radius, LayerMask layer, auto visit) {
    for (const Collider* collider : Physics::OverlapSphere(centre, radius, layer, MaxColliders)) {
        const Ref<IDamageable> target = collider->IsTrigger ? nullptr : GetDamageable(*collider);
        if (target && target->Health() > 0)
            visit(*target);
    }
}

} // namespace

REFLECT(DoSplashDamage, Component, FIELDS(AutoStash), OPERATIONS(OnOwnerKilled));

void DoSplashDamage::OnEnable() {
    if (AutoStash)
        InvokePauseable(StashLater(this), StashDelay);
}

void DoSplashDamage::OnOwnerKilled() {
    StashOrDestroy(this);
}

float DoSplashDamage::FalloffDamage(float damage, float distance, float radius, FloatRange falloff) {
    // With damage 100, radius 4, distance 1 and a falloff from 0.2 to 1, the share is 0.25 and the
    // result 100 + 0.25 * (20 - 100) = 80. A radius of zero gives the centre's damage instead of a
    // division by zero.
    const float share = radius > 0 ? Clamp01(std::min(distance, radius) / radius) : 0;
    const float atCentre = falloff.RangeEnd * damage;
    return atCentre + share * (falloff.RangeStart * damage - atCentre);
}

void DoSplashDamage::DoDamage(Vec3 position, float radius, int damage, LayerMask layer, bool shouldPush) {
    const auto splash = BrinkoObjectManager::Instance->GetWeapon<DoSplashDamage>(E_POOL_WEAPON::GENERIC_SPLASH_DAMAGE);
    if (!splash)
        return;
    // Placed before Damage runs, which takes its centre from the object's own position.
    splash->Self().SetPosition(position);
    splash->Self().SetActive(true);
    splash->Damage(radius, damage, layer, shouldPush);
}

void DoSplashDamage::Damage(float radius, int damage, LayerMask layer, bool shouldPush) {
    const Vec3 centre = Self().Position();
    HitEnts.clear();
    ForEachLivingHull(centre, radius, layer, [&](IDamageable& target) {
        if (Contains(HitEnts, target.InstanceID()))
            return;
        HitEnts.push_back(target.InstanceID());
        target.Hit(damage);
        if (shouldPush)
            target.AddForce(DirectionTo(centre, target.GetDamageTargetPosition()) * PushStrength, centre);
    });
}

std::vector<Ref<IDamageable>> DoSplashDamage::GetDamageables(Vec3 position, float radius, LayerMask layer) {
    std::vector<Ref<IDamageable>> found;
    ForEachLivingHull(position, radius, layer, [&](IDamageable& target) {
        if (const Ref<IDamageable> entry = &target; !Contains(found, entry))
            found.push_back(entry);
    });
    return found;
}

std::vector<Ref<IDamageable>> DoSplashDamage::GetDamageables(float radius, LayerMask layer) const {
    return GetDamageables(Self().Position(), radius, layer);
}

} // namespace skerrow
