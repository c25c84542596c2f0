#include "game/screens/services/UIServicesMenu.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIServicesMenu, Component);

} // namespace skerrow
