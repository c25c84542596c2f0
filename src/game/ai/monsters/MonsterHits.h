#pragma once

#include "game/core/data/Ranges.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class BrinkoEnemy;
class IDamageable;
class SceneObject;

/// What a creature's blow does, as its controller knows it. The controllers that strike take it from the first attack
/// of their enemy when they wake, so that one asset tunes the unit's damage wherever it lands.
struct MonsterHit {
    IntRange& DamageRange;
    E_POOL_VFX& OnHitVFX;
    E_GAME_SFX& OnHitSFX;

    /// From the first attack of the enemy above `part`; nothing changes when it has none.
    void CopyFrom(const SceneObject& part) const;
    /// Label, death sound and rewards; the effect follows the target from `at`.
    void Land(IDamageable& target, Vec3 at) const;
};

/// The enemy that a controller on one of its parts belongs to.
BrinkoEnemy* OwningEnemy(const SceneObject& part);

} // namespace skerrow
