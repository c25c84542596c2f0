#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Raises its event once, when its object has come near a target or has got away from it, and then removes itself.
/// It looks at once and then every second, along the water. A target that is gone counts as reached.
class BrinkoNotifyDistanceToTarget : public Component {
    REFLECTED(BrinkoNotifyDistanceToTarget);

public:
    void TrackDistanceTo(SceneObject* target, float targetDistance);
    void TrackDistanceTo(Vec3 targetPos, float targetDistance);
    void TrackDistanceFrom(SceneObject* target, float targetDistance);

    Event<> OnInRangeEvent;

private:
    void ExpectTarget(const SceneObject* target, std::string_view operation) const;
    Routine Track(Function<bool()> hasArrived);
};

class Camera;

/// Calls back once, on the first frame on which its fixed point is on its camera's screen, and then removes itself.
class BrinkoNotifyIsOnScreen : public Component {
    REFLECTED(BrinkoNotifyIsOnScreen);

public:
    Callback<> OnVisible;
    Vec3 Position;
    /// Shrinks the screen on every side, in pixels; a negative one widens it.
    float Offset = 0;
    Ref<Camera> ScreenCamera;

protected:
    void OnUpdate() override;
};

} // namespace skerrow
