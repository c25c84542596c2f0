#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"
#include "game/world/triggers/ContactComponents.h"

namespace skerrow {

class AIAttackBehavior_EvilTowerBeamAttack;

/// The evil eye's beam, which stays on its tower and follows the player's ship.
// PENDING: the follow, the damage ticks and the switching off.
class EvilTowerBeamAttack : public Component {
    REFLECTED(EvilTowerBeamAttack);

public:
    /// Set by the attack each time it fires.
    Ref<AIAttackBehavior_EvilTowerBeamAttack> AttackBehavior;
};

/// Rows of spikes that rise from the water one after another.
// PENDING: the rows and their hits.
class EvilTowerGroundAttack : public SendCollisionMessage {
    REFLECTED(EvilTowerGroundAttack);

public:
    /// Each spike, as it shows.
    Event<SceneObject&> OnDamagerSpawned;

    void Attack(IntRange /*numMarks*/, float /*spacing*/, float /*delay*/) {}
};

} // namespace skerrow
