/*
 * Runs callbacks after a countdown. An entry is live while its Queue points to the queue that
 * holds it; removal clears that mark, and the end of the next CountDown erases the entry. The free
 * functions pass work to the game manager's two queues, and payments are also listed there so that
 * SettlePayments can run them early.
 */
#include "game/core/data/TimedActions.h"

#include "game/core/managers/GameManager.h"

#include <algorithm>
#include <utility>

namespace skerrow {

TimedAction TimedActionQueue::Add(Callback<> action, float time, bool loop) {
    const TimedAction& entry = Entries.emplace_back(std::make_shared<MicroEvent>(std::move(action), time, loop));
    entry->Queue = this;
    return entry;
}

// The entry keeps its place until the next pass ends, so that a pass in progress neither skips nor repeats another.
bool TimedActionQueue::Remove(const TimedAction& entry) {
    if (!entry || entry->Queue != this)
        return false;
    entry->Queue = nullptr;
    entry->Action = nullptr;
    return true;
}

void TimedActionQueue::Clear() {
    for (const TimedAction& entry : Entries)
        Remove(entry);
}

int TimedActionQueue::Count() const {
    return static_cast<int>(std::ranges::count_if(Entries, [](const TimedAction& entry) { return entry->Queue; }));
}

bool TimedActionQueue::FireNow(const TimedAction& entry) {
    if (!entry || entry->Queue != this)
        return false;
    // Removal clears the entry's action, so a copy is run. Removing first means that an action
    // which reaches for its own entry cannot fire it twice.
    const Callback<> action = entry->Action;
    Remove(entry);
    Guarded(action.Owner(), action);
    return true;
}

// A looping entry restarts from its full time, dropping any overrun, so it fires at most once per
// pass.
void TimedActionQueue::CountDown(float seconds) {
    // The size is read afresh because an action may add entries. Those are reached in the same
    // pass: one of 0.5 seconds added in a pass of 0.02 is left with 0.48.
    for (size_t i = 0; i < Entries.size(); ++i) {
        MicroEvent& entry = *Entries[i];
        if (!entry.Queue || (entry.Time -= seconds) > 0)
            continue;
        Guarded(entry.Action.Owner(), entry.Action);
        if (entry.Loop)
            entry.Time = entry.OriginalTime.value_or(0);
        else
            Remove(Entries[i]);
    }
    std::erase_if(Entries, [](const TimedAction& entry) { return !entry->Queue; });
}

inline namespace BrinkoObjectExtensions {

// Without a game manager the action is dropped and the handle is null, which RemovePauseableEvent
// accepts.
TimedAction InvokePauseable(Callback<> action, float time, bool loop) {
    GameManager* game = GameManager::Instance();
    return game ? game->BrinkoInvokes_Pauseable.Add(std::move(action), time, loop) : nullptr;
}

TimedAction InvokeUnpauseable(Callback<> action, float time, bool loop) {
    GameManager* game = GameManager::Instance();
    return game ? game->BrinkoInvokes_Unpauseable.Add(std::move(action), time, loop) : nullptr;
}

bool RemovePauseableEvent(const TimedAction& entry) {
    GameManager* game = GameManager::Instance();
    return game && game->BrinkoInvokes_Pauseable.Remove(entry);
}

bool RemoveUnpauseableEvent(const TimedAction& entry) {
    GameManager* game = GameManager::Instance();
    return game && game->BrinkoInvokes_Unpauseable.Remove(entry);
}

TimedAction InvokePayment(Callback<> pay, float time, bool pauseable) {
    GameManager* game = GameManager::Instance();
    if (!game)
        return nullptr;
    // Payments already made or removed have an empty action and would pile up here.
    std::erase_if(game->WaitingPayments, [](const TimedAction& entry) { return !entry->Action; });
    TimedAction entry = pauseable ? InvokePauseable(std::move(pay), time) : InvokeUnpauseable(std::move(pay), time);
    game->WaitingPayments.push_back(entry);
    return entry;
}

bool SettlePayments() {
    GameManager* game = GameManager::Instance();
    if (!game)
        return false;
    bool paid = false;
    // A payment may itself ask for another, which is settled too.
    while (!game->WaitingPayments.empty()) {
        for (const TimedAction& entry : std::exchange(game->WaitingPayments, {})) {
            // Read first, as FireNow clears the action. Only the queue that owns the entry fires
            // it, so one already paid is passed over.
            const bool owed = static_cast<bool>(entry->Action);
            if (game->BrinkoInvokes_Pauseable.FireNow(entry) || game->BrinkoInvokes_Unpauseable.FireNow(entry))
                paid = paid || owed;
        }
    }
    return paid;
}

} // namespace BrinkoObjectExtensions
} // namespace skerrow
