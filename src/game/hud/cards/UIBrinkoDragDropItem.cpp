#include "game/hud/cards/UIBrinkoDragDropItem.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "game/items/ShipItem.h"

namespace skerrow {

REFLECT(UIBrinkoDragDropItem, Component, FIELDS(CooldownSprite));

void UIBrinkoDragDropItem::InitializeSlot(ShipItem* item) {
    Item = item;
    Self().Require<Sprite>().Image = item ? item->IconName : SlotType.GetEmptyIcon();
    CooldownSprite->Self().SetActive(false);
}

void UIBrinkoDragDropItem::ShowCooldownProgress() {
    CooldownSprite->Self().SetActive(Item->CooldownTimer > 0);
    CooldownSprite->Fill = Item->CooldownTimer / Item->CooldownTime();
}

} // namespace skerrow
