/*
 * Registers BrinkoCraftingCard with the reflection system as a plain Component, without fields.
 */
#include "game/hud/cards/BrinkoCraftingCard.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(BrinkoCraftingCard, Component);

} // namespace skerrow
