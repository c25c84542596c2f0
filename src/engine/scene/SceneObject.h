#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TypeInfo.h"

#include <span>
#include <string>
#include <vector>

namespace skerrow {

class Component;

/// Whether a search enters objects that are switched off. The object it starts from is always searched.
enum class Inactive { Skip, Include };
/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named, placed node of the scene or of a template, which carries components and ordered children.
/// Its search templates need Component.h.
class SceneObject final : public Object {
    REFLECTED(SceneObject);

    // What reading a pose or moving an object touches comes first, in the object's first cache lines, with what
    // only names, searches and copies read behind it: a crowd of units walks these fields up and down its trees
    // every step, and a walk up reads one line of each object on the way.

    struct Pose {
        uint32_t Revision = 0;
        Mat4 Matrix;
        Quat Rotation;
        Vec3 Scale{1};
    };

    SceneObject* Above = nullptr;
    mutable uint32_t ParentRevision = 0;
    /// The local pose changed since the world pose was worked out. What lies below is not marked: each object keeps
    /// the revision of its parent's pose that its own was worked out from, and an object's pose is stale when its own
    /// flag is set or any revision on the way up differs.
    mutable bool Stale = true;
    bool IsStage = false;
    bool Active = true;
    bool ActiveInScene = false;
    bool Leaving = false;
    bool Persistent = false;
    uint8_t LayerIndex = 0;
    /// How many objects here and below carry a component that takes pose changes, so that moving a large tree only
    /// walks down to those.
    uint32_t PoseListeners = 0;
    uint32_t CarriedHooks = 0;
    mutable Pose World;
    Vec3 Offset;
    Quat Turn;
    Vec3 Scaling{1};
    /// In the order added, and so by id.
    SmallVector<Component*> Carried;
    /// The children with pose listeners at or below them, in child order: a moved unit tells its colliders without
    /// reading its models and effects.
    SmallVector<SceneObject*> ListeningBelow;
    SmallVector<SceneObject*> Below;
    /// The operation bits of every class carried here, or once carried.
    uint64_t CarriedOperations = 0;
    /// The same for this object and all below it, or once below it, so that a message passes over a branch that
    /// nothing in it takes without walking it.
    uint64_t TreeOperations = 0;

public:
    /// An empty, active object, at the top of the scene unless it is given a parent.
    static SceneObject& Create(std::string_view name, SceneObject* parent = nullptr);

    std::string Name;
    std::string Tag;

    int Layer() const { return LayerIndex; }
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);

    /// The object's own flag.
    bool IsActive() const { return Active; }
    /// It and everything above it are active, and it is neither a template nor destroyed.
    bool IsActiveInScene() const { return ActiveInScene; }
    /// Runs the create, enable or disable hooks before it returns.
    void SetActive(bool active);
    /// Part of a tree that is not in the scene and never starts.
    bool IsTemplate() const;
    /// Moves the object to the top of the scene and lets it outlast scene changes.
    void KeepAcrossScenes();

