#pragma once

#include "engine/scene/Callback.h"

#include <memory>
#include <optional>
#include <vector>

namespace skerrow {

/// One entry of a timed-action queue. Whoever keeps it holds a handle for cancelling it.
class MicroEvent {
public:
    MicroEvent(Callback<> action, float time, bool loop = false)
        : OriginalTime(loop ? std::optional(time) : std::nullopt), Action(std::move(action)), Time(time), Loop(loop) {}

    /// The period of a looping entry.
    std::optional<float> OriginalTime;
    /// Emptied when the entry leaves its queue, so that a kept handle does not keep the action's owner.
    Callback<> Action;
    /// Seconds until it fires.
    float Time;
    bool Loop;

private:
    friend class TimedActionQueue;

    const class TimedActionQueue* Queue = nullptr;
};

using MicroEvent_Unpauseable = MicroEvent;
using TimedAction = std::shared_ptr<MicroEvent>;

/// Actions that wait for their time, in the order they were added. They may add and remove entries as they fire.
class TimedActionQueue {
public:
    TimedActionQueue() = default;
    TimedActionQueue(const TimedActionQueue&) = delete;
    TimedActionQueue& operator=(const TimedActionQueue&) = delete;
    ~TimedActionQueue() { Clear(); }

    TimedAction Add(Callback<> action, float time, bool loop);
    /// False when the entry is empty or not in this queue.
    bool Remove(const TimedAction& entry);
    void Clear();
    int Count() const;
    /// Fires a waiting entry at once, in place of when it was due. False when it is empty or not in this queue.
    bool FireNow(const TimedAction& entry);

    /// Counts every entry down once, those added meanwhile included, and fires those that are due.
    void CountDown(float seconds);

private:
    std::vector<TimedAction> Entries;
};

inline namespace BrinkoObjectExtensions {

/// Runs the action after that much unpaused play, never inside this call; a loop of period 0 runs every frame. The
/// action outlives its owner, and ends with the run. Without a game manager nothing is scheduled and the result is
/// empty.
TimedAction InvokePauseable(Callback<> action, float time, bool loop = false);
/// The same, counting while the game is paused too.
TimedAction InvokeUnpauseable(Callback<> action, float time, bool loop = false);

/// `InvokePauseable(this, &Bell::Ring, 2)`.
template <class Owner, class Callable>
TimedAction InvokePauseable(Owner* owner, Callable action, float time, bool loop = false) {
    return InvokePauseable({owner, std::move(action)}, time, loop);
}

template <class Owner, class Callable>
TimedAction InvokeUnpauseable(Owner* owner, Callable action, float time, bool loop = false) {
    return InvokeUnpauseable({owner, std::move(action)}, time, loop);
}

// False, and harmless, for an entry that is empty, has fired or was removed.
bool RemovePauseableEvent(const TimedAction& entry);
bool RemoveUnpauseableEvent(const TimedAction& entry);

/// A payment to the player that waits like InvokePauseable (or, when not pauseable, like InvokeUnpauseable). Should
/// the run end or the game close before it is due, it is made then instead: what the player has earned is never lost
/// to the wait, nor paid twice.
TimedAction InvokePayment(Callback<> pay, float time, bool pauseable = true);
template <class Owner, class Callable>
TimedAction InvokePayment(Owner* owner, Callable pay, float time, bool pauseable = true) {
    return InvokePayment({owner, std::move(pay)}, time, pauseable);
}
/// Makes every payment still waiting, at once. True when there was one, and so something new to save.
bool SettlePayments();

} // namespace BrinkoObjectExtensions
} // namespace skerrow
