#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

/// The cargo of a fetch mission. It takes up a slot and never fires.
class Item_Fetch : public ShipItem {
    REFLECTED(Item_Fetch);

public:
    void OnItemBegin(int idx) override;
    void OnItemEquipped() override;
    bool GetTargets() override { return false; }
    std::string GetItemDescriptionForCard() const override { return {}; }
    std::string GetItemStatsForCard() const override { return ItemDescription; }
};

} // namespace skerrow
