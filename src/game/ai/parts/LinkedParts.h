#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class BrinkoAIEntity;
class Body;
class Collider;
class HingeJoint;
class IDamageable;

/// A loose piece of a unit, such as a dangling chain or a swinging limb. While the unit is calm it stays in its
/// hierarchy with its collider off; once the fight begins it breaks free for physics to swing about, and when the
/// unit dies it goes and its still copy shows again.
class LinkToParent : public Component {
    REFLECTED(LinkToParent);

public:
    Ref<BrinkoAIEntity> Parent;
    Ref<Collider> ColliderComponent;
    Ref<Body> RigidbodyComponent;
    Ref<HingeJoint> HingeJointComponent;
    Ref<SceneObject> OriginalAnimation;
    /// Where it hung before it broke free.
    Ref<SceneObject> Original;

    IDamageable* ParentDamageable() const;
    void OnAggroed();

protected:
    void OnCreate() override;

private:
    void OnParentKilled();
};

/// Clears away the tentacles left about a place once its fight is over: when its countdown ends it kills every unit
/// within reach whose name has "tentacle" in it.
class DelayedKillTentaclesOnUnaggro : public Component {
    REFLECTED(DelayedKillTentaclesOnUnaggro);

public:
    static constexpr float Reach = 15;
    static constexpr int MostColliders = 20;

    RoutineHandle TickRoutine;
    std::vector<ObjectId> HitEnts;

    void StartCountdown(float delay);
    void StopCountdown();
    void KillAllTentacles();

protected:
    /// The countdown runs on the game manager, so it is stopped by hand when its place goes.
    void OnDestroy() override { StopCountdown(); }
};

} // namespace skerrow
