/*
 * Polls a condition, reports once and takes the component away. The distance notifier packs its
 * question into a predicate that the Track routine repeats until it is true, while the on-screen
 * notifier asks again in each update.
 */
#include "game/world/triggers/Notifiers.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/helpers/ViewExtensions.h"

namespace skerrow {

REFLECT(BrinkoNotifyDistanceToTarget, Component);
REFLECT(BrinkoNotifyIsOnScreen, Component);

void BrinkoNotifyDistanceToTarget::TrackDistanceTo(SceneObject* target, float targetDistance) {
    ExpectTarget(target, "TrackDistanceTo");
    // The predicate holds a Ref, so a target destroyed while tracking ends the wait instead of
    // being read. A null target is logged, then passes the first test.
    StartRoutine(
        Track({this, [=, this, goal = Ref(target)] { return !goal || DistanceTo(Self(), *goal) <= targetDistance; }}));
}

void BrinkoNotifyDistanceToTarget::TrackDistanceTo(Vec3 targetPos, float targetDistance) {
    StartRoutine(Track({this, [=, this] { return DistanceTo(Self(), targetPos) <= targetDistance; }}));
}

// At exactly targetDistance both this test and TrackDistanceTo's hold.
void BrinkoNotifyDistanceToTarget::TrackDistanceFrom(SceneObject* target, float targetDistance) {
    ExpectTarget(target, "TrackDistanceFrom");
    StartRoutine(
        Track({this, [=, this, goal = Ref(target)] { return !goal || DistanceTo(Self(), *goal) >= targetDistance; }}));
}

void BrinkoNotifyDistanceToTarget::ExpectTarget(const SceneObject* target, std::string_view operation) const {
    if (!target)
        Log::Error("{}.{}. target is NULL!", ClassName(), operation);
}

Routine BrinkoNotifyDistanceToTarget::Track(Function<bool()> hasArrived) {
    while (!hasArrived())
        co_await Seconds(1);
    OnInRangeEvent.Raise();
    Destroy(this);
}

void BrinkoNotifyIsOnScreen::OnUpdate() {
    if (!ScreenCamera || !IsOnScreen(ScreenCamera, Position, Offset))
        return;
    Destroy(this);
    // Called without a test, so OnVisible must be bound before the point can come on screen.
    OnVisible();
}

} // namespace skerrow
