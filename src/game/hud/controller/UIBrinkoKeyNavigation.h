#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/interaction/Navigable.h"

namespace skerrow {

/// Lets keys and gamepads reach an item slot or card.
// PENDING: its own rules for neighbours.
class UIBrinkoKeyNavigation : public Navigable {
    REFLECTED(UIBrinkoKeyNavigation);
};

} // namespace skerrow
