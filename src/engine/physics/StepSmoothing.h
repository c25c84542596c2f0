#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Draws an object that is moved in the physics step, such as a following camera, part of the way
/// through its last step, so that it glides however frames and steps fall. Bodies do this by themselves.
/// Gameplay never sees the drawn pose.
class StepSmoothing : public Component {
    REFLECTED(StepSmoothing);

public:
    /// Smooths the component's object for as long as the component is live.
    static void Follow(Component& component);

protected:
    void OnEnable() override { Follow(*this); }
};

} // namespace skerrow
