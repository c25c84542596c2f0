#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

// Components that give a template a lifetime, a place in the scene, a growing scale or its health.
namespace skerrow {

/// Destroys its object after that much unpaused time.
class DestroyAfterDelay : public Component {
    REFLECTED(DestroyAfterDelay);

public:
    float DelayTimer = 10;

protected:
    void OnUpdate() override;
};

/// Kills its unit after that much unpaused time, and then destroys its object.
class KillDamageableAfterDelay : public Component {
    REFLECTED(KillDamageableAfterDelay);

public:
    float DelayTimer = 10;

protected:
    void OnUpdate() override;
};

/// Destroys its object once the in-game camera no longer shows it.
class DestroyWhenOffscreen : public Component {
    REFLECTED(DestroyWhenOffscreen);

public:
    /// Pixels inside the screen's edges, or outside them when negative.
    float Offset = 100;

protected:
    void OnUpdate() override;
};

/// Moves its object under another, or to the top of the scene, on its first frame.
class ReparentOnStart : public Component {
    REFLECTED(ReparentOnStart);

public:
    Ref<SceneObject> NewParent;

protected:
    void OnFirstFrame() override { Self().SetParent(NewParent); }
};

/// The same, and then settles it in its new place.
class ReparentTransform : public Component {
    REFLECTED(ReparentTransform);

public:
    NESTED_ENUM(E_POST_PARENT, NONE, FLAT, WATER_LEVEL, RESET_TRANSFORM);

    Ref<SceneObject> NewParentTransform;
    E_POST_PARENT PostParent = E_POST_PARENT::NONE;

protected:
    void OnFirstFrame() override;
};

/// Grows its object each time it is enabled, over unpaused time.
class ScaleOverTime : public Component {
    REFLECTED(ScaleOverTime);

public:
    float StartScale = 0.25f;
    float TargetScale = 1;
    float ScaleTime = 1;
    Event<> OnFinished;

    /// Starts afresh.
    void DoScale();

protected:
    void OnCreate() override { Self().SetLocalScale(Vec3(StartScale)); }
    void OnEnable() override { DoScale(); }

private:
    Routine Grow();
};

/// Gives its unit the health that suits the player's level, a second after it appears.
class SetHealthFromCurve : public Component {
    REFLECTED(SetHealthFromCurve);

public:
    Curve HealthCurve;

protected:
    void OnFirstFrame() override { StartRoutine(SetHealthWhenSettled()); }

private:
    Routine SetHealthWhenSettled();
};

/// Both copy the fields that content can set.
namespace ClassHelper {

/// The target must be of the source's class.
void CopyClassValues(const Component& source, Component& target);
inline Component& CopyComponentTo(const Component& source, SceneObject& destination) {
    return CopyComponent(source, destination);
}

} // namespace ClassHelper
} // namespace skerrow
