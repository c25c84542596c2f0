/*
 * Registers the base attack for reflection and answers its damage range straight from the Damage
 * field, with no scaling here.
 */
#include "game/bosses/attacks/AIBehavior_Attack.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

// PENDING: the firing cycle.
REFLECT(AIBehavior_Attack, AIBehavior);
void AIBehavior_Attack::Initialize(IBrinkoAI&) {}
void AIBehavior_Attack::ProcessAttack(int, IBrinkoAI&) {}
void AIBehavior_Attack::OnAttackOutOfRange(int, IBrinkoAI&) {}
IntRange AIBehavior_Attack::DamageRange() const {
    return Damage;
}

} // namespace skerrow
