#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchors.h"

namespace skerrow {

class Canvas;
class Panel;

/// Where a widget lies in the pile: the greater is drawn later and is hit first.
struct Stacking {
    int PanelDepth = 0;
    int Depth = 0;
    int TreeOrder = 0;

    auto operator<=>(const Stacking&) const = default;
};

/// A rectangle of the interface, in the x-y plane of its object. By itself it draws nothing, and serves to group, fade
/// and anchor its children. An object may carry several, such as a picture and the panel that clips what lies below
/// it; each is laid out in turn. Fields may be written at any time.
class Widget : public Component {
    REFLECTED(Widget);

    // Here, ahead of the fields that content sets, so that the layout writes beside what it reads: every bar over a
    // crowd of units is laid out each frame.
    unsigned LayoutPass = 0;
    Stacking Stacked;
    std::optional<Vec2> LastAnchored;
    std::size_t LiveIndex = 0;

public:
    Vec2 Size{0, 0};
    WidgetPivot Pivot = WidgetPivot::Center;
    /// Colours this widget alone.
    Color Tint{1, 1, 1, 1};
    /// Fades this widget and all below it.
    float Alpha = 1;
    /// Multiplies the colours of this widget and all below it.
    Color Shade{1, 1, 1, 1};
    /// Takes the colour out of the images of this widget and all below it.
    bool Greyed = false;
    /// Lifts this widget and all below it. At equal depth, parents come before children and siblings in order.
    int Depth = 0;
    /// Anchors move the object only when their result changes, so an anchored widget can still be tweened or dragged.
    Anchors Anchor;
    /// What the anchors follow; the nearest widget above when empty.
    Ref<Widget> AnchorTo;

    /// Raised after a layout in which this widget came on show, moved on screen, changed size or left the show, for
    /// whatever is kept fitted round it. A widget that nobody listens to is not watched.
    Event<> Placed;

    /// The rectangle in the object's own space.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// Changes the pivot and moves the object so that the rectangle stays where it is.
    void MovePivot(WidgetPivot pivot);

    /// Alpha times that of every widget above.
    float InheritedAlpha() const;
    /// As of the last layout.
    Stacking Order() const { return Stacked; }
    /// Whether a clipping panel above hides this point.
    bool IsClippedAt(Vec3 worldPoint) const;

    Widget* ParentWidget() const;
    Panel* ParentPanel() const;

    /// Brings the size and place of this widget and those above and below it up to date, ahead of the frame's layout.
    void LayOutNow();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    /// Lets a widget take its size from what it shows. Called before the anchors are applied, and again if they resize
    /// it.
    virtual void Measure() {}
    virtual void Paint(Canvas&) {}

private:
    friend class WidgetSystem;

    static void ArrangeTree(const SceneObject& object, const Widget* parent);
    void ArrangeFromTop();
    void Arrange(const Widget* parent);
    bool ApplyAnchors(const Widget* parent);
    std::optional<Rect> AnchorTarget(const Widget* parent) const;
};

} // namespace skerrow
