#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// A component that moves on in each frame's animation phase, on screen or not, while it is enabled.
class Animated : public Component {
    REFLECTED(Animated);

public:
    static void AnimateAll();

protected:
    void OnEnable() override;
    virtual void Animate() = 0;

private:
    bool IsListed = false;
};

} // namespace skerrow
