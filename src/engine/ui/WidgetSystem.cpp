#include "engine/ui/WidgetSystem.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"

#include <algorithm>

namespace skerrow {

namespace {

const FrameSystem Layout("Widgets", Phase::Layout, WidgetSystem::LayOut);
const QuadSourceRegistration Drawing(QuadStage::Widgets, WidgetSystem::Draw);

/// How large a unit at the object's origin looks; nothing when the origin is too near or too far for the view.
std::optional<float> PixelsPerUnit(const View& view, const Mat4& localToWorld) {
    const Vec4 origin = view.WorldToClip * localToWorld[3];
    if (!(std::abs(origin.z) < origin.w))
        return std::nullopt;
    const auto pixelsAlong = [&](Vec4 axis) {
        return Length(Vec2(view.WorldToClip * axis) * view.PixelSize) / (2 * origin.w);
    };
    return std::max(pixelsAlong(localToWorld[0]), pixelsAlong(localToWorld[1]));
}

/// The panel's rectangle in the world's x and y, cut down to what the clipping above it leaves.
ClipArea Narrowed(const std::optional<ClipArea>& above, const Panel& panel) {
    const auto corners = panel.WorldCorners();
    ClipArea area{.Area = {Vec2(corners[0]), Vec2(corners[0])}, .Z = corners[0].z};
    for (const Vec3 corner : corners)
        area.Area.Enclose(Vec2(corner));
    if (above) {
        area.Area.Min = glm::max(area.Area.Min, above->Area.Min);
        area.Area.Max = glm::max(glm::min(area.Area.Max, above->Area.Max), area.Area.Min);
    }
    return area;
}

} // namespace

void WidgetSystem::Add(Widget& widget) {
    ++Changes;
    widget.LiveIndex = Live.size();
    Live.push_back(&widget);
}

void WidgetSystem::Remove(Widget& widget) {
    ++Changes;
    if (widget.LiveIndex >= Live.size() || Live[widget.LiveIndex] != &widget)
        return;
    Live.back()->LiveIndex = widget.LiveIndex;
    Live[widget.LiveIndex] = Live.back();
    Live.pop_back();
}

void WidgetSystem::LayOut() {
    ImageCache::Shared().NextFrame();
    ClipAreas::Clear();
    Pile.clear();
    PileSorted = false;
    NextInTree = 0;
    ++Pass;
    // Between changes the trees stay as they were, so the layout starts from their tops at once, rather than reading
    // every live widget to find those that no tree has reached yet: in a crowd they are the bars over every unit.
    if (TopsStillHold())
        for (const Ref<const Widget>& top : Tops)
            Visit(top->Self(), {});
    else
        VisitAllTrees();
    RaisePlaced();
}

bool WidgetSystem::TopsStillHold() {
    // A widget that is added disabled comes on show nowhere, yet may be above a top now.
    return TopsFoundAt == Changes &&
           std::ranges::all_of(Tops, [](const Ref<const Widget>& top) { return top && !top->ParentWidget(); });
}

void WidgetSystem::VisitAllTrees() {
    // Before the pass, so that a change that one of its widgets makes is seen in the next frame.
    TopsFoundAt = Changes;
    Tops.clear();
    for (const Widget* widget : Live) {
        if (widget->LayoutPass == Pass)
            continue;
        while (const Widget* parent = widget->ParentWidget())
            widget = parent;
        Tops.emplace_back(widget);
        Visit(widget->Self(), {});
    }
}

void WidgetSystem::Visit(const SceneObject& object, Inherited inherited) {
    if (!object.IsActive())
        return;
    // What is destroyed during a frame is still laid out in it, so that its tree stays whole, but it is no longer
    // painted: the frame that destroys a screen or a slot already shows it gone, and what took its place alone.
    inherited.Doomed |= object.IsDoomed();
    for (Component* component : object.Components()) {
        // The walk passes every component of every object in the trees: each is asked its class once.
        const TypeInfo& type = component->RuntimeType();
        if (!type.IsA(Widget::StaticType()))
            continue;
        auto* widget = static_cast<Widget*>(component);
        widget->LayoutPass = Pass;
        Guarded(widget, [&] { widget->Arrange(inherited.Parent); });
        if (!widget->Placed.IsEmpty())
            NoteWatched(*widget);

        auto* panel = type.IsA(Panel::StaticType()) ? static_cast<Panel*>(widget) : nullptr;
        (panel ? inherited.Order.PanelDepth : inherited.Order.Depth) += widget->Depth;
        inherited.Order.TreeOrder = NextInTree++;
        inherited.Shade = inherited.Shade * widget->Shade.WithAlpha(widget->Shade.A * Clamp01(widget->Alpha));
        inherited.Greyed |= widget->Greyed;
        inherited.Parent = widget;
        widget->Stacked = inherited.Order;
        if (!panel && widget->IsLive() && !inherited.Doomed && !widget->IsDoomed() && inherited.Shade.A > 0)
            Pile.push_back({widget, inherited.Clipper, inherited.Shade, inherited.Greyed, inherited.Order});
        if (panel && panel->Clip != PanelClip::None) {
            inherited.Clipper = panel;
            inherited.Clip = Narrowed(inherited.Clip, *panel);
        }
    }
    // A model on a card is cut by the same panels as the card's pictures.
    if (inherited.Clip) {
        for (const Component* component : object.Components()) {
            if (const auto* drawable = As<const Drawable>(component))
                ClipAreas::Set(*drawable, *inherited.Clip);
        }
    }
    for (const SceneObject* child : object.Children())
        Visit(*child, inherited);
}

void WidgetSystem::NoteWatched(Widget& widget) {
    const std::array<Vec3, 4> corners = widget.WorldCorners();
    auto found = std::ranges::find(Watched, &widget, [](const Watch& watch) { return watch.Source.Get(); });
    if (found == Watched.end())
        found = Watched.insert(Watched.end(), {.Source = &widget, .Corners = corners, .Moved = true});
    found->Moved |= found->Corners != corners;
    found->Corners = corners;
    found->SeenInPass = Pass;
}

// After the whole layout, so that a listener sees every widget where it now lies, and what it changes is laid out in
// the next frame rather than half of it in this one.
void WidgetSystem::RaisePlaced() {
    if (Watched.empty())
        return;
    std::vector<Ref<Widget>> placed;
    std::erase_if(Watched, [&](Watch& watch) {
        if (!watch.Source || watch.Source->Placed.IsEmpty())
            return true;
        const bool gone = watch.SeenInPass != Pass;
        if (gone || std::exchange(watch.Moved, false))
            placed.push_back(watch.Source);
        return gone;
    });
    for (const Ref<Widget>& widget : placed)
        if (widget)
            widget->Placed.Raise();
}

void WidgetSystem::Draw(const View& view, QuadList& quads) {
    // Frames that nobody sees are laid out too, and need no order.
    if (!std::exchange(PileSorted, true))
        std::ranges::sort(Pile, {}, &Shown::Order);
    Canvas canvas(quads);
    for (const Shown& shown : Pile) {
        Widget* widget = shown.Source;
        if (!widget || !widget->IsLive() || !view.Shows(widget->Self().Layer()))
            continue;
        canvas.LocalToWorld = widget->Self().WorldMatrix();
        canvas.PixelsPerUnit = PixelsPerUnit(view, canvas.LocalToWorld).value_or(0);
        if (!(canvas.PixelsPerUnit > 0))
            continue;

        canvas.Shade = shown.Shade;
        canvas.Style = {.Shading = shown.Greyed ? QuadShading::Grey : QuadShading::Textured};
        canvas.Limits.clear();
        for (const Panel* panel = shown.Clipper; panel; panel = panel->ParentPanel())
            panel->Limit(canvas);
        Guarded(widget, [&] { widget->Paint(canvas); });
    }
}

} // namespace skerrow
