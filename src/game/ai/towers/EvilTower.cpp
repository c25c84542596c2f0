#include "game/ai/towers/EvilTower.h"

#include "engine/scene/Reflect.h"
#include "game/attacks/EvilTowerAttacks.h"

namespace skerrow {

REFLECT(EvilTowerBeamAttack, Component, FIELDS(AttackBehavior));
REFLECT(EvilTowerGroundAttack, SendCollisionMessage);

} // namespace skerrow
