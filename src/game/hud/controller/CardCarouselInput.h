#pragma once

#include "game/hud/controller/IHasControllerInput.h"

namespace skerrow {

class UIBrinkoCenterOnChild;

/// A menu whose gamepad runs a carousel of item cards, with a button over the centred card that swells it and from
/// which Submit lifts it (the hold, the forge).
class CardCarouselInput : public IHasControllerInput {
public:
    Ref<UIBrinkoCenterOnChild> CenterOnChild;

    SceneObject* ScaleCenteredCardButton() const final { return ScaleButton.Get(); }
    bool CanScroll() const final { return ScrollAllowed; }
    void SetCanScroll(bool canScroll) final { ScrollAllowed = canScroll; }
    /// Centres the card on show that many along, stopping at the ends, and hands the focus to the button over it.
    void OnScrollHorizontal(int step) final;
    ItemCard* GetCenteredCard() const final;
    Ref<ShipItem> GetCenteredItem() const final;

protected:
    /// Made by the menu over its carousel.
    Ref<SceneObject> ScaleButton;

private:
    bool ScrollAllowed = true;
};

} // namespace skerrow
