#include "game/hud/controller/UIBrinkoKeyNavigation.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/statics/Menus.h"

namespace skerrow {

REFLECT(UIBrinkoKeyNavigation, Navigable, OPERATIONS(SetActive));

namespace {

/// cos 45 degrees: a control counts as lying in the direction pressed within a quarter turn around it.
constexpr float NarrowestCosine = 0.707f;

/// The frame of the last move, shared by every control, so that one press moves the focus once.
uint64_t lastNavigationFrame = ~uint64_t(0);

bool CanTakeFocus(const Navigable& candidate) {
    const HitBox* box = candidate.Self().Get<HitBox>();
    return box && box->IsLive() && BrinkoStatics::IsObjectUnderTopRoot(&candidate.Self());
}

} // namespace

SceneObject* UIBrinkoKeyNavigation::Get(Vec3 direction, float xWeight, float yWeight) {
    const Vec3 worldDirection = Self().Rotation() * direction;
    const Vec3 centre = Centre();
    SceneObject* nearest = nullptr;
    float least = INFINITY;
    for (const Navigable* other : All()) {
        if (other == this || other->constraint == NavigationConstraint::Explicit || !CanTakeFocus(*other))
            continue;
        const Vec3 offset = other->Centre() - centre;
        if (Length(offset) <= 0 || Dot(Normalized(worldDirection), Normalized(offset)) < NarrowestCosine)
            continue;
        const Vec3 local = Inverse(Self().Rotation()) * offset;
        const float cost = SqrLength(Vec2(local.x * xWeight, local.y * yWeight));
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
    lastNavigationFrame = Time::Frame();

    SceneObject* next = Neighbour(arrow);
    if (!next && (constraint == NavigationConstraint::Explicit || !IsLive()))
        return;
    if (!next || !next->IsActiveInScene() || !BrinkoStatics::IsObjectUnderTopRoot(next)) {
        const Ref<SceneObject> top = BrinkoStatics::GetTopMostRoot();
        const Ref<Navigable> first = top ? TryGetComponentInChildren<Navigable>(*top) : nullptr;
        next = first && first->IsLive() ? &first->Self() : nullptr;
    }
    if (!next)
        return;
    UiInput::SetHovered(next);
    UiInput::SetUsingKeys(true);
}

void UIBrinkoKeyNavigation::SetActive() {
    UiInput::SetHovered(&Self());
}

} // namespace skerrow
