#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"
#include "game/core/data/Variable.h"

namespace skerrow {

/// Shakes its object, which rests at the origin, on two damped springs: one for its position, one for its rotation.
class CameraShaker : public Component {
    REFLECTED(CameraShaker);

public:
    /// The child that it turns about.
    Ref<SceneObject> Pivot;

    /// In units and in degrees a second.
    void Kick(Vec3 speed, float springConstant, Vec3 turnSpeed, float turnSpringConstant);
    void KickAtRandom(float speed, float springConstant, float turnSpeed, float turnSpringConstant);

protected:
    void OnLateUpdate() override;

private:
    struct Spring {
        Vec3 Stretch;
        Vec3 Velocity;
        float Constant = 0;

        void Advance(float seconds);
        bool IsAtRest() const { return Stretch == Vec3() && Velocity == Vec3(); }
    };

    Spring Shift, Turn;
    RandomStream Chance;
};

/// Pulls a menu's camera back until every cell of a grid lies within a range of the view's width.
class AdjustCameraToFit : public Component {
    REFLECTED(AdjustCameraToFit);

public:
    Ref<SceneObject> Target;
    FloatRange Range{0.15f, 0.85f};
    FloatRange TabletRange{0.15f, 0.85f};

protected:
    void OnFirstFrame() override;
};

/// The same, with a range for each aspect ratio. The first stands for all that have none.
class AdjustCameraToFitByRatio : public Component {
    REFLECTED(AdjustCameraToFitByRatio);

public:
    struct RatioToRange {
        RECORD(RatioToRange);
        Ref<FloatVariable> Ratio;
        FloatRange Range;
    };

    Ref<SceneObject> Target;
    std::vector<RatioToRange> Ranges;

protected:
    void OnFirstFrame() override;
};

/// Glides its object towards the in-game camera.
class MoveToPlayerCamera : public Component {
    REFLECTED(MoveToPlayerCamera);

protected:
    void OnUpdate() override;
};

} // namespace skerrow
