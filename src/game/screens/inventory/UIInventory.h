#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/screens/inventory/InventoryType.h"

namespace skerrow {

/// The screen on which cards are browsed and equipped.
// PENDING: the screen.
class UIInventory : public Component {
    REFLECTED(UIInventory);

public:
    static inline Event<> OnInventoryOpened;
    static inline Event<> OnInventoryClosed;

    /// What it is open for.
    E_INVENTORY_TYPE InventoryType = E_INVENTORY_TYPE::PREVIEW;

    void CenterOnCard(const std::string& /*itemId*/) {}
};

} // namespace skerrow