    /// Null at the top.
    SceneObject* Parent() const { return Above && !Above->IsStage ? Above : nullptr; }
    SceneObject& Root();
    /// Becomes the parent's last child, also when it was its child before. Null means the top of the scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    /// Not to be walked while children come and go: use ChildList for that.
    std::span<SceneObject* const> Children() const { return Below; }
    std::vector<Ref<SceneObject>> ChildList() const { return {Below.begin(), Below.end()}; }
    int ChildCount() const { return static_cast<int>(Below.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const;
    /// Follows names, "Mast/Flag", active or not; null when there is none.
    SceneObject* FindChild(std::string_view path) const;
    int SiblingIndex() const;
    /// An index past either end means that end.
    void SetSiblingIndex(int index);
    /// The names from the top down, "Ship/Mast/Flag".
    std::string Path() const;

    /// Asks for the memory that reading its pose touches, without waiting for it. A pose is worked out from the
    /// parent's, so a loop over objects that lie all over memory asks for an object's some way ahead, and for its
    /// parent's once the object's own has come in.
    void FetchPose() const;
    void FetchParentPose() const {
        if (Above)
            Above->FetchPose();
    }

    Vec3 LocalPosition() const { return Offset; }
    Quat LocalRotation() const { return Turn; }
    Vec3 LocalEuler() const { return ToEuler(Turn); }
    Vec3 LocalScale() const { return Scaling; }
    void SetLocalPosition(Vec3 position) {
        Offset = position;
        Moved();
    }
    void SetLocalRotation(Quat rotation);
    /// Puts back a rotation read from LocalRotation bit for bit, which SetLocalRotation would round once more.
    void RestoreLocalRotation(Quat rotation) {
        Turn = rotation;
        Moved();
    }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    const Mat4& WorldMatrix() const { return WorldPose().Matrix; }
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return WorldPose().Rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// Exact unless a turned object lies under an unevenly scaled one.
    Vec3 WorldScale() const { return WorldPose().Scale; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    /// By an offset in world space.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// About the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(Turn * FromEuler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Does nothing when the object is at the point.
    void LookAt(Vec3 point, Vec3 up = Axis::Up);
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    /// An axis that is scaled to zero gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs whenever the world pose may have changed: a cheap key for caches.
    uint32_t PoseRevision() const { return WorldPose().Revision; }

    /// Runs the create and enable hooks at once if the object is active in the scene.
    template <class T>
    T& Add() {
        static_assert(ReflectedClass<T>, "a component needs a REFLECTED line of its own");
        return static_cast<T&>(Add(T::StaticType()));
    }
    Component& Add(const TypeInfo& type);

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    std::span<Component* const> Components() const { return Carried; }

    // Searches take a class or an interface, and give null or an empty list when there is no match.
    template <class T>
    T* Get() const;

    /// Like Get, for a component that must be there: throws otherwise.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return *found;
    }

    /// This object first, then depth first in child order.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = nullptr;
        Search(inactive, [&](const SceneObject& object) { return (found = object.Get<T>()) != nullptr; });
        return found;
    }

    /// This object first, then the nearest above.
    template <class T>
    T* GetInParents(Inactive inactive = Inactive::Skip) const {
        for (const SceneObject* object = this; object; object = object->Parent())
            if (object == this || object->Active || inactive == Inactive::Include)
                if (T* found = object->Get<T>())
                    return found;
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Search(inactive, [&](const SceneObject& object) { return object.Collect(found), false; });
        return found;
    }

    /// Visits this object and those below it, depth first, until the visitor returns true. The visitor must leave the
    /// tree's shape alone.
    template <class Visitor>
    bool Search(Inactive inactive, Visitor&& visit) const {
        if (visit(const_cast<SceneObject&>(*this)))
            return true;
        for (const SceneObject* child : Below)
            if ((child->Active || inactive == Inactive::Include) && child->Search(inactive, visit))
                return true;
        return false;
    }

    /// Calls the named operation on every component here that has it; none need to. Returns whether any did.
    bool Send(std::string_view operation, const Argument& argument = {});
    /// The same for this object and every active one below it.
    bool Broadcast(std::string_view operation, const Argument& argument = {});

    /// Makes a guarded call on each component, which may come and go meanwhile. Stops if the object is deactivated.
    template <class Call>
    void Notify(Call&& call);
    /// Whether a component here overrides any of these Hook bits.
    bool Listens(uint32_t hooks) const { return (CarriedHooks & hooks) != 0; }

    std::string DebugName() const override;

protected:
    void TearDown() override;

private:
    friend class Component;
    friend class Copier;
    friend class Scene;
    friend class TemplateBuilder;

    SceneObject();
    ~SceneObject() override = default;

    /// The hidden parent of everything at the top of the scene.
    static SceneObject& Stage();
    /// Outside the scene, so nothing on it starts.
    static SceneObject& CreateDormant(SceneObject* parent);
    Component& AddDormant(const TypeInfo& type);

    const Pose& WorldPose() const {
        if (Above && !Above->IsStage)
            return PoseUnder(*Above);
        if (Stale)
            RefreshPose(nullptr);
        return World;
    }
    const Pose& PoseUnder(const SceneObject& parent) const;
    void Moved() {
        if (!Stale)
            MarkStale();
    }
    void MarkStale();
    void RefreshPose(const Pose* parent) const;
    /// Counts the objects that take pose changes, from here up to the top.
    void AddPoseListeners(int count);
    /// Gathers the children that have pose listeners, after one of them gained or lost its last, came or went.
    void RefreshListeningBelow();
    /// Adds operation bits to this object's tree and to those above it.
    void AddTreeOperations(uint64_t bits);
    void RestoreWorldPose(Vec3 position, Quat rotation, Vec3 scale);

    /// Puts a new tree under the parent, or at the top of the scene, and starts it.
    void Enter(SceneObject* parent);
    void Link(SceneObject& parent);
    void Unlink();
    void AnnounceNewParent();
    /// Brings ActiveInScene up to date from here down, and runs the hooks that follow from it.
    void RefreshActivation();
    void FlagActivation(bool activeInScene, std::vector<Component*>& affected);
    static void RunActivationHooks(std::vector<Component*>& affected, size_t first);
    /// Deactivates the object for good.
    void Leave();
    void RunLastHooks();
    void ExpireTree();

    Component* ComponentAfter(ObjectId previous) const;
    template <class T>
    void Collect(std::vector<Ref<T>>& found) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    bool Send(std::string_view operation, uint64_t bit, const Argument& argument);
    bool Broadcast(std::string_view operation, uint64_t bit, const Argument& argument);
};

namespace detail {

struct Placement {
    Vec3 Position;
    Quat Rotation;
};

Object& SpawnCopyOf(const Object& original, SceneObject* parent, const Placement* placement);
Component& CopyComponentTo(const Component& original, SceneObject& target);

} // namespace detail

/// Copies a template or a live object, with all below it, keeping its local pose and its active flag. A copy takes the
/// reflected fields, and references inside it point into the copy. Its hooks run before this returns, unless it or
/// the parent is inactive.
inline SceneObject& SpawnCopy(const SceneObject& original, SceneObject* parent = nullptr) {
    return static_cast<SceneObject&>(detail::SpawnCopyOf(original, parent, nullptr));
}

/// The same at a world pose, which the hooks already see.
inline SceneObject& SpawnCopy(const SceneObject& original, Vec3 position, Quat rotation,
                              SceneObject* parent = nullptr) {
    const detail::Placement placement{position, rotation};
    return static_cast<SceneObject&>(detail::SpawnCopyOf(original, parent, &placement));
}

} // namespace skerrow
