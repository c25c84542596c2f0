/*
 * Decides where an arrow takes the focus from this control. OnNavigate asks for the neighbour that
 * way and, if there is none that can be reached, turns to the first usable control of the topmost
 * root. Get searches all navigables for the cheapest one inside a cone around the direction. The
 * frame of the last step is shared by all these controls, so an arrow that several of them hear
 * moves the focus once.
 */
#include "game/hud/controller/UIBrinkoKeyNavigation.h"

#include "engine/base/Statics.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/statics/Menus.h"

namespace skerrow {

REFLECT(UIBrinkoKeyNavigation, Navigable, OPERATIONS(SetActive));

namespace {

/// About 45 degrees either side of the way pressed.
constexpr float NarrowestCosine = 0.707f;

/// One step a frame, however many controls hear the arrow.
uint64_t lastNavigationFrame = Resettable(lastNavigationFrame);

} // namespace

void UIBrinkoKeyNavigation::SetActive() {
    UiInput::SetHovered(&Self());
}

SceneObject* UIBrinkoKeyNavigation::Get(Vec3 direction, float xWeight, float yWeight) {
    // Screens lie side by side in depth, so only the plane of the screen counts.
    const Vec2 way = Normalized(Vec2(Self().Rotation() * direction));
    const Vec3 centre = Centre();
    SceneObject* nearest = nullptr;
    float least = INFINITY;
    for (const Navigable* other : All()) {
        const HitBox* box = other->Self().Get<HitBox>();
        // Controls with explicit links are left out, as are those without an enabled hit box or
        // out of reach.
        if (other == this || other->constraint == NavigationConstraint::Explicit || !box || !box->IsEnabled() ||
            !IsReachable(&other->Self()))
            continue;
        const Vec3 offset = other->Centre() - centre;
        // Unrotated and pressed right, an offset of (3, 1) has a cosine of about 0.95 and stays
        // in; (1, 2) has about 0.45 and drops out.
        if (Dot(Normalized(Vec2(offset)), way) < NarrowestCosine)
            continue;
        // Turned back into this control's own axes, so the weights apply to its across and up even
        // when it is rotated.
        const Vec2 local = Inverse(Self().Rotation()) * offset;
        // The weights act before squaring: with weights 1 and 2, an offset of (3, 1) costs 9 + 4 =
        // 13 and beats (4, 0) at 16.
        const float cost = SqrLength(local * Vec2(xWeight, yWeight));
        // On a tie the later one wins.
        if (cost <= least) {
            least = cost;
            nearest = &other->Self();
        }
    }
    return nearest;
}

void UIBrinkoKeyNavigation::OnNavigate(Key arrow) {
    if (DropDown::IsAnyOpen() || lastNavigationFrame == Time::Frame())
        return;
    // Marked before the focus moves, so a newly focused control that hears the same arrow in this
    // frame does not pass it on.
    lastNavigationFrame = Time::Frame();
    SceneObject* next = Neighbour(arrow);
    // An explicit control with no link that way keeps the focus. One whose link cannot be reached
    // still falls back to the top screen.
    if (!next && constraint == NavigationConstraint::Explicit)
        return;
    if (!next || !IsReachable(next))
        next = FirstOfTopScreen();
    if (!next)
        return;
    UiInput::SetHovered(next);
    UiInput::SetUsingKeys(true);
}

SceneObject* UIBrinkoKeyNavigation::FirstOfTopScreen() {
    const Ref<SceneObject> top = BrinkoStatics::GetTopMostRoot();
    if (!top)
        return nullptr;
    SceneObject* first = nullptr;
    top->Search(Inactive::Skip, [&](SceneObject& object) {
        const auto* navigable = object.Get<Navigable>();
        if (navigable && navigable->IsEnabled() && IsReachable(&object))
            first = &object;
        return first != nullptr;
    });
    return first;
}

} // namespace skerrow
