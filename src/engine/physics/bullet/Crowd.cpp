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

} // namespace

bool Crowd::Between(const BodyMotion* first, const BodyMotion* second) {
    return first && second && first->InCrowd && second->InCrowd;
}

void Crowd::KeepApart(const std::vector<BodyMotion*>& bodies, const LayerMatrix& layers, float seconds) {
    Gather(bodies);
    FindTouches(layers);
    StopClosing(seconds);
    EaseApart();
    WriteBack();
}

// In order along X, so that each solid need only be compared with those that follow it until one starts beyond it.
void Crowd::Gather(const std::vector<BodyMotion*>& bodies) {
    Members.clear();
    Solids.clear();
    Spans.clear();
    for (BodyMotion* body : bodies) {
        if (!body->InCrowd)
            continue;
        const int member = CountOf(Members);
        for (const Fixture* fixture : body->Fixtures) {
            if (fixture->IsTrigger)
                continue;
            const Vec3 center = fixture->Shape.Center;
            const Vec3 extents = fixture->Extents + Reach;
            Spans.push_back({center.x - extents.x, center.x + extents.x, center, extents, CountOf(Solids)});
            Solids.push_back({member, fixture->LeafLayer, fixture->Shape, fixture, fixture->IgnoresAny});
        }
        Members.push_back({body, FromBullet(body->getLinearVelocity()), Vec3(0), FromBullet(body->getLinearFactor()),
                           body->getInvMass()});
    }
    // The bodies come in the order that they were enabled, which settles ties.
    std::ranges::sort(Spans, [](const Span& first, const Span& second) {
        return first.MinX != second.MinX ? first.MinX < second.MinX : first.Solid < second.Solid;
    });
}

void Crowd::FindTouches(const LayerMatrix& layers) {
    Touches.clear();
    for (auto span = Spans.begin(); span != Spans.end(); ++span)
        for (auto other = span + 1; other != Spans.end() && other->MinX <= span->MaxX; ++other)
            if (glm::all(glm::lessThanEqual(glm::abs(span->Center - other->Center), span->Extents + other->Extents)) &&
                MayTouch(Solids[span->Solid], Solids[other->Solid], layers))
                AddTouch(Solids[span->Solid], Solids[other->Solid]);
}

bool Crowd::MayTouch(const Solid& first, const Solid& second, const LayerMatrix& layers) const {
    const Member& one = Members[first.Member];
    const Member& two = Members[second.Member];
    const auto ignores = [](const Solid& solid, const Solid& other) {
        return solid.IgnoresAny && solid.Source->Source.IsIgnoring(other.Source->Source);
    };
    return first.Member != second.Member && (one.InverseMass > 0 || two.InverseMass > 0) &&
           layers.Meet(first.Layer, second.Layer) && !Contains(one.Motion->PassesThrough, two.Motion) &&
           !ignores(first, second) && !ignores(second, first);
}

void Crowd::AddTouch(const Solid& first, const Solid& second) {
    const std::optional<Gap> gap = GapBetween(first.Shape, second.Shape);
    if (!gap || gap->Distance > Reach)
        return;
    const Member& one = Members[first.Member];
    const Member& two = Members[second.Member];
    const Vec3 firstAlong = gap->Normal * one.Slides;
    const Vec3 secondAlong = gap->Normal * two.Slides;
    const Vec3 firstShare = firstAlong * one.InverseMass;
    const Vec3 secondShare = secondAlong * two.InverseMass;
    const float stiffness = Dot(firstAlong, firstShare) + Dot(secondAlong, secondShare);
    if (stiffness > 0)
        Touches.push_back(
            {first.Member, second.Member, gap->Normal, firstShare, secondShare, gap->Distance, stiffness});
}

// Two may close only as far as the gap between them.
void Crowd::StopClosing(float seconds) {
    for (int pass = 0; pass < Passes; ++pass)
        for (const Touch& touch : Touches) {
            Vec3& first = Members[touch.First].Velocity;
            Vec3& second = Members[touch.Second].Velocity;
            const float allowed = -std::max(touch.Gap, 0.f) / seconds;
            const float parting = Dot(first - second, touch.Normal);
            if (parting >= allowed)
                continue;
            const float impulse = (allowed - parting) / touch.Stiffness;
            first += touch.FirstShare * impulse;
            second -= touch.SecondShare * impulse;
        }
}

// The poses are moved without any speed, as the solver eases apart two solids.
void Crowd::EaseApart() {
    for (const Touch& touch : Touches) {
        if (touch.Gap >= 0)
            continue;
        const float share = EaseShare * -touch.Gap / touch.Stiffness;
        Members[touch.First].Nudge += touch.FirstShare * share;
        Members[touch.Second].Nudge -= touch.SecondShare * share;
    }
}

void Crowd::WriteBack() {
    for (const Member& member : Members) {
        member.Motion->setLinearVelocity(ToBullet(member.Velocity));
        member.Motion->getWorldTransform().getOrigin() += ToBullet(member.Nudge);
    }
}

} // namespace skerrow
