/*
 * Sets its flag before raising the event, so another sighting before the removal takes effect
 * raises nothing.
 */
#include "game/world/triggers/BrinkoOnBecameVisible.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(BrinkoOnBecameVisible, Component, FIELDS(OnVisible));

void BrinkoOnBecameVisible::OnBecameVisible() {
    if (std::exchange(IsVisible, true))
        return;
    OnVisible.Raise();
    Destroy(this);
}

} // namespace skerrow
