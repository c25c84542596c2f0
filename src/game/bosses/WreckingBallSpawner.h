#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"

namespace skerrow {

class Body;
class IBrinkoAI;

/// Gives a unit a flail: a copy of a ball template hung by a joint from one of the unit's bodies, its hand. The ball is
/// a free body, not a child of the unit, so it sleeps and wakes with the spawner and goes with it, and with the unit's
/// death.
class WreckingBallSpawner : public Component {
    REFLECTED(WreckingBallSpawner);

public:
    Ref<Body> Hand;
    /// Its first child carries the joint, and a BallDamage lies somewhere below it.
    Ref<SceneObject> WeaponToSpawn;
    /// Before the boss scaling of the player's level.
    IntRange DamageRange{50, 75};
    Ref<IBrinkoAI> Owner;
    Ref<SceneObject> SpawnedWeapon;

    void OnOwnerKilled();

protected:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SpawnWeapon();
};

} // namespace skerrow
