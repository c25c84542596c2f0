#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Playhead.h"
#include "engine/animation/Spline.h"

#include <map>

namespace skerrow {

/// A smooth route. It moves and turns with its object, also under those who are on it.
class SplinePath : public Component {
    REFLECTED(SplinePath);

public:
    /// In local space. Left empty, the object's children are the points.
    std::vector<Vec3> Points;
    bool IsClosed = false;

    std::vector<Vec3> LocalPoints() const;
};

/// Carries its object along a path at a steady speed.
class SplineMover : public Animated {
    REFLECTED(SplineMover);

public:
    Ref<SplinePath> Path;
    /// World units a second.
    float Speed = 1;
    Playback Wrap = Playback::Once;
    bool FacesAhead = true;
    bool StartsByItself = false;
    /// At the end of a path that is travelled once.
    Event<> OnFinishMove;
    /// On passing the path's point of that index.
    std::map<int, Event<>> OnPoint;

    /// Puts the object at the start of the path and sets off.
    void StartMoving();
    /// Stays where it is; only `StartMoving` sets off again.
    void Stop();
    void Pause();
    void Resume();
    /// After `StartMoving`: jumps to where it would be after that many seconds, raising nothing on the way.
    void Seek(float seconds);

    bool IsMoving() const { return IsUnderWay && !IsPaused; }

protected:
    void OnFirstFrame() override;
    void Animate() override;

private:
    float WorldLength() const;
    void Place();

    Spline Route;
    /// Kept, so that the journey goes on if the path is destroyed.
    Mat4 RouteToWorld{1};
    Playhead Head;
    bool IsUnderWay = false;
    bool IsPaused = false;
};

} // namespace skerrow
