#include "engine/physics/bullet/Crowd.h"

#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/bullet/BodyMotion.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Fixture.h"

#include <algorithm>

namespace skerrow {

namespace {

/// Two that come this near are held too, so that a pair closing fast stops at the touch instead of inside each other.
constexpr float Reach = 0.1f;
/// The passes over the touches that stop them closing: one that a push sends against a third is stopped on the next.
constexpr int Passes = 4;
/// The share of an overlap taken away in one step. All at once, a pile would shudder.
constexpr float EaseShare = 0.4f;

bool Ignores(const Fixture& first, const Fixture& second) {
    return first.IgnoresAny && first.Source.IsIgnoring(second.Source);
}

} // namespace

bool Crowd::Between(const BodyMotion* first, const BodyMotion* second) {
    return first && second && first->InCrowd && second->InCrowd;
}

void Crowd::KeepApart(const std::vector<Fixture*>& fixtures, const LayerMatrix& layers, float seconds) {
    Gather(fixtures);
    FindTouches(layers);
    StopClosing(seconds);
    EaseApart();
}

// In order along X, so that each member need only be compared with those that follow it until one starts beyond it.
void Crowd::Gather(const std::vector<Fixture*>& fixtures) {
    Members.clear();
    for (Fixture* fixture : fixtures)
        if (!fixture->IsTrigger && fixture->Carrier() && fixture->Carrier()->InCrowd) {
            const float center = fixture->Shape.Center.x;
            const float reach = fixture->Extents.x + Reach;
            Members.push_back({center - reach, center + reach, fixture->Serial, fixture});
        }
    std::ranges::sort(Members, [](const Member& first, const Member& second) {
        return first.MinX != second.MinX ? first.MinX < second.MinX : first.Serial < second.Serial;
    });
}

void Crowd::FindTouches(const LayerMatrix& layers) {
    Touches.clear();
    for (auto member = Members.begin(); member != Members.end(); ++member)
        for (auto other = member + 1; other != Members.end() && other->MinX <= member->MaxX; ++other) {
            const Fixture& first = *member->Solid;
            const Fixture& second = *other->Solid;
            const Vec3 reach = first.Extents + second.Extents + 2 * Reach;
            if (!glm::all(glm::lessThanEqual(glm::abs(first.Shape.Center - second.Shape.Center), reach)))
                continue;
            const BodyMotion* one = first.Carrier();
            const BodyMotion* two = second.Carrier();
            if (one == two || (!one->IsDynamic() && !two->IsDynamic()) || Contains(one->PassesThrough, two) ||
                !layers.Meet(first.LeafLayer, second.LeafLayer) || Ignores(first, second) || Ignores(second, first))
                continue;
            AddTouch(first, second);
        }
}

void Crowd::AddTouch(const Fixture& first, const Fixture& second) {
    const std::optional<Gap> gap = GapBetween(first.Shape, second.Shape);
    if (!gap || gap->Distance > Reach)
        return;
    BodyMotion* one = first.Carrier();
    BodyMotion* two = second.Carrier();
    const Vec3 firstAlong = gap->Normal * FromBullet(one->getLinearFactor());
    const Vec3 secondAlong = gap->Normal * FromBullet(two->getLinearFactor());
    const Vec3 firstShare = firstAlong * one->getInvMass();
    const Vec3 secondShare = secondAlong * two->getInvMass();
    const float stiffness = Dot(firstAlong, firstShare) + Dot(secondAlong, secondShare);
    if (stiffness > 0)
        Touches.push_back({one, two, firstShare, secondShare, gap->Normal, gap->Distance, stiffness});
}

// Two may close only as far as the gap between them.
void Crowd::StopClosing(float seconds) {
    for (int pass = 0; pass < Passes; ++pass)
        for (const Touch& touch : Touches) {
            const Vec3 first = FromBullet(touch.First->getLinearVelocity());
            const Vec3 second = FromBullet(touch.Second->getLinearVelocity());
            const float allowed = -std::max(touch.Gap, 0.f) / seconds;
            const float parting = Dot(first - second, touch.Normal);
            if (parting >= allowed)
                continue;
            const float impulse = (allowed - parting) / touch.Stiffness;
            touch.First->setLinearVelocity(ToBullet(first + touch.FirstShare * impulse));
            touch.Second->setLinearVelocity(ToBullet(second - touch.SecondShare * impulse));
        }
}

// The poses are moved without any speed, as the solver eases apart two solids.
void Crowd::EaseApart() {
    for (const Touch& touch : Touches) {
        if (touch.Gap >= 0)
            continue;
        const float share = EaseShare * -touch.Gap / touch.Stiffness;
        touch.First->getWorldTransform().getOrigin() += ToBullet(touch.FirstShare * share);
        touch.Second->getWorldTransform().getOrigin() -= ToBullet(touch.SecondShare * share);
    }
}

} // namespace skerrow
