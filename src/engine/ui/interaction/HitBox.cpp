/*
 * Finds the box under a point of the screen and judges whether the player could get at a given
 * one. Enabled boxes enter a shared list, which At and IsReachable both search. Screen points are
 * cast through the camera that draws each object onto that object's own plane, so a turned object
 * is tested in its own space. Where boxes overlap, IsAbove decides.
 */
#include "engine/ui/interaction/HitBox.h"

#include "engine/base/Lists.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/WidgetRoot.h"

namespace skerrow {

REFLECT(HitBox, Component, FIELDS(Size, Offset));

namespace {

// At this alpha or below a box counts as invisible and lets pointers through.
constexpr float FaintestAlpha = 0.01f;

std::vector<HitBox*> liveBoxes;

Camera* CameraOf(const SceneObject& object) {
    const WidgetRoot* root = WidgetRoot::Of(object);
    return root ? root->CameraFor(object.Layer()) : nullptr;
}

/// The centre and, a little way in, the corners.
std::vector<Vec2> ScreenSamples(const SceneObject& object, Rect local) {
    constexpr float reach = 0.45f;
    std::vector<Vec2> samples;
    // The centre must stay first, since IsReachable tests it by itself. A box 100 wide is sampled
    // 45 to each side, 5 short of its edges, so a neighbour that slightly overlaps an edge does
    // not matter.
    for (Vec2 side : {Vec2(0, 0), Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        if (auto point = ScreenPointOf(object, object.ToWorld({local.Centre() + side * local.Size() * reach, 0})))
            samples.push_back(*point);
    return samples;
}

} // namespace

std::optional<Vec3> PointOnPlaneOf(const SceneObject& object, Vec2 screenPoint) {
    const Camera* camera = CameraOf(object);
    if (!camera)
        return std::nullopt;
    const Ray ray = camera->ScreenToRay(screenPoint);
    const auto distance = ray.DistanceToPlane(object.Position(), object.Forward());
    return distance ? std::optional(ray.At(*distance)) : std::nullopt;
}

std::optional<Vec2> ScreenPointOf(const SceneObject& object, Vec3 worldPoint) {
    const Camera* camera = CameraOf(object);
    return camera ? std::optional(Vec2(camera->WorldToScreen(worldPoint))) : std::nullopt;
}

bool IsReachable(const SceneObject* object) {
    const HitBox* box = object ? object->Get<HitBox>() : nullptr;
    return box && box->IsReachable();
}

void HitBox::OnEnable() {
    liveBoxes.push_back(this);
}

void HitBox::OnDisable() {
    RemoveFirst(liveBoxes, this);
}

HitBox* HitBox::At(Vec2 screenPoint) {
    HitBox* top = nullptr;
    // On equal rank the box enabled later wins, because the current top is replaced unless it is
    // strictly above.
    for (HitBox* box : liveBoxes)
        if (box->Catches(screenPoint) && (!top || !top->IsAbove(*box)))
            top = box;
    return top;
}

const Widget* HitBox::Backing() const {
    return Self().GetInParents<Widget>();
}

Rect HitBox::LocalRect() const {
    const Widget* widget = Self().Get<Widget>();
    const Rect fitted = widget ? widget->LocalRect() : Rect{};
    // A widget centred on 0 with Size (40, 20) and Offset (5, 0) gives a box from (-15, -10) to
    // (25, 10). With neither widget nor Size the box has no area.
    const Vec2 centre = fitted.Centre() + Offset;
    const Vec2 half = Size.value_or(fitted.Size()) / 2.f;
    return {centre - half, centre + half};
}

Vec3 HitBox::WorldCentre() const {
    return Self().ToWorld({LocalRect().Centre(), 0});
}

bool HitBox::IsShown() const {
    const Vec3 scale = Self().WorldScale();
    return Backing() && Backing()->InheritedAlpha() > FaintestAlpha && scale.x * scale.y != 0;
}

bool HitBox::Catches(Vec2 screenPoint) const {
    const auto point = PointOnPlaneOf(Self(), screenPoint);
    // IsShown must come before the clipping test, as it is what proves that Backing is not null.
    return point && LocalRect().Contains(Self().ToLocal(*point)) && IsShown() && !Backing()->IsClippedAt(*point);
}

bool HitBox::IsAbove(const HitBox& other) const {
    const auto rank = [](const HitBox& box) {
        const WidgetRoot* root = WidgetRoot::Of(box.Self());
        if (!root)
            return std::tuple(-1, -1, Stacking{});
        // Compared in this order, so a box on a later root beats one on an earlier root whatever
        // their cameras and stacking. A box without a root ranks below those that have one.
        return std::tuple(IndexOf(WidgetRoot::All(), root), IndexOf(root->Cameras(), CameraOf(box.Self())),
                          box.Backing()->Order());
    };
    return rank(*this) > rank(other);
}

bool HitBox::IsReachable() const {
    if (!IsLive() || !IsShown())
        return false;

    // What is scrolled out of sight is judged by the panel that it would appear in.
    const Panel* frame = Backing()->ParentPanel();
    // Ends at the nearest panel that clips the centre, or at null when none does, and then the box
    // is judged by itself.
    while (frame && !frame->Clips(WorldCentre()))
        frame = frame->ParentPanel();
    const SceneObject& judged = frame ? frame->Self() : Self();
    const std::vector<Vec2> samples = ScreenSamples(judged, frame ? frame->LocalRect() : LocalRect());
    const Rect screen{{0, 0}, Screen::Size()};
    if (samples.empty() || !screen.Contains(samples.front()))
        return false;

    // One box alone must cover all the samples to hide this one; two that cover half each do not.
    // Samples off the screen count as covered, and boxes inside the judged object are left out.
    return std::ranges::none_of(liveBoxes, [&](const HitBox* other) {
        const auto hides = [&](Vec2 point) { return !screen.Contains(point) || other->Catches(point); };
        return !other->Self().IsWithin(judged) && std::ranges::all_of(samples, hides) && other->IsAbove(*this);
    });
}

} // namespace skerrow
