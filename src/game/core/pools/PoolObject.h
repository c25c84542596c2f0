#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// A component on the root of a pooled object that must forget its last user.
class IReusable {
public:
    virtual ~IReusable() = default;
    virtual void OnTakenFromPool() = 0;
    /// While it is still where its user left it.
    virtual void OnReturningToPool() = 0;
};

/// Marks a copy that a pool has handed out, and knows the way back.
class PoolObject : public Component {
    REFLECTED(PoolObject);

public:
    Ref<SceneObject> ContainerTransform;

    /// Puts the object back in its container, inactive and next in line. Does nothing when it is back already.
    void Stash();
    /// A Stash for later, which does nothing once the object has been back in between.
    Callback<> StashForThisUse();
    /// Tells one use of the object from the next.
    int UsesEnded() const { return Returns; }

private:
    friend class BrinkoObjectManager;

    bool Out = false;
    int Returns = 0;
};

/// Returns its object to the pool once it has been active for a while, or destroys it when it has no pool.
/// The component does not outlast that use of the object.
class StashAfterDelay : public Component {
    REFLECTED(StashAfterDelay);

public:
    float Timer = 5;

protected:
    void OnUpdate() override;
};

/// The object that a return is about. It is made from an object or any of its components, by pointer, reference or
/// Ref, and may be missing.
struct Stashable {
    Stashable(std::nullptr_t) {}
    Stashable(SceneObject* object) : Target(object && !object->IsDestroyed() ? object : nullptr) {}
    Stashable(SceneObject& object) : Stashable(&object) {}
    Stashable(const Component* component) : Stashable(component ? &component->Self() : nullptr) {}
    Stashable(const Component& component) : Stashable(&component) {}
    template <class T>
    Stashable(const Ref<T>& ref) : Stashable(ref.Get()) {}

    SceneObject* Target = nullptr;
};

/// Returns a pooled object. False for a missing object and, with an error, for one that came from no pool.
bool Stash(Stashable object);
/// The same after scaled seconds, which the game's pause does not hold back.
bool Stash(Stashable object, float delay);
/// For an object that may or may not have come from a pool.
void StashOrDestroy(Stashable object);
/// A StashOrDestroy for a timed action, `InvokePauseable(StashLater(shot), 3)`, that acts only on this use.
Callback<> StashLater(Stashable object);

} // namespace skerrow
