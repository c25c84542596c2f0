#include "game/screens/ships/UIShipInspection.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIShipInspection, Component);

} // namespace skerrow
