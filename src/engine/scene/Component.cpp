/*
 * Moves a component through its life. Create runs the creation hook once, RefreshLive works out
 * liveness from the flags and runs the enable or disable hook when it changes, and RunLastHooks
 * ends it. Created, Live and Ended are set before the hook they belong to, so a hook that calls
 * back in finds the new state and does not run twice.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/UpdateLists.h"

namespace skerrow {

REFLECT(Component, Object, FIELDS(Enabled), OPERATIONS(SetEnabled));

Component::~Component() {
    if (Carrier)
        Lifetimes::Release(*Carrier);
}

void Component::SetEnabled(bool enabled) {
    Enabled = enabled;
    RefreshLive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Carrier->ActiveInScene || Ended)
        return {};
    return Scheduler::Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    Scheduler::StopAllOn(*this);
}

void Component::CallAfter(float seconds, Callback<> callback) {
    Scheduler::CallAfter(*this, seconds, std::move(callback));
}

void Component::CancelDelayedCalls() {
    Scheduler::CancelCallsOf(*this);
}

std::string Component::DebugName() const {
    return fmt::format("{} on '{}'", ClassName(), Carrier->Path());
}

void Component::Create() {
    if (Created || Ended || !Carrier->ActiveInScene)
        return;
    Created = true;
    Guarded(this, [&] { OnCreate(); });
    // Set only after the hook, so that SetEnabled called inside OnCreate cannot bring on OnEnable
    // early.
    Constructed = true;
}

void Component::RefreshLive() {
    // Routines depend on the object being active and not on Enabled, so a component that is not
    // live may still have some to stop. That is why this comes before the early return.
    if (FirstRoutine && (Ended || !Carrier->ActiveInScene))
        StopAllRoutines();

    const bool shouldLive = Enabled && Constructed && !Ended && Carrier->ActiveInScene;
    if (shouldLive == Live)
        return;
    Live = shouldLive;
    if (Live) {
        UpdateLists::Join(*this);
        Guarded(this, [&] { OnEnable(); });
    } else {
        UpdateLists::Leave(*this);
        Guarded(this, [&] { OnDisable(); });
    }
}

void Component::RunLastHooks() {
    if (std::exchange(Ended, true))
        return;
    RefreshLive();
    if (Created)
        Guarded(this, [&] { OnDestroy(); });
}

void Component::Detach() {
    Expire();
    Lifetimes::Release(*this);
}

void Component::TearDown() {
    RunLastHooks();
    // A hook may have destroyed the whole object, and this component with it.
    if (std::erase(Carrier->Carried, this) > 0)
        Detach();
}

} // namespace skerrow
