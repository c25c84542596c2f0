#include "game/hud/controller/CardCarouselInput.h"

#include "engine/ui/interaction/UiInput.h"
#include "game/hud/cards/ItemCard.h"
#include "game/hud/cards/UICenterOnChild.h"
#include "game/items/ShipItem.h"
#include "game/screens/widgets/UIScaleOnHover_InventoryItemCard.h"

namespace skerrow {

void CardCarouselInput::OnScrollHorizontal(int step) {
    auto* swell = ScaleButton ? ScaleButton->Get<UIScaleOnHover_InventoryItemCard>() : nullptr;
    if (swell)
        swell->OnHover(false);
    if (!CanScroll() || !CenterOnChild)
        return;
    SceneObject& row = CenterOnChild->Self();
    const int last = std::min(row.ChildCount(), std::max(DealtCards(), 1)) - 1;
    if (last < 0)
        return;
    const Ref<SceneObject> centred = CenterOnChild->centeredObject();
    CenterOnChild->CenterOn(&row.Child(std::clamp((centred ? centred->SiblingIndex() : 0) + step, 0, last)));
    // The focus goes back to the button over the newly centred card, which swells, rather than nowhere: the next press
    // of Submit lifts the card in view, and the d-pad leads on from it.
    if (swell)
        swell->TakeFocus();
    else
        UiInput::SetHovered(ScaleButton.Get());
}

int CardCarouselInput::DealtCards() const {
    return CenterOnChild ? CenterOnChild->Self().ChildCount() : 0;
}

ItemCard* CardCarouselInput::GetCenteredCard() const {
    return CenterOnChild ? CenterOnChild->CenteredCard() : nullptr;
}

Ref<ShipItem> CardCarouselInput::GetCenteredItem() const {
    const ItemCard* card = GetCenteredCard();
    return card ? card->Item() : nullptr;
}

} // namespace skerrow
