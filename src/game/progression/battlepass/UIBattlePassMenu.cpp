#include "game/progression/battlepass/UIBattlePassMenu.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIBattlePassMenu, Component);

} // namespace skerrow
