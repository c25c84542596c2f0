#pragma once

#include "engine/ui/interaction/PointerListener.h"

namespace skerrow {

/// A listener that gives its object a hit box if it has none. An override of OnCreate must call this one.
class Control : public Component, public PointerListener {
    REFLECTED(Control);

protected:
    Control() = default;

    void OnCreate() override;
};

/// Raises what happens to its object as events, for wiring in content or from another object's code.
class PointerEvents : public Control {
    REFLECTED(PointerEvents);

public:
    Event<> Pressed, Released, Clicked, HoverBegan, HoverEnded, DragBegan, DragEnded;
    Event<Vec2> Dragged;

    void OnHover(bool isOver) override { (isOver ? HoverBegan : HoverEnded).Raise(); }
    void OnPress(bool isPressed) override { (isPressed ? Pressed : Released).Raise(); }
    void OnClick() override { Clicked.Raise(); }
    void OnDragStart() override { DragBegan.Raise(); }
    void OnDrag(Vec2 delta) override { Dragged.Raise(delta); }
    void OnDragEnd() override { DragEnded.Raise(); }
};

} // namespace skerrow
