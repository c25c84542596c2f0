#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace skerrow {

class Collider;
struct Collision;

/// The hooks that cost something to deliver, so that the engine asks first who overrides them.
namespace Hook {
enum : uint32_t {
    FirstFrame = 1 << 0,
    PhysicsStep = 1 << 1,
    Update = 1 << 2,
    LateUpdate = 1 << 3,
    PoseChanged = 1 << 4,
    ParentChanged = 1 << 5,
    TriggerEnter = 1 << 6,
    TriggerStay = 1 << 7,
    TriggerExit = 1 << 8,
    CollisionEnter = 1 << 9,
    CollisionStay = 1 << 10,
};
} // namespace Hook

/// A behaviour or property of a scene object. Override the hooks that matter; what one throws is logged and the frame
/// goes on. A constructor runs for templates too and has no object yet, so real work belongs in OnCreate.
class Component : public Object {
    REFLECTED(Component);

public:
    /// The object that carries this component. It can still be used, harmlessly, after both are destroyed.
    SceneObject& Self() const { return *Carrier; }

    /// A disabled component gets no updates, but keeps its routines and still gets messages and contacts.
    bool IsEnabled() const { return Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene: true from OnEnable to OnDisable.
    bool IsLive() const { return Live; }

    /// Runs the routine to its first wait. It is stopped when this component is destroyed or its object deactivated,
    /// and does not start if the object is inactive already.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls back after scaled seconds, active or not, unless this component is destroyed first.
    void CallAfter(float seconds, Callback<> callback);
    void CancelDelayedCalls();

    std::string DebugName() const override;

    // Delivered by physics and particles, also to disabled components: see SceneObject::Notify.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnParticleHit(SceneObject&) {}
    virtual void OnParticleTrigger() {}
    // Delivered by the renderer of this object.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    /// Animation has written to reflected fields.
    virtual void OnFieldsAnimated() {}

protected:
    Component() = default;
    ~Component() override;

    /// Once, when the object is first active in the scene, even if the component is disabled. Every OnCreate of a
    /// copy or scene comes before its first OnEnable.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or update, and not until the component is enabled.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran. References to the objects that go with this one are still good.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    // For engine components that mirror the scene. They only come while the component is live, and must do no more
    // than take note.
    /// The world pose is out of date. It does not come again until someone has read the pose.
    virtual void OnPoseChanged() {}
    /// This object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

    void TearDown() final;

private:
    friend class SceneObject;
    friend class Copier;
    friend class Scheduler;
    friend class UpdateLists;
    friend class Engine;

    void Create();
    /// Runs OnEnable or OnDisable if the flags call for it.
    void RefreshLive();
    void RunLastHooks();
    void Detach();

    bool Enabled = true;
    bool Created = false;
    /// OnCreate has returned.
    bool Constructed = false;
    bool Live = false;
    bool Started = false;
    bool Ended = false;
    uint32_t Hooks = 0;
    /// Where the component stands in the step, update and late-update lists.
    std::array<uint32_t, 3> ListPlaces{};
    SceneObject* Carrier = nullptr;
    detail::Strand* FirstRoutine = nullptr;
};

template <class T>
T* SceneObject::Get() const {
    for (Component* component : Carried)
        if (T* found = As<T>(component))
            return found;
    return nullptr;
}

template <class T>
void SceneObject::Collect(std::vector<Ref<T>>& found) const {
    for (Component* component : Carried)
        if (T* match = As<T>(component))
            found.push_back(match);
}

template <class Call>
void SceneObject::Notify(Call&& call) {
    const bool wasActive = ActiveInScene;
    for (Component* component = ComponentAfter(0); component && ActiveInScene == wasActive;
         component = ComponentAfter(component->InstanceId()))
        Guarded(component, [&] { call(*component); });
}

/// Copies the component's whole object and returns the component's counterpart.
template <std::derived_from<Component> T>
T& SpawnCopy(const T& original, SceneObject* parent = nullptr) {
    return static_cast<T&>(detail::SpawnCopyOf(original, parent, nullptr));
}

template <std::derived_from<Component> T>
T& SpawnCopy(const T& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr) {
    const detail::Placement placement{position, rotation};
    return static_cast<T&>(detail::SpawnCopyOf(original, parent, &placement));
}

/// Adds a copy of one component to an object.
template <std::derived_from<Component> T>
T& CopyComponent(const T& original, SceneObject& target) {
    return static_cast<T&>(detail::CopyComponentTo(original, target));
}

} // namespace skerrow
