/*
 * Deals the listed ids onto the card places that already stand under Cards, and raises the
 * inventory's opened and closed events as it is enabled and disabled. One index, Centred, says
 * which card is selected; scrolling moves it and ShowCentred passes it on to the cards. The
 * queries about the centred card go through GetCenteredCard, so an inactive place answers null or
 * false in them.
 */
#include "game/hud/cards/UICardStage.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/statics/Menus.h"
#include "game/hud/cards/ItemCard.h"
#include "game/hud/cards/UIBrinkoDragDrop.h"
#include "game/items/ShipItem.h"
#include "game/screens/inventory/UIInventory.h"

namespace skerrow {

REFLECT(UICardStage, Component, FIELDS(ItemIds, InventoryType, Cards, Centred), OPERATIONS(Deal, OnScrollHorizontal));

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
    // With 3 ids and 5 places, the last two places are hidden; with 5 ids and 3 places, the last
    // two ids are not shown.
    for (int index = 0; index < Cards->ChildCount(); ++index) {
        SceneObject& place = Cards->Child(index);
        const bool dealt = index < static_cast<int>(ItemIds.size());
        place.SetActive(dealt);
        if (auto* card = place.Get<ItemCard>(); card && dealt)
            card->SetupCard(ItemIds[index], InventoryType);
    }
    if (auto* row = Cards->Get<Arrangement>())
        row->Reposition();
    ShowCentred();
}

// Needs Cards to be set, which both callers check first.
void UICardStage::ShowCentred() {
    for (int index = 0; index < Cards->ChildCount(); ++index)
        if (auto* card = Cards->Child(index).Get<ItemCard>(); card && card->Self().IsActive())
            card->OnCentered(index == Centred ? E_ANIM_STATE::SELECTED : E_ANIM_STATE::IDLE);
}

void UICardStage::OnScrollHorizontal(int step) {
    if (!Scrolls || !Cards)
        return;
    const int dealt = std::min(Cards->ChildCount(), static_cast<int>(ItemIds.size()));
    // With 3 cards dealt, a step of 1 from index 2 stays at 2. With none dealt the inner max keeps
    // the upper bound at 0, as clamp must not get a bound below its lower one.
    Centred = std::clamp(Centred + step, 0, std::max(dealt - 1, 0));
    ShowCentred();
    if (SceneObject* button = ScaleCenteredCardButton())
        UiInput::SetHovered(button);
}

ItemCard* UICardStage::GetCenteredCard() const {
    if (!Cards || Centred < 0 || Centred >= Cards->ChildCount())
        return nullptr;
    auto* card = Cards->Child(Centred).Get<ItemCard>();
    return card && card->Self().IsActive() ? card : nullptr;
}

Ref<ShipItem> UICardStage::GetCenteredItem() const {
    const ItemCard* card = GetCenteredCard();
    return card ? card->Item() : nullptr;
}

SceneObject* UICardStage::ScaleCenteredCardButton() const {
    const ItemCard* card = GetCenteredCard();
    return card && card->DraggedCard() ? &card->DraggedCard()->Self() : nullptr;
}

bool UICardStage::CanEquipItem() const {
    const Ref<ShipItem> item = GetCenteredItem();
    return item && BrinkoStatics::CanTryEquipItem(item->ID);
}

} // namespace skerrow
