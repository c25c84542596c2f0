#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace skerrow {

/// The screen on which cards are browsed and equipped.
// PENDING: the screen.
class UIInventory : public Component {
    REFLECTED(UIInventory);

public:
    static inline Event<> OnInventoryOpened;
    static inline Event<> OnInventoryClosed;
};

} // namespace skerrow
