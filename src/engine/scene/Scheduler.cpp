#include "engine/scene/Scheduler.h"

#include "engine/scene/Component.h"

#include <deque>

namespace skerrow {
namespace {

/// Names one use of a strand, so that an entry left behind by a stopped routine is recognised and dropped.
struct Ticket {
    detail::Strand* Target;
    uint32_t Use;
    /// A frame wait never ends in the frame in which it began. Kept here, with the low bits of the frame, so that
    /// thousands of routines waiting from frame to frame leave their strands unwritten.
    uint32_t SleptInFrame = 0;
};

} // namespace

struct detail::Strand {
    uint32_t Use = 0;
    Wake Rule = Wake::Frame;
    std::coroutine_handle<> ResumeAt;
    Routine Outermost;
    bool Stopped = false;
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
std::array<std::vector<Ticket>, 3> Queues;
/// Each queue swaps with a buffer of its own while it is worked off, so that neither has to grow again.
std::array<std::vector<Ticket>, 3> SpareQueues;
std::vector<DelayedCall> DelayedCalls;
/// The strands whose code is on the stack, innermost last: one may start or stop another.
std::vector<Strand*> RunningStrands;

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

uint32_t FrameStamp() {
    return static_cast<uint32_t>(Time::Frame());
}

bool IsRunning(const Strand& strand) {
    return std::ranges::find(RunningStrands, &strand) != RunningStrands.end();
}

/// Marks the strand as running for as long as it lives.
class Running {
public:
    explicit Running(Strand& strand) { RunningStrands.push_back(&strand); }
    ~Running() { RunningStrands.pop_back(); }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

bool IsDue(const Strand& strand, Ticket ticket) {
    if (QueueFor(strand.Rule) != Queue::Frame)
        return true;
    if (ticket.SleptInFrame == FrameStamp())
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
    // Written only when they change, for the same reason as the ticket's frame.
    if (strand.ResumeAt != resumeAt)
        strand.ResumeAt = resumeAt;
    if (strand.Rule != wake)
        strand.Rule = wake;
    if (wake == Wake::Condition)
        strand.WakeCondition = condition;
    else if (wake == Wake::Time || wake == Wake::RealTime)
        strand.WakeTime = (wake == Wake::Time ? Time::Now() : Time::RealNow()) + seconds;
    Queues[ToInt(QueueFor(wake))].push_back({&strand, strand.Use, FrameStamp()});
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
    std::vector<Ticket>& waiting = Queues[ToInt(queue)];
    std::vector<Ticket>& resuming = SpareQueues[ToInt(queue)];
    std::swap(waiting, resuming);
    for (Ticket ticket : resuming) {
        if (!IsCurrent(ticket))
            continue;
        Strand& strand = *ticket.Target;
        bool due = false;
        // A condition is the routine's own code, so it too may throw or stop the routine.
        try {
            const Running running(strand);
            due = IsDue(strand, ticket);
        } catch (const std::exception& failure) {
            ReportFailure(strand.Host, failure);
            strand.Stopped = true;
        }

        if (strand.Stopped)
            Retire(strand, false);
        else if (due)
            Run(strand);
        else
            waiting.push_back(ticket);
    }
    resuming.clear();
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
    Queues = {};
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
    Target->Joined.push_back({&waiter, waiter.Use, FrameStamp()});
}

RoutineHandle StartUnhostedRoutine(Routine routine) {
    return Scheduler::Start(std::move(routine), nullptr);
}

} // namespace skerrow
