/*
 * Filters a card's drag before it reaches the scroll view. The first movement that leans to one
 * axis locks that axis until the release, and movement is passed on only while the locked axis is
 * the view's own.
 */
#include "game/hud/cards/UIBrinkoDragScrollView.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIBrinkoDragScrollView, ScrollHandle, FIELDS(Movement));

namespace {

/// Shorter movements have no direction.
constexpr float LeastMovement = 1e-5f;

} // namespace

void UIBrinkoDragScrollView::OnEnable() {
    ScrollHandle::OnEnable();
    if (const ScrollView* view = FindView())
        Movement = view->Movement;
}

void UIBrinkoDragScrollView::OnPress(bool isPressed) {
    if (!isPressed)
        DraggingHorizontal = DraggingVertical = false;
    ScrollHandle::OnPress(isPressed);
}

void UIBrinkoDragScrollView::OnDrag(Vec2 delta) {
    const Vec2 direction = Length(delta) > LeastMovement ? delta / Length(delta) : Vec2(0);
    // A first delta of (3, 1) locks the horizontal way, and a later (0, 5) cannot change it. A tie
    // such as (2, 2) locks neither.
    if (std::abs(direction.x) > std::abs(direction.y) && !DraggingVertical)
        DraggingHorizontal = true;
    else if (std::abs(direction.x) < std::abs(direction.y) && !DraggingHorizontal)
        DraggingVertical = true;
    const bool alongTheView = (Movement == ScrollMovement::Horizontal && DraggingHorizontal) ||
                              (Movement == ScrollMovement::Vertical && DraggingVertical);
    if (alongTheView)
        ScrollHandle::OnDrag(delta);
}

} // namespace skerrow
