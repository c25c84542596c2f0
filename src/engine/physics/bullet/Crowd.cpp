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

/// Two that come this near are stopped too, so that a pair closing fast stops at the touch instead of inside each
/// other.
constexpr float Reach = 0.1f;
/// The passes over the touches that stop them closing: one that a push sends against a third is stopped on the next.
constexpr int Passes = 8;
/// The share of an overlap taken away in one step. All at once, a pile would shudder.
constexpr float EaseShare = 0.6f;
/// How much heavier a member counts while it is in contact with something outside the crowd. The others then give way
/// to it instead of pressing it into a shore that the solver will not let it into.
constexpr float HeldWeight = 10;
/// Of the stiffness that a normal straight along the axes that they slide along would give.
constexpr float MinStiffness = 1e-3f;

bool IsMember(const Fixture& fixture) {
    return !fixture.IsTrigger && !fixture.Shape.IsBox && fixture.Carrier() && fixture.Carrier()->InCrowd;
}

/// The volume without the heights of its ends, which bodies that can only slide across the sea must never be parted
/// along: nothing would come of it, or a push without end.
Volume Flattened(Volume round, Vec3 slides) {
    round.Center *= slides;
    round.HalfSegment *= slides;
    return round;
}

} // namespace

bool Crowd::Between(const Fixture& first, const Fixture& second) {
    return IsMember(first) && IsMember(second);
}

void Crowd::KeepApart(const std::vector<BodyMotion*>& bodies, const LayerMatrix& layers, float seconds) {
    Gather(bodies);
    FindTouches(layers, seconds);
    StopClosing();
    EaseApart();
    WriteBack();
}

// In order along X, so that each solid need only be compared with those that follow it until one starts beyond it.
void Crowd::Gather(const std::vector<BodyMotion*>& bodies) {
    Members.clear();
    Solids.clear();
    Spans.clear();
    Order.clear();
    for (BodyMotion* body : bodies) {
        if (!body->InCrowd)
            continue;
        const int member = CountOf(Members);
        for (const Fixture* fixture : body->Fixtures) {
            if (!IsMember(*fixture))
                continue;
            const Vec3 center = fixture->Shape.Center;
            const Vec3 extents = fixture->Extents + Reach;
            Order.emplace_back(center.x - extents.x, CountOf(Solids));
            Spans.push_back({center.x + extents.x, center, extents});
            Solids.push_back({member, fixture->LeafLayer, fixture->Shape, fixture, fixture->IgnoresAny});
        }
        Members.push_back({body, FromBullet(body->getLinearVelocity()), Vec3(0), FromBullet(body->getLinearFactor()),
                           body->getInvMass() / (body->Held ? HeldWeight : 1), !body->PassesThrough.empty()});
    }
    // The bodies come in the order that they were enabled, which settles ties.
    std::ranges::sort(Order);
}

void Crowd::FindTouches(const LayerMatrix& layers, float seconds) {
    Touches.clear();
    for (auto solid = Order.begin(); solid != Order.end(); ++solid) {
        const Span& span = Spans[solid->second];
        for (auto other = solid + 1; other != Order.end() && other->first <= span.MaxX; ++other) {
            const Span& near = Spans[other->second];
            if (glm::all(glm::lessThanEqual(glm::abs(span.Center - near.Center), span.Extents + near.Extents)) &&
                MayTouch(Solids[solid->second], Solids[other->second], layers))
                AddTouch(Solids[solid->second], Solids[other->second], seconds);
        }
    }
}

bool Crowd::MayTouch(const Solid& first, const Solid& second, const LayerMatrix& layers) const {
    const Member& one = Members[first.Member];
    const Member& two = Members[second.Member];
    // Colliders ignore each other both ways.
    return first.Member != second.Member && (one.InverseMass > 0 || two.InverseMass > 0) &&
           layers.Meet(first.Layer, second.Layer) &&
           !(one.PassesAny && Contains(one.Motion->PassesThrough, two.Motion)) &&
           !(first.IgnoresAny && first.Source->Source.IsIgnoring(second.Source->Source));
}

void Crowd::AddTouch(const Solid& first, const Solid& second, float seconds) {
    const Member& one = Members[first.Member];
    const Member& two = Members[second.Member];
    // Only along the axes that either can slide along.
    const Vec3 slides = glm::max(one.Slides, two.Slides);
    const std::optional<Gap> gap = GapBetween(Flattened(first.Shape, slides), Flattened(second.Shape, slides));
    if (!gap || gap->Distance > Reach)
        return;
    const Vec3 firstShare = gap->Normal * one.Slides * one.InverseMass;
    const Vec3 secondShare = gap->Normal * two.Slides * two.InverseMass;
    const float stiffness = Dot(gap->Normal, firstShare) + Dot(gap->Normal, secondShare);
    // A normal nearly across the axes that they slide along would part them only by a push without end.
    if (stiffness > MinStiffness * (one.InverseMass + two.InverseMass))
        Touches.push_back({first.Member, second.Member, gap->Normal, firstShare, secondShare, gap->Distance,
                           -std::max(gap->Distance, 0.f) / seconds, stiffness});
}

// Two may close only as far as the gap between them. A pass that changes nothing would be followed by none that do.
void Crowd::StopClosing() {
    for (int pass = 0; pass < Passes; ++pass) {
        bool changed = false;
        for (const Touch& touch : Touches) {
            Vec3& first = Members[touch.First].Velocity;
            Vec3& second = Members[touch.Second].Velocity;
            const float parting = Dot(first - second, touch.Normal);
            if (parting >= touch.LeastParting)
                continue;
            const float impulse = (touch.LeastParting - parting) / touch.Stiffness;
            first += touch.FirstShare * impulse;
            second -= touch.SecondShare * impulse;
            changed = true;
        }
        if (!changed)
            return;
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
