#pragma once

#include "engine/ui/layout/ScrollView.h"

namespace skerrow {

/// Passes drags on a card to its view only along that view's own axis, and only once the drag has set out that way:
/// a row of cards inside a page that scrolls the other way then never slides under a finger that meant the page.
class UIBrinkoDragScrollView : public ScrollHandle {
    REFLECTED(UIBrinkoDragScrollView);

public:
    /// Taken from the view each time this is enabled.
    ScrollMovement Movement = ScrollMovement::Horizontal;
    /// The way the present drag set out; both clear once the finger lifts.
    bool DraggingHorizontal = false;
    bool DraggingVertical = false;

    bool IsDragging() const { return DraggingHorizontal || DraggingVertical; }

    void OnPress(bool isPressed) override;
    void OnDrag(Vec2 delta) override;

protected:
    void OnEnable() override;
};

} // namespace skerrow
