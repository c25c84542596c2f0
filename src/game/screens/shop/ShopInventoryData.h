#pragma once

#include "engine/assets/Asset.h"

namespace skerrow {

/// Draws the harbours' stock.
// PENDING: the stock.
class ShopInventoryData : public Asset {
    REFLECTED(ShopInventoryData);

public:
    using Names = std::vector<std::string>;

    void GenerateShopInventory(bool /*forceRefresh*/, Names& /*standardItems*/, Names& /*specialItems*/) {}
    Names RemoveSpecialItem(const std::string& /*itemID*/) { return {}; }
};

} // namespace skerrow
