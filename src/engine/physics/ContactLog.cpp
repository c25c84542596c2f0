/*
 * Gathers the touches of one physics step and turns them into calls on components. The two Add
 * methods only append to shared lists. Deliver then sorts the touches by key and walks them side
 * by side with those of the step before, so that each comes out as begun, going on or ended. Tell
 * picks the objects on both sides, and TellObject turns the stored facts round to suit the side it
 * tells. Contact points lie in one array that touches refer to by index, so they are good only
 * until Deliver clears it.
 */
#include "engine/physics/ContactLog.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BodyMotion.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Fixture.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace skerrow {

namespace {

/// Bodies pressed together hover about this close.
constexpr float TouchingGap = 0.005f;

// A fixture without a carrier counts as standing still. Spin is left out.
Vec3 VelocityOf(const Fixture& fixture) {
    return fixture.Carrier() ? FromBullet(fixture.Carrier()->getLinearVelocity()) : Vec3(0);
}

// A doomed parent dooms the collider too, so the walk goes from its own object up to the root.
bool IsLeaving(const Collider& collider) {
    for (const SceneObject* object = &collider.Self(); object; object = object->Parent())
        if (object->IsDoomed())
            return true;
    return collider.IsDoomed();
}

// There is no case for the end of a collision, and Deliver never asks for one.
void Call(Component& listener, std::uint32_t hook, const Collision& collision) {
    switch (hook) {
    case Hook::TriggerEnter: return listener.OnTriggerEnter(collision.Other);
    case Hook::TriggerStay: return listener.OnTriggerStay(collision.Other);
    case Hook::TriggerExit: return listener.OnTriggerExit(collision.Other);
    case Hook::CollisionEnter: return listener.OnCollisionEnter(collision);
    case Hook::CollisionStay: return listener.OnCollisionStay(collision);
    }
}

} // namespace

void ContactLog::AddOverlap(Fixture& first, Fixture& second) {
    // The key needs the lower serial first, or the same pair could get two different keys.
    if (first.Serial > second.Serial)
        return AddOverlap(second, first);
    Touches.push_back({{first.Serial, first.Source}, {second.Serial, second.Source}, true});
}

void ContactLog::AddCollision(const btPersistentManifold& manifold) {
    // The manifold must still name fixtures here: PhysicsWorld::Solve later puts their bodies in
    // their place, and these casts would then be wrong.
    const auto* older = static_cast<const Fixture*>(manifold.getBody0());
    const auto* newer = static_cast<const Fixture*>(manifold.getBody1());
    const bool isSwapped = older->Serial > newer->Serial;
    if (isSwapped)
        std::swap(older, newer);

    // The velocity is the newer side's as seen from the older: if the older rests and the newer
    // moves at 3 along x, this is 3 along x. The first point is kept as an index because the array
    // may move as it grows.
    Touch touch{.Older = {older->Serial, older->Source},
                .Newer = {newer->Serial, newer->Source},
                .IsTrigger = false,
                .FirstPoint = static_cast<std::uint32_t>(Points.size()),
                .RelativeVelocity = VelocityOf(*newer) - VelocityOf(*older)};
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // Bullet also keeps points that are still apart. A gap of 0.004 counts as touching, one of
        // 0.02 does not, and a negative distance means the two overlap.
        if (point.getDistance() > TouchingGap)
            continue;
        // The point is midway between the two surfaces. Bullet's normal points from B to A, so
        // after a swap it is negated, and the stored one points from the newer side to the older.
        Points.push_back({FromBullet(point.getPositionWorldOnA() + point.getPositionWorldOnB()) / 2.f,
                          FromBullet(isSwapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB)});
        ++touch.PointCount;
    }
    // A pair with no point close enough is left out, so it begins anew when it next touches.
    if (touch.PointCount > 0)
        Touches.push_back(touch);
}

