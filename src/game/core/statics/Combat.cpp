/*
 * Deals damage, picks targets around a point and answers small combat questions about hulls, arcs,
 * sizes and bosses. The target searches share one sphere query that lists an owner once; the
 * closest targets are then sorted by distance, while the aimed one is chosen by its dot product
 * with the source's forward direction. The boss conversions rest on two enumerations that run in
 * step.
 */
#include "game/core/statics/Combat.h"

#include "engine/base/Lists.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/Ship.h"

namespace skerrow::BrinkoStatics {
namespace {

constexpr float LeastAimedDotProduct = 0.9f;
constexpr float GapBehindShip = 0.5f;
constexpr float TallestHull = 0.57f;

// An owner with several colliders comes up once for each, so one already listed is skipped. The
// limit is on colliders and not on owners: three colliders of one boat use up three places and
// yield one target.
std::vector<Ref<IDamageable>> TargetsInSphere(Vec3 centre, float radius, LayerMask mask, int maxColliders) {
    std::vector<Ref<IDamageable>> targets;
    for (const Collider* collider : OverlapSphereNonAlloc(centre, radius, mask, maxColliders)) {
        if (collider->IsTrigger)
            continue;
        const Ref<IDamageable> target = GetDamageable(*collider);
        if (target && target->Health() > 0 && target->IsTargetable() && !Contains(targets, target))
            targets.push_back(target);
    }
    return targets;
}

// The physics body may sit on another object than the damageable, so its position is preferred;
// without a body the damageable's own transform serves.
Vec3 BodyPosition(const IDamageable& damageable) {
    const Ref<Body> body = damageable.RigidbodyComponent();
    return (body ? body->Self() : damageable.GetTransform()).Position();
}

} // namespace

void ApplyDamage(IDamageable* hitEnt, DamageHitInfo hitInfo, bool showLabel, bool playDeathSFX, bool giveRewards) {
    if (!hitEnt)
        return;
    // Asked once and kept, so that the label, the effect and the sound agree on the same answer.
    const bool isCritical = hitInfo.DidApplyCrit();
    // The ordinary label is held back on a critical hit, which would otherwise show two numbers.
    hitEnt->Hit(hitInfo.Damage, showLabel && !isCritical, playDeathSFX, giveRewards);
    if (!isCritical)
        return;

    InGameHUD::ThrowScreenLabel(std::to_string(hitInfo.Damage), hitEnt->GetDamageTargetPosition(),
                                E_POOL_LABEL::DAMAGE_CRITICAL);
    hitEnt->PlayFollowVFX(hitInfo.OnHitVFX, GetDamagePositionWithHalfRadius(*hitEnt, 1), Quat(1, 0, 0, 0));
    PlaySoundEffect(E_GAME_SFX::GENERIC_CRITICAL_STRIKE, 1, /*forcePlay*/ true);
}

Ref<IDamageable> GetClosestDamageable(Vec3 position, float radius, LayerMask layerMask, int maxColliders) {
    const std::vector<Ref<IDamageable>> targets = GetClosestDamageables(position, radius, layerMask, maxColliders);
    return targets.empty() ? nullptr : targets.front();
}

std::vector<Ref<IDamageable>> GetClosestDamageables(Vec3 position, float radius, LayerMask layerMask,
                                                    int maxColliders) {
    std::vector<Ref<IDamageable>> targets = TargetsInSphere(position, radius, layerMask, maxColliders);
    // Stable, so targets at equal distance keep the order in which the query found them.
    std::ranges::stable_sort(
        targets, {}, [&](const Ref<IDamageable>& target) { return DistanceTo(position, BodyPosition(*target)); });
    return targets;
}

Ref<IDamageable> GetMostAimedAtDamageable(const SceneObject& source, float radius, LayerMask layerMask,
                                          int maxColliders) {
    Ref<IDamageable> best;
    // Starting at the threshold makes one comparison do both jobs: an aim of 0.85 never gets in,
    // 0.93 does, and a later target must then beat 0.93. On a tie the first one found stays.
    float bestAim = LeastAimedDotProduct;
    for (const Ref<IDamageable>& target : TargetsInSphere(source.Position(), radius, layerMask, maxColliders)) {
        if (const float aim = GetForwardDotProduct(source, target->GetDamageTargetPosition()); aim > bestAim) {
            best = target;
            bestAim = aim;
        }
    }
    return best;
}

Vec3 GetPositionBehindShip() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        return {};
    const Ref<CapsuleCollider> hull = ship->GetDamageCollider();
    // A hull of height 4 and radius 1 gives 2 + 1 + 0.5, so 3.5 units astern.
    const float distance = hull->Height / 2 + hull->Radius + GapBehindShip;
    return Flat(ship->GetTransform().Position() - ship->GetTransform().Forward() * distance);
}

Vec3 GetAttachPositionOnCollider(const CapsuleCollider* collider) {
    return collider ? Axis::Forward * (collider->Height / -4) : Vec3();
}

bool ShouldProjectileMirrorArc(const IDamageable* damageable) {
    if (!damageable)
        return false;
    const E_TARGETABLE_TYPE type = damageable->GetTargetType();
    // Towers and aircraft count as high wherever they are. Others go by their damage position: 0.6
    // mirrors the arc, 0.5 does not.
    return type == E_TARGETABLE_TYPE::TOWER || type == E_TARGETABLE_TYPE::AIRCRAFT ||
           ShouldProjectileMirrorArc(damageable->GetDamageTargetPosition().y);
}

bool ShouldProjectileMirrorArc(float height) {
    return height > TallestHull;
}

float GetPhysicsSimulationTimeBySize(E_ENTITY_SIZE size) {
    switch (size) {
    case E_ENTITY_SIZE::SMALL: return 1.5f;
    case E_ENTITY_SIZE::MEDIUM: return 0.8f;
    case E_ENTITY_SIZE::LARGE: return 0.2f;
    case E_ENTITY_SIZE::EXTRA_LARGE: return 0.1f;
    default: return 1;
    }
}

E_BOSS_TYPE IslandModifierToBossType(E_ISLAND_MODIFIER modifier) {
    if (modifier < E_ISLAND_MODIFIER::BOSS_BROADSIDE || modifier > E_ISLAND_MODIFIER::BOSS_DRAGON_WATER)
        return E_BOSS_TYPE::BROADSIDE;
    // Works only while both enumerations list the bosses in the same order without gaps, and
    // BROADSIDE is 0. The third boss modifier has offset 2 and so gives the third boss type.
    return static_cast<E_BOSS_TYPE>(ToInt(modifier) - ToInt(E_ISLAND_MODIFIER::BOSS_BROADSIDE));
}

E_ISLAND_MODIFIER BossTypeToIslandModifier(E_BOSS_TYPE bossType) {
    if (bossType < E_BOSS_TYPE::BROADSIDE || bossType > E_BOSS_TYPE::DRAGON_WATER)
        return E_ISLAND_MODIFIER::NONE;
    // Undoes the conversion above for real bosses only: a modifier outside the boss range becomes
    // BROADSIDE there and comes back from here as BOSS_BROADSIDE.
    return static_cast<E_ISLAND_MODIFIER>(ToInt(bossType) + ToInt(E_ISLAND_MODIFIER::BOSS_BROADSIDE));
}

} // namespace skerrow::BrinkoStatics
