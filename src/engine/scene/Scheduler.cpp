#include "engine/scene/Scheduler.h"

#include "engine/scene/Component.h"

#include <deque>

namespace skerrow {
namespace {

/// Names one use of a strand, so that a waiter on a routine that has meanwhile been stopped is recognised.
struct Ticket {
    detail::Strand* Target;
    uint32_t Use;
};

/// A place in a queue of waiting strands. The queues run through the strands themselves, since a frame of ten
/// thousand waiting routines is bound by the memory it touches.
struct WaitLink {
    WaitLink* Previous = nullptr;
    WaitLink* Next = nullptr;

    bool IsLinked() const { return Next != nullptr; }

    void Unlink() {
        if (!IsLinked())
            return;
        Previous->Next = Next;
        Next->Previous = Previous;
        Previous = Next = nullptr;
    }
};

/// A ring of strands around a head of its own, in the order in which they began to wait. Never copied.
struct WaitQueue {
    WaitLink Head{&Head, &Head};

    WaitQueue() = default;
    WaitQueue(const WaitQueue&) = delete;
    WaitQueue& operator=(const WaitQueue&) = delete;

    bool IsEmpty() const { return Head.Next == &Head; }

    void Append(WaitLink& link) {
        link.Unlink();
        link.Previous = Head.Previous;
        link.Next = &Head;
        Head.Previous->Next = &link;
        Head.Previous = &link;
    }

    /// Moves every strand of this queue to the empty `other`, at once.
    void MoveAllTo(WaitQueue& other) {
        if (IsEmpty())
            return;
        other.Head.Next = Head.Next;
        other.Head.Previous = Head.Previous;
        other.Head.Next->Previous = other.Head.Previous->Next = &other.Head;
        Head.Next = Head.Previous = &Head;
    }

    void Clear() {
        while (!IsEmpty())
            Head.Next->Unlink();
    }
};

} // namespace

struct detail::Strand : WaitLink {
    uint32_t Use = 0;
    Wake Rule = Wake::Frame;
    bool Stopped = false;
    /// How many times its code is on the stack: a condition may be tested while the routine runs.
    uint16_t RunDepth = 0;
    /// A frame wait never ends in the frame in which it began.
    uint64_t SleptInFrame = 0;
    std::coroutine_handle<> ResumeAt;
    Routine Outermost;
    double WakeTime = 0;
    Condition WakeCondition;

