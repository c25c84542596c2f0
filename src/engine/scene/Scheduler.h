#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"

namespace skerrow {

/// Runs started routines and delayed calls when their time comes. Internal to the scene engine.
class Scheduler {
public:
    enum class Queue { Frame, FrameEnd, PhysicsStep };
    enum class Then { Nothing, DestroyOwner };

    static RoutineHandle Start(Routine routine, Component* host);
    static void Stop(detail::Strand& strand);
    static void StopAllOn(Component& host);
    static void Resume(Queue queue);

    /// The call is dropped if the owner is destroyed first.
    static void CallAfter(Object& owner, float seconds, Callback<> callback, Then then = Then::Nothing);
    static void CancelCallsOf(const Object& owner);
    static void MakeDueCalls();

    /// Stops everything.
    static void Clear();

private:
    static void Run(detail::Strand& strand);
    static void Unhost(detail::Strand& strand);
    static void Retire(detail::Strand& strand, bool ranToItsEnd);
};

} // namespace skerrow
