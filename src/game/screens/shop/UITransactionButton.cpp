/*
 * Reflects the button as a Component, listing no fields or operations.
 */
#include "game/screens/shop/UITransactionButton.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UITransactionButton, Component);

} // namespace skerrow