    Component* Host = nullptr;
    Strand* PreviousOnHost = nullptr;
    Strand* NextOnHost = nullptr;
    /// The routines that await this one's handle.
    std::vector<Ticket> Joined;
};

namespace {

using detail::Strand;
using detail::Wake;
using Queue = Scheduler::Queue;

struct DelayedCall {
    Ref<Object> Owner;
    double DueTime;
    Callback<> Call;
    Scheduler::Then Afterwards;
};

std::deque<Strand> Strands;
std::vector<Strand*> IdleStrands;
std::array<WaitQueue, 3> Queues;
/// What each queue held when it began to be worked off. A strand that waits again meanwhile joins the queue afresh.
std::array<WaitQueue, 3> Resuming;
std::vector<DelayedCall> DelayedCalls;

/// Frame times are floats: sixty sixtieths must count as a full second.
constexpr double TimeTolerance = 1e-5;

bool IsCurrent(Ticket ticket) {
    return ticket.Target && ticket.Target->Use == ticket.Use;
}

Strand& TakeStrand() {
    if (IdleStrands.empty())
        return Strands.emplace_back();
    Strand& strand = *IdleStrands.back();
    IdleStrands.pop_back();
    return strand;
}

Queue QueueFor(Wake rule) {
    return rule == Wake::FrameEnd ? Queue::FrameEnd : rule == Wake::PhysicsStep ? Queue::PhysicsStep : Queue::Frame;
}

bool IsRunning(const Strand& strand) {
    return strand.RunDepth > 0;
}

/// Marks the strand as running for as long as it lives: its code is on the stack, and may start or stop others.
class Running {
public:
    explicit Running(Strand& strand) : Marked(strand) { ++Marked.RunDepth; }
    ~Running() { --Marked.RunDepth; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    Strand& Marked;
};

bool IsDue(const Strand& strand) {
    if (QueueFor(strand.Rule) != Queue::Frame)
        return true;
    if (strand.SleptInFrame == Time::Frame())
        return false;
    switch (strand.Rule) {
    case Wake::Time: return Time::Now() + TimeTolerance >= strand.WakeTime;
    case Wake::RealTime: return Time::RealNow() + TimeTolerance >= strand.WakeTime;
    case Wake::Condition: return strand.WakeCondition.Test(strand.WakeCondition.Context);
    default: return true;
    }
}

} // namespace

void detail::Sleep(Strand& strand, std::coroutine_handle<> resumeAt, Wake wake, float seconds, Condition condition) {
    strand.ResumeAt = resumeAt;
    strand.Rule = wake;
    strand.SleptInFrame = Time::Frame();
    if (wake == Wake::Condition)
        strand.WakeCondition = condition;
    else if (wake == Wake::Time || wake == Wake::RealTime)
        strand.WakeTime = (wake == Wake::Time ? Time::Now() : Time::RealNow()) + seconds;
    Queues[ToInt(QueueFor(wake))].Append(strand);
}

RoutineHandle Scheduler::Start(Routine routine, Component* host) {
    RoutineHandle handle;
    if (!routine)
        return handle;

    Strand& strand = TakeStrand();
    strand.Stopped = false;
    strand.ResumeAt = routine.Frame;
    routine.Promise->RunsOn = &strand;
    strand.Outermost = std::move(routine);
    if (host) {
        strand.Host = host;
        strand.NextOnHost = std::exchange(host->FirstRoutine, &strand);
        if (strand.NextOnHost)
            strand.NextOnHost->PreviousOnHost = &strand;
    }

    handle.Target = &strand;
    handle.Use = strand.Use;
    Run(strand);
    return handle;
}

void Scheduler::Run(Strand& strand) {
    {
        const Running running(strand);
        strand.ResumeAt.resume();
    }

    const bool ended = strand.Outermost.Frame.done();
    if (ended && strand.Outermost.Promise->Failure) {
        const Object* owner = strand.Outermost.Promise->Owner;
        Guarded(owner ? owner : strand.Host, [&] { strand.Outermost.await_resume(); });
    }
    if (ended || strand.Stopped)
        Retire(strand, ended);
}

void Scheduler::Stop(Strand& strand) {
    strand.Stopped = true;
    if (IsRunning(strand))
        Unhost(strand);
    else
        Retire(strand, false);
}

void Scheduler::StopAllOn(Component& host) {
    while (host.FirstRoutine)
        Stop(*host.FirstRoutine);
}

void Scheduler::Unhost(Strand& strand) {
    if (!strand.Host)
        return;
    (strand.PreviousOnHost ? strand.PreviousOnHost->NextOnHost : strand.Host->FirstRoutine) = strand.NextOnHost;
    if (strand.NextOnHost)
        strand.NextOnHost->PreviousOnHost = strand.PreviousOnHost;
    strand.Host = nullptr;
    strand.PreviousOnHost = strand.NextOnHost = nullptr;
}

void Scheduler::Retire(Strand& strand, bool ranToItsEnd) {
    Unhost(strand);
    strand.Unlink();
    ++strand.Use;
    strand.Outermost = {};
    const std::vector<Ticket> joined = std::exchange(strand.Joined, {});
    IdleStrands.push_back(&strand);

    for (Ticket waiter : joined) {
        if (!IsCurrent(waiter))
            continue;
        // Whoever stops a routine does not expect other code to run inside that call.
        if (ranToItsEnd)
            Run(*waiter.Target);
        else
            detail::Sleep(*waiter.Target, waiter.Target->ResumeAt, Wake::Frame);
    }
}

void Scheduler::Resume(Queue queue) {
    WaitQueue& waiting = Queues[ToInt(queue)];
    WaitQueue& resuming = Resuming[ToInt(queue)];
    waiting.MoveAllTo(resuming);
    // Each turn takes the first that is left, since running one routine may stop others.
    while (!resuming.IsEmpty()) {
        Strand& strand = static_cast<Strand&>(*resuming.Head.Next);
        strand.Unlink();
        bool due = false;
        if (strand.Rule != Wake::Condition) {
            due = IsDue(strand);
        } else {
            // A condition is the routine's own code, so it too may throw or stop the routine.
            try {
                const Running running(strand);
                due = IsDue(strand);
            } catch (const std::exception& failure) {
                ReportFailure(strand.Host, failure);
                strand.Stopped = true;
            }
        }

        if (strand.Stopped)
            Retire(strand, false);
        else if (due)
            Run(strand);
        else
            waiting.Append(strand);
    }
}

void Scheduler::CallAfter(Object& owner, float seconds, Callback<> callback, Then then) {
    DelayedCalls.push_back({&owner, Time::Now() + seconds, std::move(callback), then});
}

void Scheduler::CancelCallsOf(const Object& owner) {
    for (DelayedCall& call : DelayedCalls)
        if (call.Owner.Id() == owner.InstanceId() && call.Afterwards == Then::Nothing)
            call.Owner = nullptr;
}

void Scheduler::MakeDueCalls() {
    for (size_t i = 0, count = DelayedCalls.size(); i < count; ++i) {
        if (!DelayedCalls[i].Owner || Time::Now() + TimeTolerance < DelayedCalls[i].DueTime)
            continue;
        const DelayedCall due = std::exchange(DelayedCalls[i], {});
        Guarded(due.Owner, due.Call);
        if (due.Afterwards == Then::DestroyOwner)
            Destroy(due.Owner);
    }
    std::erase_if(DelayedCalls, [](const DelayedCall& call) { return !call.Owner; });
}

void Scheduler::Clear() {
    for (size_t i = 0; i < Strands.size(); ++i)
        if (Strands[i].Outermost)
            Stop(Strands[i]);
    for (WaitQueue& queue : Queues)
        queue.Clear();
    DelayedCalls.clear();
}

RoutineHandle::operator bool() const {
    return IsCurrent({Target, Use}) && !Target->Stopped;
}

void RoutineHandle::Stop() const {
    if (*this)
        Scheduler::Stop(*Target);
}

void RoutineHandle::Join(Strand& waiter, std::coroutine_handle<> resumeAt) const {
    waiter.ResumeAt = resumeAt;
    Target->Joined.push_back({&waiter, waiter.Use});
}

RoutineHandle StartUnhostedRoutine(Routine routine) {
    return Scheduler::Start(std::move(routine), nullptr);
}

} // namespace skerrow
