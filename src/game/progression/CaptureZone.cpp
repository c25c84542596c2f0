/*
 * Registers the capture zone component with reflection, without listing any fields.
 */
#include "game/progression/CaptureZone.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(CaptureZone, Component);

} // namespace skerrow
