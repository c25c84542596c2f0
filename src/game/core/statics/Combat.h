#pragma once

#include "engine/physics/Physics.h"
#include "game/bosses/BossType.h"
#include "game/core/data/DamageHitInfo.h"
#include "game/ship/IDamageable.h"
#include "game/world/chunks/IslandModifier.h"

namespace skerrow::BrinkoStatics {

/// Rolls for a critical hit and deals the damage. A critical hit gets its own label, effect and sound. Does nothing
/// without a target.
void ApplyDamage(IDamageable* hitEnt, DamageHitInfo hitInfo, bool showLabel = true, bool playDeathSFX = true,
                 bool giveRewards = true);

inline Found<Collider*> OverlapSphereNonAlloc(Vec3 position, float radius, LayerMask layerMask, int maxColliders) {
    return Physics::OverlapSphere(position, radius, layerMask, maxColliders);
}

// These three consider the living, targetable owners of solid colliders. Triggers count towards the limit too.
Ref<IDamageable> GetClosestDamageable(Vec3 position, float radius, LayerMask layerMask,
                                      int maxColliders = Physics::NoLimit);
/// Nearest first.
std::vector<Ref<IDamageable>> GetClosestDamageables(Vec3 position, float radius, LayerMask layerMask,
                                                    int maxColliders = Physics::NoLimit);
/// The one most nearly dead ahead, within about 25 degrees.
Ref<IDamageable> GetMostAimedAtDamageable(const SceneObject& source, float radius, LayerMask layerMask,
                                          int maxColliders = Physics::NoLimit);

/// On the water just astern of the player's ship; zero when there is none.
Vec3 GetPositionBehindShip();
/// A local offset, a quarter of the capsule's length behind its centre.
Vec3 GetAttachPositionOnCollider(const CapsuleCollider* collider);

/// Whether a target stands so high that a lobbed shot should end its arc going downwards.
bool ShouldProjectileMirrorArc(const IDamageable* damageable);
bool ShouldProjectileMirrorArc(float height);

/// Seconds for which a pushed boat runs free before its motor takes over again.
float GetPhysicsSimulationTimeBySize(E_ENTITY_SIZE size);

/// BROADSIDE for a modifier that names no camp boss.
E_BOSS_TYPE IslandModifierToBossType(E_ISLAND_MODIFIER modifier);
E_ISLAND_MODIFIER BossTypeToIslandModifier(E_BOSS_TYPE bossType);

} // namespace skerrow::BrinkoStatics
