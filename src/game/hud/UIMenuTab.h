#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace skerrow {

enum class E_INVENTORY_TYPE : int;

/// The harbour's menu of tabs.
class UIMenuTab : public Component {
    REFLECTED(UIMenuTab);

    // PENDING: the tabs.

public:
    void SetupMenus() {}
    void OpenPlayerInventoryMenu() {}
    void OpenServicesMenu(bool /*saveMusic*/) {}
    void OpenShopMenu() {}
    void OpenBuyItemsMenu() {}
    void LoadShopInventoryMenu(int /*index*/, E_INVENTORY_TYPE, bool /*buyItemBG*/) {}
    /// The inventory in mission mode with only those items; on closing, the HUD's queue goes on.
    void LoadInventoryWithItemsQueued(const std::vector<std::string>& /*itemIds*/) {}
    /// Shows the mission inventory with these items.
    void LoadInventoryWithItems(const std::vector<std::string>& /*itemIds*/) {}
    void OpenShipMenu() {}
    void ToggleBackButtonVisibility(bool /*backShown*/, bool /*closeShown*/) {}
    void ToggleTabButtons(bool /*shown*/) {}
};

} // namespace skerrow
