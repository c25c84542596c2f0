#include "game/bosses/BrinkoEnemy_FinalBoss.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(BrinkoEnemy_FinalBoss, BrinkoEnemy, FIELDS(TridentTransform));

} // namespace skerrow
