#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Turns its object towards a target, after each frame's updates and animation.
class LookAtTarget : public Component {
    REFLECTED(LookAtTarget);

public:
    Ref<SceneObject> Target;
    /// Each frame it turns by this many times the frame's seconds, as a share of what is left.
    float Speed = 8;

protected:
    void OnLateUpdate() override;
};

/// Bends an animated piece, such as a head, from its animated pose towards a target.
class WeightedAim : public Component {
    REFLECTED(WeightedAim);

public:
    Ref<SceneObject> Target;
    /// At 0 the piece follows its animation, and at 1 it points at the target.
    float Weight = 1;

protected:
    void OnUpdate() override { Release(); }
    void OnLateUpdate() override;
    void OnDisable() override { Release(); }

private:
    void Release();

    std::optional<Quat> Unaimed;
};

} // namespace skerrow
