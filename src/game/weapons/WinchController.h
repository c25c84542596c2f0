#pragma once

#include "game/ship/RBSettings.h"

// A rope or chain that draws two bodies together.
namespace skerrow {

class LineRibbon;
class SpringJoint;

/// Added to the towed body, to hold the spring for as long as it is tied.
class WinchMotor : public Component {
    REFLECTED(WinchMotor);

public:
    Ref<SpringJoint> Joint;

    /// Pulls this body's centre onto the other's. There is no force limit.
    void ReelIn(Body& connectedBody, float damper, float spring, float maxForce);

protected:
    void OnDisable() override;
};

/// The pooled rope: it ties a towed body to the one that pulls it, and draws the line between them.
class WinchController : public Component {
    REFLECTED(WinchController);

public:
    Ref<WinchMotor> Motor;
    Ref<LineRibbon> LineRendComp;
    /// The body that pulls, and the one that is pulled, while they are tied.
    Ref<Body> Source;
    Ref<Body> Target;

    /// Ties the target to the source. Without either, the winch takes itself off and ties nothing.
    virtual void Winch(Body* source, Body* target, bool showLineRenderer, float damper, float spring, float maxForce);
    /// Unties, and goes back to the pool.
    virtual void Release();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Whether the last Winch tied anything.
    bool IsTied() const { return Source && Target; }

private:
    void Untie();
};

/// A winch that also makes both bodies heavy and sluggish, and stops their boats steering, while they are tied.
class WinchController_Advanced : public WinchController {
    REFLECTED(WinchController_Advanced);

public:
    RBSettings SourceRigidbodySettings;
    RBSettings TargetRigidbodySettings;

    void Winch(Body* source, Body* target, bool showLineRenderer, float damper, float spring, float maxForce) override;
    void Release() override;

    static void TryDisableBoatMotor(Body* body);
    static void TryEnableBoatMotor(Body* body);
};

} // namespace skerrow
