/*
 * Moves an object along a spline built from a path when it sets off. Each frame advances the
 * playhead by world length, places the object, and raises events last. The points are fixed at
 * `StartMoving`, but the path's matrix is read again at each placing.
 */
#include "engine/animation/SplineMover.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(SplinePath, Component, FIELDS(Points, IsClosed));
REFLECT(SplineMover, Animated, FIELDS(Path, Speed, Wrap, FacesAhead, StartsByItself, OnFinishMove, OnPoint),
        OPERATIONS(StartMoving, Stop, Pause, Resume));

std::vector<Vec3> SplinePath::LocalPoints() const {
    std::vector<Vec3> points = Points;
    if (points.empty())
        for (const SceneObject* child : Self().Children())
            points.push_back(child->LocalPosition());
    return points;
}

void SplineMover::OnFirstFrame() {
    // Leaves a journey alone that was begun before the first frame.
    if (StartsByItself && !IsUnderWay)
        StartMoving();
}

void SplineMover::StartMoving() {
    Route = Spline(Path->LocalPoints(), Path->IsClosed);
    Head = Playhead(Wrap);
    IsUnderWay = true;
    IsPaused = false;
    Place();
}

void SplineMover::Stop() {
    IsUnderWay = false;
}

void SplineMover::Pause() {
    IsPaused = true;
}

void SplineMover::Resume() {
    IsPaused = false;
}

void SplineMover::Seek(float seconds) {
    if (!IsUnderWay)
        return;
    // Counts from the start of the path, not from the present position.
    Head.Passes = 0;
    Head.Advance(seconds * Speed, WorldLength());
    Place();
}

void SplineMover::Animate() {
    if (!IsUnderWay)
        return;
    std::vector<Event<>*> passed;
    // A pause moves by 0 but still places the object, so it goes on following a moving path.
    Head.Advance(IsPaused ? 0 : Time::Delta() * Speed, WorldLength(), [&](Playhead::Stretch stretch) {
        for (auto& [index, event] : OnPoint)
            if (stretch.Meets(Route.DistanceOfPoint(index) / Route.Length()))
                passed.push_back(&event);
    });
    Place();

    const bool hasArrived = !IsPaused && Head.Wrap == Playback::Once && Head.HasEnded();
    // Settled before any event is raised, so that a handler can call `StartMoving` and have it
    // last.
    IsUnderWay = !hasArrived;
    for (Event<>* event : passed)
        event->Raise();
    if (hasArrived)
        OnFinishMove.Raise();
}

// A path is taken to be scaled evenly.
float SplineMover::WorldLength() const {
    // The first column's length is the scale along x: a route of 10 at scale 2 is 20 long, and
    // takes 5 seconds at speed 4.
    return Route.Length() * Length(Vec3(RouteToWorld[0]));
}

void SplineMover::Place() {
    if (Path)
        RouteToWorld = Path->Self().WorldMatrix();
    const float distance = Head.Phase() * Route.Length();
    Self().SetPosition(TransformPoint(RouteToWorld, Route.PositionAt(distance)));
    const Vec3 heading = Normalized(TransformVector(RouteToWorld, Route.HeadingAt(distance)));
    // Without a heading the object keeps its rotation. On the way back the curve's heading points
    // behind it.
    if (FacesAhead && heading != Vec3(0))
        Self().SetRotation(Facing(Head.IsReturning() ? -heading : heading));
}

} // namespace skerrow
