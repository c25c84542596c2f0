/*
 * Plays the unit's configured clip and does nothing else, so the index, the target and the weapon
 * settings go unused.
 */
#include "game/attacks/AnimationAttacks.h"

#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"

namespace skerrow {

REFLECT(AIBehavior_Attack_Animation, AIBehavior_Attack, FIELDS(AnimName, AnimSpeed, AnimWrapMode));

void AIBehavior_Attack_Animation::Attack(int /*index*/, IBrinkoAI& unit, IDamageable* /*target*/) {
    unit.PlayAnimation(AnimName, false, AnimSpeed, AnimWrapMode);
}

} // namespace skerrow
