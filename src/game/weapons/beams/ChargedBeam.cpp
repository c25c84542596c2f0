#include "game/weapons/beams/ChargedBeam.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(ChargedBeam, Component, FIELDS(Damage, Range, Radius));

} // namespace skerrow