void ContactLog::Deliver() {
    Order.clear();
    for (std::uint32_t i = 0; i < Touches.size(); ++i)
        Order.emplace_back(Touches[i].Key(), i);
    std::ranges::sort(Order);
    auto earlier = EarlierTouches.begin();
    const auto endEarlier = [&] {
        // A collision ends in silence; only triggers hear of an exit.
        if (earlier->IsTrigger)
            Tell(*earlier, Hook::TriggerExit);
        ++earlier;
    };
    for (const auto& [key, index] : Order) {
        const Touch& touch = Touches[index];
        // Both lists are in key order. With A and C earlier and B and C now, A ends, B enters and
        // C stays.
        while (earlier != EarlierTouches.end() && earlier->Key() < key)
            endEarlier();
        if (earlier != EarlierTouches.end() && earlier->Key() == key) {
            ++earlier;
            Tell(touch, touch.IsTrigger ? Hook::TriggerStay : Hook::CollisionStay);
        } else {
            Tell(touch, touch.IsTrigger ? Hook::TriggerEnter : Hook::CollisionEnter);
        }
    }
    while (earlier != EarlierTouches.end())
        endEarlier();

    // Touches are moved only now, since the calls above still read them. The swap keeps the
    // storage of both lists in use.
    SortedTouches.clear();
    for (const Entry& entry : Order)
        SortedTouches.push_back(std::move(Touches[entry.second]));
    std::swap(SortedTouches, EarlierTouches);
    Touches.clear();
    Points.clear();
}

// With no earlier touches left, whatever touches in the next step is told as an enter.
void ContactLog::Forget() {
    Touches.clear();
    Order.clear();
    EarlierTouches.clear();
    Points.clear();
}

// By serial, so that a projectile pooled and fired again by a listener does not inherit its last hit.
bool ContactLog::IsPresent(const Side& side) {
    const Collider* collider = side.Source;
    return collider && collider->Presence && collider->Presence->Serial == side.Serial;
}

bool ContactLog::MayBeTold(const Touch& touch) {
    // Presence is tested first because IsLeaving is given the collider itself.
    return IsPresent(touch.Older) && IsPresent(touch.Newer) && !IsLeaving(*touch.Older.Source) &&
           !IsLeaving(*touch.Newer.Source);
}

void ContactLog::Tell(const Touch& touch, std::uint32_t hook) {
    for (const Side* side : {&touch.Older, &touch.Newer}) {
        // Asked again for the second side, since a listener on the first may have disabled it,
        // leaving no fixture to read.
        if (!IsPresent(*side))
            return;
        const Fixture& fixture = *side->Source.Get()->Presence;
        SceneObject& object = fixture.Object;
        SceneObject& bodyObject = fixture.CarrierObject ? *fixture.CarrierObject : object;
        if (object.Listens(hook))
            TellObject(object, touch, side == &touch.Older, hook);
        // Components beside the body hear of touches on its child colliders too, but not twice
        // when both are on one object.
        if (&bodyObject != &object && bodyObject.Listens(hook))
            TellObject(bodyObject, touch, side == &touch.Older, hook);
    }
}

void ContactLog::TellObject(SceneObject& object, const Touch& touch, bool isOlderSide, std::uint32_t hook) {
    const float sign = isOlderSide ? 1 : -1;
    // A manifold holds no more points than this, so the copy fits.
    std::array<ContactPoint, MANIFOLD_CACHE_SIZE> points;
    for (std::size_t i = 0; i < touch.PointCount; ++i)
        points[i] = {Points[touch.FirstPoint + i].Point, Points[touch.FirstPoint + i].Normal * sign};

    const Side& own = isOlderSide ? touch.Older : touch.Newer;
    const Side& other = isOlderSide ? touch.Newer : touch.Older;
    object.Notify([&](Component& listener) {
        // Checked before each listener, because the one before may have removed either collider.
        // For the same reason an exit goes untold once a collider is gone.
        if ((listener.RuntimeType().Hooks & hook) && MayBeTold(touch))
            Call(listener, hook,
                 {*own.Source, *other.Source, touch.RelativeVelocity * sign, {points.data(), touch.PointCount}});
    });
}

} // namespace skerrow
