/*
 * Registers the component's events and message handlers for use by name.
 */
#include "game/ai/parts/AggroEvents.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(AggroEvents, Component, FIELDS(Aggroed, Unaggroed), OPERATIONS(OnAggroed, OnUnaggroed));

} // namespace skerrow
