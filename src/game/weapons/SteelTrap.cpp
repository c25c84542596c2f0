#include "game/weapons/SteelTrap.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(SteelTrap, Component, FIELDS(Damage, StatusEffects));

} // namespace skerrow
