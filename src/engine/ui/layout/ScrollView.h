#pragma once

#include "engine/ui/Anchors.h"
#include "engine/ui/interaction/Control.h"

namespace skerrow {

class Carousel;
class ScrollBar;

ENUM(ScrollMovement, Horizontal, Vertical, Unrestricted);

/// Slides a child about behind the panel on its object: by dragging, the wheel, the pan keys or scroll bars.
/// It runs on real time.
class ScrollView : public Control {
    REFLECTED(ScrollView);

public:
    ScrollMovement Movement = ScrollMovement::Vertical;
    /// The child that moves; the first one when empty.
    Ref<SceneObject> Content;
    /// Room kept around the content.
    Vec2 Padding{0};
    /// Where the content starts, and where it rests when it is smaller than the view.
    WidgetPivot Align = WidgetPivot::TopLeft;
    /// They fade out while everything fits.
    Ref<ScrollBar> HorizontalBar, VerticalBar;
    /// The percentage of a drag's speed that is kept when it is let go.
    float MomentumAmount = 100;
    /// While false, only code and the bars move it.
    bool CanDrag = true;

    Event<> OnDragStarted, OnDragFinished;
    /// Set by a carousel, which then decides where the view comes to rest.
    Ref<Carousel> Centring;
    /// Keeps a carousel's content filling the view: the first and last children rest at its edges, not its middle.
    bool StaysFilled = false;

    /// The nearest view at or above the object that a drag in this direction would move.
    static ScrollView* Catching(const SceneObject& object, Vec2 direction);
    /// Reveals the object in every view above it.
    static void RevealInAll(SceneObject& object);

    /// Lays the content out and jumps to its start.
    void ResetPosition();
    /// Lays the content out, brings it within bounds at once, and updates the bars.
    void UpdatePosition();
    /// Jumps to a share of the way along each axis; 0 is the left and the top.
    void ScrollTo(Vec2 fraction);
    /// Glides just far enough to show the object.
    void Reveal(SceneObject& object);
    /// The part of an offset that would leave the content within bounds.
    Vec2 Confined(Vec2 offset) const;
    /// Glides the content by an offset in this object's space. It replaces an earlier glide and its callback.
    void SpringBy(Vec2 offset, float strength, Callback<> onArrival = {});

    void BeginDrag();
    void Drag(Vec2 delta);
    void EndDrag();
    bool IsDragging() const { return Dragging; }
    /// Units a second.
    Vec2 Momentum() const { return Velocity; }
    /// 1 along each axis that it moves on, 0 along the other.
    Vec2 Axes() const;
    Rect ViewRect() const;

    bool OnWheel(float notches) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Spring {
        Vec2 Left;
        float Strength;
        Callback<> OnArrival;
    };

    SceneObject* Moving() const;
    /// The least and the greatest offset that would leave the content within bounds.
    Rect Leeway() const;
    void Shift(Vec2 offset);
    void Halt();
    void LayOutContent();
    void FollowSpring(float seconds);
    void Coast(float seconds);
    void FollowPanKeys(float seconds);
    void FollowBar(int axis, float value);
    void UpdateBars();

    std::optional<Spring> Glide;
    Vec2 Velocity{0};
    Vec2 DraggedThisFrame{0};
    bool Dragging = false;
    bool Placed = false;
};

/// Decides what drags on its object do to a view, in place of the view's own rule. Disabled, it lets none through.
class ScrollHandle : public Control {
    REFLECTED(ScrollHandle);

public:
    /// The nearest above when empty.
    Ref<ScrollView> View;

    ScrollView* FindView() const;

    void OnPress(bool isPressed) override;
    void OnDrag(Vec2 delta) override;
    bool KeepsDrag() const override { return true; }
    bool OnWheel(float notches) override;

protected:
    void OnDisable() override;

private:
    void LetGo();

    Ref<ScrollView> Holding;
};

} // namespace skerrow
