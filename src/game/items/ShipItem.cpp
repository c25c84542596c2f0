#include "game/items/ShipItem.h"

#include "engine/assets/Catalogue.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

namespace {

Catalogue<ShipItem> items("Items/");

} // namespace

REFLECT(ShipItem, Asset, FIELDS(ID, ItemName, IconName, ItemType, ItemRarity, Cost, MaxEquipCount));

const std::vector<Ref<ShipItem>>& ShipItem::AllItems() {
    return items.All();
}

Ref<ShipItem> ShipItem::GetItemById(std::string_view id) {
    return id.empty() || id == "empty" ? nullptr : items.Find([&](const ShipItem& item) { return item.ID == id; });
}

E_SLOT_TYPE ShipItem::SlotType() const {
    const bool passive = ItemType == E_ITEM_TYPE::PASSIVE_ITEM || ItemType == E_ITEM_TYPE::PASSIVE_WEAPON;
    return passive ? E_SLOT_TYPE::PASSIVE : E_SLOT_TYPE::ACTIVE;
}

} // namespace skerrow
