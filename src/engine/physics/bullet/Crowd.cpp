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
constexpr int Passes = 8;
/// The share of an overlap taken away in one step. All at once, a pile would shudder.
constexpr float EaseShare = 0.6f;
/// How much heavier a member counts while it is in contact with something outside the crowd. The others then give way
/// to it instead of pressing it into a shore that the solver will not let it into.
constexpr float HeldWeight = 10;

} // namespace

bool Crowd::Between(const BodyMotion* first, const BodyMotion* second) {
    return first && second && first->InCrowd && second->InCrowd;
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
            if (fixture->IsTrigger)
                continue;
            const Vec3 center = fixture->Shape.Center;
            const Vec3 extents = fixture->Extents + Reach;
            Order.emplace_back(center.x - extents.x, CountOf(Solids));
            Spans.push_back({center.x - extents.x, center.x + extents.x, center, extents});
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
    const auto ignores = [](const Solid& solid, const Solid& other) {
        return solid.IgnoresAny && solid.Source->Source.IsIgnoring(other.Source->Source);
    };
    return first.Member != second.Member && (one.InverseMass > 0 || two.InverseMass > 0) &&
           layers.Meet(first.Layer, second.Layer) &&
           !(one.PassesAny && Contains(one.Motion->PassesThrough, two.Motion)) && !ignores(first, second) &&
           !ignores(second, first);
}

void Crowd::AddTouch(const Solid& first, const Solid& second, float seconds) {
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
