#pragma once

#include "engine/scene/Component.h"

// Small components that move their objects.
namespace skerrow {

class FloatVariable;

/// Lowers its object into the sea until someone removes it.
class SinkOverTime : public Component {
    REFLECTED(SinkOverTime);

public:
    float SinkSpeed = 1;

protected:
    void OnUpdate() override;
};

/// Makes its unit sink once it is killed.
class SinkOnEntityKilled : public Component {
    REFLECTED(SinkOnEntityKilled);

protected:
    void OnCreate() override;
};

/// Glides over the water after the player's ship, also while the game is paused.
class SmoothFollowTarget : public Component {
    REFLECTED(SmoothFollowTarget);

public:
    Ref<FloatVariable> SmoothTime;

protected:
    void OnLateUpdate() override;

private:
    Vec3 Velocity{0};
};

} // namespace skerrow
