/*
 * Gives a monster's controllers the damage, effect and sound of their enemy's first attack, and
 * lands blows with them.
 */
#include "game/ai/monsters/MonsterHits.h"

#include "game/ai/BrinkoEnemy.h"
#include "game/attacks/AIBehavior_Attack.h"

namespace skerrow {

BrinkoEnemy* OwningEnemy(const SceneObject& part) {
    return part.GetInParents<BrinkoEnemy>();
}

// The members are references, so this const method writes into the controller's own fields;
// without a first attack their defaults stay.
void MonsterHit::CopyFrom(const SceneObject& part) const {
    const BrinkoEnemy* enemy = OwningEnemy(part);
    if (!enemy || enemy->AttackBehaviors.empty() || !enemy->AttackBehaviors.front())
        return;
    const AIBehavior_Attack& attack = *enemy->AttackBehaviors.front();
    DamageRange = attack.DamageRange();
    OnHitVFX = attack.OnHitVFX;
    OnHitSFX = attack.OnHitSFX;
}

void MonsterHit::Land(IDamageable& target, Vec3 at) const {
    target.PlayFollowVFX(OnHitVFX, at, Quat());
    target.Hit(DamageRange.GetRandom(), true, true, true);
}

} // namespace skerrow
