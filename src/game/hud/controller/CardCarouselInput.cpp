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
    // Among the cards on show: the hold deals fewer than it has, and the anvil hides those that no recipe of what lies
    // on it uses.
    CenterOnChild->Step(step);
    // The focus goes back to the button over the newly centred card, which swells, rather than nowhere: the next press
    // of Submit lifts the card in view, and the d-pad leads on from it.
    if (swell)
        swell->TakeFocus();
    else
        UiInput::SetHovered(ScaleButton.Get());
}

ItemCard* CardCarouselInput::GetCenteredCard() const {
    return CenterOnChild ? CenterOnChild->CenteredCard() : nullptr;
}

Ref<ShipItem> CardCarouselInput::GetCenteredItem() const {
    const ItemCard* card = GetCenteredCard();
    return card ? card->Item() : nullptr;
}

} // namespace skerrow
