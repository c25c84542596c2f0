/*
 * Keeps the tree of scene objects and decides when the hooks of their components run. Everything
 * in play hangs below one hidden stage, and an object counts as active in the scene only while its
 * own flag and the whole chain up to that stage allow it. A change of flag, parent or lifetime
 * first updates the tree, then gathers the affected components on a shared list and runs their
 * hooks from there, since a hook may change the tree again. Linking also passes operation bits and
 * pose listener counts upwards, which lets messages and moves skip branches that have no use for
 * them.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Lists.h"
#include "engine/base/Text.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Reflect.h"

namespace skerrow {
namespace {

/// The components whose hooks are about to run. Hooks activate other objects, so each call works on its own tail.
std::vector<Component*> Affected;

} // namespace

REFLECT(SceneObject, Object, OPERATIONS(SetActive));

SceneObject::SceneObject() {
    Lifetimes::Hold(*this);
}

SceneObject& SceneObject::Stage() {
    // Made on first use, and again whenever the reference has become empty. Both flags are set by
    // hand because RefreshActivation would find nothing above the stage and call it inactive.
    static Ref<SceneObject> stage;
    if (!stage) {
        stage = new SceneObject;
        stage->IsStage = stage->ActiveInScene = true;
    }
    return *stage;
}

SceneObject& SceneObject::CreateDormant(SceneObject* parent) {
    SceneObject& object = *new SceneObject;
    if (parent)
        object.Link(*parent);
    return object;
}

SceneObject& SceneObject::Create(std::string_view name, SceneObject* parent) {
    // Starts dormant so that the name and layer are in place before the object enters the scene.
    SceneObject& object = CreateDormant(nullptr);
    object.Name = name;
    object.LayerIndex = parent ? parent->LayerIndex : 0;
    object.Enter(parent);
    return object;
}

void SceneObject::Enter(SceneObject* parent) {
    // A new tree meant for a destroyed parent is destroyed as well, instead of turning up at the
    // top of the scene.
    if (parent && parent->IsDestroyed())
        return Destroy(this);
    Link(parent ? *parent : Stage());
    RefreshActivation();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount)
        throw std::out_of_range(fmt::format("there is no layer {}", layer));
    // The range check above keeps the narrowing cast lossless. Setting the layer the object
    // already has tells no component.
    if (std::exchange(LayerIndex, static_cast<uint8_t>(layer)) == layer)
        return;
    for (Component* component : Carried)
        if (component->Live)
            component->OnLayerChanged();
}

void SceneObject::SetLayerOfTree(int layer) {
    Search(Inactive::Include, [&](SceneObject& object) { return object.SetLayer(layer), false; });
}

void SceneObject::SetActive(bool active) {
    Active = active;
    RefreshActivation();
}

void SceneObject::RefreshActivation() {
    // Without a parent this is always false, which is what keeps templates asleep. Under an
    // inactive parent, SetActive(true) only records the flag, and the hooks wait until the parent
    // is switched on.
    const bool activeInScene = Active && !Leaving && Above && Above->ActiveInScene;
    if (activeInScene == ActiveInScene)
        return;

    // A nested call starts where the outer one's entries end: with 3 entries waiting, it adds its
    // own from index 3 and cuts the list back to 3 when done.
    const size_t first = Affected.size();
    FlagActivation(activeInScene, Affected);
    RunActivationHooks(Affected, first);
}

void SceneObject::RunActivationHooks(std::vector<Component*>& affected, size_t first) {
    // The end is fixed before any hook runs, and entries are read by index, because a nested
    // activation can grow the same vector and move its storage. Every Create comes before the
    // first RefreshLive, so components that start together can find each other already created.
    const size_t end = affected.size();
    for (size_t i = first; i < end; ++i)
        affected[i]->Create();
    for (size_t i = first; i < end; ++i)
        affected[i]->RefreshLive();
    affected.resize(first);
}

// Sets the flags of the whole branch before any hook runs. A child that is switched off or leaving
// is passed over with all below it, as it is inactive whichever way its parent changes.
void SceneObject::FlagActivation(bool activeInScene, std::vector<Component*>& affected) {
    ActiveInScene = activeInScene;
    for (Component* component : Carried)
        affected.push_back(component);
    for (SceneObject* child : Below)
        if (child->Active && !child->Leaving)
            child->FlagActivation(activeInScene, affected);
}

bool SceneObject::IsTemplate() const {
    return Above ? Above->IsTemplate() : !IsStage && !Leaving;
}

void SceneObject::KeepAcrossScenes() {
    // Scene::Clear looks at the persistent flag of roots only, so the object has to become one.
    if (Parent())
        SetParent(nullptr);
    Persistent = true;
}

SceneObject& SceneObject::Root() {
    return Parent() ? Above->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (IsDestroyed())
        return;
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(fmt::format("'{}' cannot be put under itself", Path()));
    // Whatever is put under a destroyed object goes the same way.
    if (parent && parent->IsDestroyed())
        return Destroy(this);

    // Read before unlinking, while the old parent still counts towards the world pose.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    Unlink();
    Link(parent ? *parent : Stage());
    Moved();
    if (keep == Keep::WorldPose)
        RestoreWorldPose(position, rotation, scale);
    // Goes by the activation from before the move: objects that were active hear of the new parent
    // even if it is about to switch them off, and those the move switches on do not.
    AnnounceNewParent();
    RefreshActivation();
}

// The object must not be linked elsewhere, since nothing here takes it out of an old parent's
// list. Being appended to both lists keeps ListeningBelow in child order.
void SceneObject::Link(SceneObject& parent) {
    Above = &parent;
    parent.Below.push_back(this);
    parent.AddTreeOperations(TreeOperations);
    if (PoseListeners != 0) {
        if (!parent.IsStage)
            parent.ListeningBelow.push_back(this);
        parent.AddPoseListeners(static_cast<int>(PoseListeners));
    }
}

void SceneObject::Unlink() {
    if (!Above)
        return;
    // From the back, where short-lived objects are.
    SceneObject& parent = *std::exchange(Above, nullptr);
    SmallVector<SceneObject*>& siblings = parent.Below;
    // The base of a reverse iterator lies one past the element, hence the step back: for index 4
    // of 5 it gives 5, and 4 is erased. The object must be in the list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    if (PoseListeners != 0) {
        std::erase(parent.ListeningBelow, this);
        parent.AddPoseListeners(-static_cast<int>(PoseListeners));
    }
}

void SceneObject::AnnounceNewParent() {
    if (!ActiveInScene)
        return;
    if (Listens(Hook::ParentChanged))
        for (Component* component : Carried)
            if (component->Live)
                component->OnParentChanged();
    for (SceneObject* child : Below)
        child->AnnounceNewParent();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (Above && Above->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("'{}' has no child {}", Path(), index));
    return *Below[index];
}

// For "Mast/Flag" it finds the child "Mast" and asks that for "Flag". Of several children with the
// same name only the first is followed.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(Below, path.substr(0, slash), &SceneObject::Name);
    if (child == Below.end())
        return nullptr;
    return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

int SceneObject::SiblingIndex() const {
    return Above ? IndexOf(Above->Below, this) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!Above)
        return;
    SmallVector<SceneObject*>& siblings = Above->Below;
    std::erase(siblings, this);
    // The index counts places after the removal: moving A of A, B, C to 2 gives B, C, A, and 9 is
    // clamped to the same place.
    siblings.insert(siblings.begin() + Clamp(index, 0, CountOf(siblings)), this);
    if (PoseListeners != 0 && !Above->IsStage)
        Above->RefreshListeningBelow();
}

std::string SceneObject::Path() const {
    return Parent() ? Above->Path() + '/' + Name : Name;
}
std::string SceneObject::DebugName() const {
    return '\'' + Path() + '\'';
}

Component& SceneObject::AddDormant(const TypeInfo& type) {
    if (!type.Create || !type.IsA(Component::StaticType()))
        throw std::logic_error(fmt::format("{} is not a component that can be made", type.Name));

    auto& component = static_cast<Component&>(*type.Create());
    component.Hooks = type.Hooks;
    component.Carrier = this;
    Lifetimes::Hold(*this);
    Lifetimes::Hold(component);
    // The caller still gets a component to refer to, but one that has already ended and is not
    // carried.
    if (IsDestroyed()) {
        component.Ended = true;
        component.Detach();
    } else {
        Carried.push_back(&component);
        // PoseListeners counts objects, not components, so only the first component here that
        // takes pose changes adds one. The test has to come before CarriedHooks takes in the new
        // bits.
        if ((type.Hooks & ~CarriedHooks & Hook::PoseChanged) != 0)
            AddPoseListeners(1);
        CarriedHooks |= type.Hooks;
        CarriedOperations |= type.OperationBits;
        AddTreeOperations(type.OperationBits);
    }
    return component;
}

Component& SceneObject::Add(const TypeInfo& type) {
    Component& component = AddDormant(type);
    component.Create();
    component.RefreshLive();
    return component;
}

Component* SceneObject::ComponentAfter(ObjectId previous) const {
    // Searching by id works even if the previous component has gone: with 4 and 9 left, asking
    // after 7 gives 9.
    const auto next = std::ranges::upper_bound(Carried, previous, {}, &Object::InstanceId);
    return next == Carried.end() ? nullptr : *next;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("'{}' has no {}", Path(), TypeName(type)));
}

bool SceneObject::Send(std::string_view operation, const Argument& argument) {
    return Send(operation, TypeInfo::OperationBit(operation), argument);
}

bool SceneObject::Send(std::string_view operation, uint64_t bit, const Argument& argument) {
    // Most objects of a tree have nothing that takes the message, and need not be walked with guards.
    if ((CarriedOperations & bit) == 0 || std::ranges::none_of(Carried, [&](const Component* component) {
            // A matching bit only says that the class may have the operation; the lookup by name
            // decides.
            const TypeInfo& type = component->RuntimeType();
            return type.MayHaveOperation(bit) && type.FindOperation(operation) != nullptr;
        }))
        return false;
    bool received = false;
    Notify([&](Component& component) {
        if (const OperationInfo* found = component.RuntimeType().FindOperation(operation)) {
            received = true;
            found->Call(component, argument);
        }
    });
    return received;
}

bool SceneObject::Broadcast(std::string_view operation, const Argument& argument) {
    return Broadcast(operation, TypeInfo::OperationBit(operation), argument);
}

// What an object once carried, or had below it, keeps its bits: that may cost a needless walk, never a lost message.
void SceneObject::AddTreeOperations(uint64_t bits) {
    // Whatever an object's tree holds, its ancestors hold too, so the climb can stop at the first
    // one that has all the bits.
    for (SceneObject* object = this; object && (object->TreeOperations & bits) != bits; object = object->Above)
        object->TreeOperations |= bits;
}

bool SceneObject::Broadcast(std::string_view operation, uint64_t bit, const Argument& argument) {
    bool received = Send(operation, bit, argument);
    // A branch in which nothing carries the message is passed over without copying its children's list, or even
    // reading them: a unit that tells its whole tree of something every frame would otherwise walk and copy it all
    // for nothing.
    const auto mayReceive = [bit](const SceneObject* child) {
        return child && child->Active && (child->TreeOperations & bit) != 0;
    };
    if ((TreeOperations & bit) == 0 || std::ranges::none_of(Below, mayReceive))
        return received;
    // Walks a copy, because an operation may add, move or destroy children. Each child is tested
    // again, as an earlier sibling may have destroyed it or switched it off.
    for (SceneObject* child : ChildList())
        if (mayReceive(child))
            received |= child->Broadcast(operation, bit, argument);
    return received;
}

void SceneObject::Leave() {
    // Set before the refresh, which then sees the object as inactive. Nothing here clears it, so a
    // later SetActive(true) cannot start the object again.
    Leaving = true;
    RefreshActivation();
}

void SceneObject::TearDown() {
    // Disable hooks and last hooks run while the object is still linked, so they can still reach
    // its parent and children.
    Leave();
    RunLastHooks();
    // A hook may have destroyed an object above this one.
    if (IsDestroyed())
        return;
    Unlink();
    ExpireTree();
}

void SceneObject::RunLastHooks() {
    const size_t first = Affected.size();
    // Gathers the whole tree first, inactive objects included, because a search must not see the
    // tree change and the hooks may change it.
    Search(Inactive::Include, [](SceneObject& object) {
        for (Component* component : object.Carried)
            Affected.push_back(component);
        return false;
    });
    for (size_t i = first, end = Affected.size(); i < end; ++i)
        Affected[i]->RunLastHooks();
    Affected.resize(first);
}

void SceneObject::ExpireTree() {
    Leaving = true;
    ActiveInScene = false;
    Expire();
    ListeningBelow.clear();
    // The lists are emptied before they are walked, and each child forgets its parent before it
    // expires in turn.
    for (SceneObject* child : std::exchange(Below, {})) {
        child->Above = nullptr;
        child->ExpireTree();
    }
    for (Component* component : std::exchange(Carried, {})) {
        // Catches components that a hook added after RunLastHooks had gathered its list.
        component->RunLastHooks();
        component->Detach();
    }
    Lifetimes::Release(*this);
}

} // namespace skerrow
