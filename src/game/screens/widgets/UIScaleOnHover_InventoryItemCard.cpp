/*
 * Scales the icon of whichever card the carousel above has centred, when hover or focus changes
 * and a controller is connected. OnHover does the scaling, and both TakeFocus and OnDisable go
 * through it.
 */
#include "game/screens/widgets/UIScaleOnHover_InventoryItemCard.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/statics/Menus.h"
#include "game/hud/cards/ItemCard.h"
#include "game/hud/cards/UIBrinkoDragDrop.h"
#include "game/hud/controller/IHasControllerInput.h"

namespace skerrow {

REFLECT(UIScaleOnHover_InventoryItemCard, Control, FIELDS(DefaultScale, HoveredScale));

Ref<SceneObject> UIScaleOnHover_InventoryItemCard::CurrentTargetToScale() {
    // The search is repeated until a carousel is found, then its result is kept. The card is asked
    // for on each call, because the centred one changes.
    if (!Target)
        Target = Self().GetInParents<IHasControllerInput>(Inactive::Include);
    if (!Target)
        return nullptr;
    const ItemCard* card = Target->GetCenteredCard();
    if (!card || !card->DragIcon)
        return nullptr;
    return &card->DragIcon->Self();
}

void UIScaleOnHover_InventoryItemCard::OnHover(bool isOver) {
    if (!BrinkoStatics::IsControllerConnected())
        return;
    if (const Ref<SceneObject> icon = CurrentTargetToScale())
        icon->SetLocalScale(isOver ? HoveredScale : DefaultScale);
}

void UIScaleOnHover_InventoryItemCard::TakeFocus() {
    UiInput::SetHovered(&Self());
    OnHover(true);
}

void UIScaleOnHover_InventoryItemCard::OnDisable() {
    OnHover(false);
}

} // namespace skerrow
