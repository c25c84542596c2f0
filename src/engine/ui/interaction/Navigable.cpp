/*
 * Decides where the focus goes among the enabled navigables. Entry picks a starting point, while
 * Neighbour follows an arrow, first to the object named for it and then to the best match from
 * Get; OnNavigate passes the result to UiInput as hovered. Candidates must be reachable, which
 * rests on the hit box that OnCreate provides.
 */
#include "engine/ui/interaction/Navigable.h"

#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"

namespace skerrow {

REFLECT(Navigable, Component, FIELDS(constraint, Left, Right, Up, Down, First));
REFLECT(SecondaryControls, Component);

namespace {

/// Wide enough that every control of an ordinary layout can be reached from another.
constexpr float NarrowestCosine = 0.25f;
// Being 10 off the arrow's line costs as much as being 20 further along it.
constexpr float SidewaysWeight = 2;

std::vector<Navigable*> liveNavigables;

} // namespace

std::span<Navigable* const> Navigable::All() {
    return liveNavigables;
}

void Navigable::OnCreate() {
    Self().GetOrAdd<HitBox>();
}

void Navigable::OnEnable() {
    liveNavigables.push_back(this);
    if (First)
        UiInput::SetHovered(&Self());
}

void Navigable::OnDisable() {
    RemoveFirst(liveNavigables, this);
}

Navigable* Navigable::Entry() {
    Navigable* entry = nullptr;
    // The oldest reachable one is taken until one marked First replaces it; among several of
    // those, the newest wins.
    for (Navigable* candidate : liveNavigables)
        if (!candidate->IsSecondary() && (!entry || candidate->First) && IsReachable(&candidate->Self()))
            entry = candidate;
    return entry;
}

bool Navigable::IsSecondary() const {
    return Self().GetInParents<SecondaryControls>();
}

Vec3 Navigable::Centre() const {
    return Self().Require<HitBox>().WorldCentre();
}

SceneObject* Navigable::Neighbour(Key arrow) {
    const bool across = arrow == Key::Left || arrow == Key::Right;
    if (!across && arrow != Key::Up && arrow != Key::Down)
        return nullptr;
    const bool forwards = arrow == Key::Right || arrow == Key::Up;
    // A named neighbour overrides the constraint, but one that is not reachable falls through to
    // the search.
    if (SceneObject* named = across ? (forwards ? Right : Left) : (forwards ? Up : Down); IsReachable(named))
        return named;

    using enum NavigationConstraint;
    if (constraint == Explicit || constraint == (across ? Vertical : Horizontal))
        return nullptr;
    const float sign = forwards ? 1 : -1;
    // For Right, an offset of (30, 10) costs 900 + 400 = 1300 and loses to (35, 0) at 1225,
    // although it is nearer.
    return across ? Get(Axis::Right * sign, 1, SidewaysWeight) : Get(Axis::Up * sign, SidewaysWeight, 1);
}

SceneObject* Navigable::Get(Vec3 direction, float xWeight, float yWeight) {
    SceneObject* nearest = nullptr;
    float least = INFINITY;
    for (const Navigable* other : liveNavigables) {
        if (other == this || other->constraint == NavigationConstraint::Explicit)
            continue;
        // Undoing the rotation makes Right mean this object's own right, even when it is turned.
        const Vec2 offset = Inverse(Self().Rotation()) * (other->Centre() - Centre());
        const float cost = SqrLength(offset * Vec2(xWeight, yWeight));
        // A cosine of 0.25 admits about 75 degrees to either side of the arrow. Reachability is
        // tested last because it searches the live hit boxes.
        if (Dot(Normalized(offset), Vec2(direction)) >= NarrowestCosine && cost < least &&
            IsReachable(&other->Self())) {
            least = cost;
            nearest = &other->Self();
        }
    }
    return nearest;
}

void Navigable::OnNavigate(Key arrow) {
    if (SceneObject* next = Neighbour(arrow))
        UiInput::SetHovered(next);
}

} // namespace skerrow
