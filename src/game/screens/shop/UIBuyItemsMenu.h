#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The item shop.
// PENDING: the screen.
class UIBuyItemsMenu : public Component {
    REFLECTED(UIBuyItemsMenu);

public:
    void OpenShop() {}

    void GenerateShopItems(const std::vector<std::string>& /*itemNames*/,
                           const std::vector<std::string>& /*specialItems*/) {}
};

} // namespace skerrow
