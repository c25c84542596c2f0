/*
 * Calls the per-frame hooks of live components, with one list for each kind of pass. Join appends
 * a component to the lists its Hooks ask for, and Leave blanks its places, which it finds through
 * ListPlaces. Run gives waiting components their first frame before it goes through a list.
 */
#include "engine/scene/UpdateLists.h"

#include "engine/scene/Component.h"

namespace skerrow {
namespace {

struct List {
    const uint32_t Wanted;
    /// A component that leaves leaves a gap, so that a pass in progress keeps its place.
    std::vector<Component*> Members;
    size_t Gaps = 0;
    bool InPass = false;
};

// The order must match UpdateLists::Pass, whose values index this array.
List Lists[] = {{Hook::PhysicsStep}, {Hook::Update}, {Hook::LateUpdate}};
std::vector<Ref<Component>> Unstarted;

} // namespace

void UpdateLists::Join(Component& component) {
    if (!(component.Hooks & Hook::FirstFrame))
        component.Started = true;
    if (!component.Started)
        Unstarted.push_back(&component);
    for (size_t i = 0; i < std::size(Lists); ++i) {
        if (component.Hooks & Lists[i].Wanted) {
            // Must come before the place is taken from the size, as closing gaps shortens the
            // list.
            CloseGaps(i);
            component.ListPlaces[i] = static_cast<uint32_t>(Lists[i].Members.size());
            Lists[i].Members.push_back(&component);
        }
    }
}

// Call once for each Join, with Hooks unchanged: the recorded place is not valid afterwards.
void UpdateLists::Leave(Component& component) {
    for (size_t i = 0; i < std::size(Lists); ++i) {
        if (component.Hooks & Lists[i].Wanted) {
            Lists[i].Members[component.ListPlaces[i]] = nullptr;
            ++Lists[i].Gaps;
        }
    }
}

void UpdateLists::CloseGaps(size_t listIndex) {
    List& list = Lists[listIndex];
    // With 8 places, 2 gaps are left alone and 3 are closed. During a pass nothing may shift,
    // since RunPass goes by index.
    if (list.InPass || list.Gaps * 4 <= list.Members.size())
        return;
    std::erase(list.Members, nullptr);
    list.Gaps = 0;
    for (uint32_t place = 0; Component * member : list.Members)
        member->ListPlaces[listIndex] = place++;
}

void UpdateLists::Start(Component& component) {
    // Set before the hook, so that a component which leaves and joins again inside it is not
    // queued a second time.
    component.Started = true;
    Guarded(&component, [&] { component.OnFirstFrame(); });
}

void UpdateLists::RunFirstFrames() {
    // The size is read afresh each turn, so components that join during a first frame get theirs
    // in this same call. One that is not live is dropped here and queued again by its next Join.
    for (size_t i = 0; i < Unstarted.size(); ++i)
        if (Component* component = Unstarted[i]; component && component->Live && !component->Started)
            Start(*component);
    Unstarted.clear();
}

template <UpdateLists::Pass pass>
void UpdateLists::RunPass() {
    List& list = Lists[ToInt(pass)];
    CloseGaps(ToInt(pass));
    list.InPass = true;

    // Those that join during the pass wait for the next, and so have had their first frame by then.
    for (size_t i = 0, count = list.Members.size(); i < count; ++i) {
        // Read from the list at its turn, so a component that left earlier in this pass is
        // skipped.
        Component* component = list.Members[i];
        if (!component)
            continue;
        Guarded(component, [&] {
            if constexpr (pass == Pass::PhysicsStep)
                component->OnPhysicsStep();
            else if constexpr (pass == Pass::Update)
                component->OnUpdate();
            else
                component->OnLateUpdate();
        });
    }
    list.InPass = false;
}

void UpdateLists::Run(Pass pass) {
    RunFirstFrames();
    switch (pass) {
    case Pass::PhysicsStep: return RunPass<Pass::PhysicsStep>();
    case Pass::Update: return RunPass<Pass::Update>();
    case Pass::LateUpdate: return RunPass<Pass::LateUpdate>();
    }
}

} // namespace skerrow
