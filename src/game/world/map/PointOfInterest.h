/*
 * Declares a component that holds a label and a waypoint for one place, set together and let go
 * together or one at a time.
 */
#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class UIFollowTarget;
class Waypoint;

/// A waypoint with a label over its place on the screen.
class PointOfInterest : public Component {
    REFLECTED(PointOfInterest);

public:
    // SetTarget moves this object to the place and makes it the label's target.
    Ref<SceneObject> TargetToFollow;
    Ref<Waypoint> Point;
    Ref<UIFollowTarget> FollowTargetComp;

    static Ref<PointOfInterest> SpawnPoint(Vec3 position, bool isMission);
    static Ref<PointOfInterest> SpawnPoint(const SceneObject* target, bool isMission);
    void SetTarget(Vec3 position, bool isMission);
    void SetTarget(const SceneObject* target, bool isMission);
    void Stash();
    void StashFollowTarget();
    void StashWaypoint();

protected:
    void OnDisable() override;
};

} // namespace skerrow
