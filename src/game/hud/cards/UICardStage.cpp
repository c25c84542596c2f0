#include "game/hud/cards/UICardStage.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/hud/cards/ItemCard.h"
#include "game/screens/inventory/UIInventory.h"

namespace skerrow {

REFLECT(UICardStage, Component, FIELDS(ItemIds, InventoryType, Cards), OPERATIONS(Deal));

void UICardStage::OnEnable() {
    if (auto* inventory = Self().Get<UIInventory>())
        inventory->InventoryType = InventoryType;
    Deal();
    UIInventory::OnInventoryOpened.Raise();
}

void UICardStage::OnDisable() {
    UIInventory::OnInventoryClosed.Raise();
}

void UICardStage::Deal() {
    if (!Cards)
        return;
    for (int index = 0; index < Cards->ChildCount(); ++index) {
        SceneObject& place = Cards->Child(index);
        const bool dealt = index < static_cast<int>(ItemIds.size());
        place.SetActive(dealt);
        if (auto* card = place.Get<ItemCard>(); card && dealt) {
            card->SetupCard(ItemIds[index], InventoryType);
            card->OnCentered(index == 1 ? E_ANIM_STATE::SELECTED : E_ANIM_STATE::IDLE);
        }
    }
    if (auto* row = Cards->Get<Arrangement>())
        row->Reposition();
}

} // namespace skerrow
