#include "engine/render/sea/WakeRibbon.h"

#include "engine/render/CameraPass.h"
#include "engine/scene/Reflect.h"

namespace skerrow {
namespace {

constexpr float RibSpacing = 0.14f;
constexpr float AboveWater = 0.008f;
/// No hull sails this far in a frame: it was moved, and takes its wake along.
constexpr float Jump = 3;
/// How quickly strength and heading follow the hull's movement, for each second.
constexpr float Response = 7;
/// The wake's width amidships, in beams.
constexpr float WidthAtHull = 1.7f;

/// Joins cuts across a wake with quads, one on each side so that the foam does not skew where the wake widens.
class Strip {
public:
    Strip(QuadList& quads, Color tint, float height) : Quads(quads), Tint(tint), Height(height) {}

    void Add(Vec3 centre, Vec3 heading, float width, float strength) {
        centre.y = Height;
        const Vec3 side = Cross(Axis::Up, heading) * (width / 2);
        const Color tint = Tint.WithAlpha(Tint.A * strength);
        const Cut cut{{{centre - side, {-1, 0}, tint}, {centre, {0, 0}, tint}, {centre + side, {1, 0}, tint}}};
        if (Last) {
            for (const int edge : {0, 2})
                Quads.Add({.Shading = QuadShading::Foam}, Quad{(*Last)[1], (*Last)[edge], cut[edge], cut[1]});
        }
        Last = cut;
    }

private:
    using Cut = std::array<QuadVertex, 3>;

    QuadList& Quads;
    Color Tint;
    float Height;
    std::optional<Cut> Last;
};

} // namespace

REFLECT(WakeRibbon, Drawable, FIELDS(Beam, Bow, Lifetime, Spread, FullSpeed, Emitting));

Bounds WakeRibbon::WorldBounds() const {
    Bounds bounds = Bounds::Around(WithY(Self().Position(), 0), Vec3(0));
    if (RibBounds)
        bounds.Enclose(*RibBounds);
    const Vec3 margin(Bow + Beam + Spread);
    return {bounds.Min - margin, bounds.Max + margin};
}

void WakeRibbon::Submit(CameraPass& pass) const {
    if (!Hull || Ribs.empty() || !pass.Sea)
        return;
    Strip strip(pass.Wakes, Tint() * Color{pass.Sea->Foam.r, pass.Sea->Foam.g, pass.Sea->Foam.b},
                pass.Sea->Height + AboveWater);

    const float hullWidth = Beam * WidthAtHull;
    for (const float ahead : {1.f, 0.93f, 0.75f, 0.45f, 0.f}) {
        strip.Add(Hull->Centre + Hull->Heading * (ahead * (Bow + Beam / 4)), Hull->Heading,
                  hullWidth * std::pow(1 - Square(ahead), 0.7f), Hull->Strength);
    }
    for (const Rib& rib : Ribs) {
        const float life = Clamp01(AgeOf(rib) / Lifetime);
        strip.Add(rib.Centre, rib.Heading, hullWidth + Spread * life * (1.4f - 0.4f * life), rib.Strength * (1 - life));
    }
}

void WakeRibbon::OnEnable() {
    Drawable::OnEnable();
    Hull.reset();
    Ribs.clear();
    Clock = 0;
    RibBounds.reset();
    BoundsMoved = false;
}

float WakeRibbon::AgeOf(const Rib& rib) const {
    return static_cast<float>(Clock - rib.Born);
}

// A crowd of boats leaves many thousands of ribs, so the bounds are kept up as ribs come and go, and gathered afresh
// only when a rib on their edge goes. Ribs are born in order, so the old ones go from the back.
void WakeRibbon::OnLateUpdate() {
    const float deltaTime = Time::Delta();
    Clock += deltaTime;
    bool shrunk = std::exchange(BoundsMoved, false);
    while (!Ribs.empty() && static_cast<float>(Clock - OldestBorn) >= Lifetime) {
        shrunk = shrunk || OnBoundsEdge(Ribs.back().Centre);
        Ribs.pop_back();
        if (!Ribs.empty())
            OldestBorn = Ribs.back().Born;
    }
    if (Ribs.empty())
        RibBounds.reset();
    else if (shrunk)
        GatherBounds();

    const Vec3 position = WithY(Self().Position(), 0);
    if (!Hull)
        Hull = Rib{position, Normalized(WithY(Self().Forward(), 0))};
    else if (deltaTime > 0)
        Follow(position, deltaTime);
}

void WakeRibbon::Follow(Vec3 position, float deltaTime) {
    const Vec3 moved = position - Hull->Centre;
    const float distance = Length(moved);
    Hull->Centre = position;
    if (distance > Jump) {
        for (Rib& rib : Ribs)
            rib.Centre += moved;
        NewestCentre += moved;
        if (RibBounds)
            *RibBounds = {RibBounds->Min + moved, RibBounds->Max + moved};
        BoundsMoved = true;
        return;
    }
    const float strength = Emitting ? std::sqrt(Clamp01(distance / deltaTime / FullSpeed)) : 0;
    Hull->Strength = Lerp(Hull->Strength, strength, Response * deltaTime);
    if (distance == 0)
        return;
    Hull->Heading = Normalized(Lerp(Hull->Heading, moved / distance, 2 * Response * deltaTime));
    if (Ribs.empty() || Distance(NewestCentre, position) >= RibSpacing) {
        if (Ribs.empty())
            OldestBorn = Clock;
        Ribs.push_front(*Hull);
        Ribs.front().Born = Clock;
        NewestCentre = Hull->Centre;
        TakeIntoBounds(Hull->Centre);
    }
}

void WakeRibbon::GatherBounds() {
    RibBounds.reset();
    for (const Rib& rib : Ribs)
        TakeIntoBounds(rib.Centre);
}

bool WakeRibbon::OnBoundsEdge(Vec3 centre) const {
    if (!RibBounds)
        return false;
    for (int axis = 0; axis < 3; ++axis)
        if (centre[axis] <= RibBounds->Min[axis] || centre[axis] >= RibBounds->Max[axis])
            return true;
    return false;
}

void WakeRibbon::TakeIntoBounds(Vec3 centre) {
    if (RibBounds)
        RibBounds->Enclose(centre);
    else
        RibBounds = Bounds::Around(centre, Vec3(0));
}

} // namespace skerrow
