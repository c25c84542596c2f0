#pragma once

#include "engine/scene/Component.h"
#include "game/core/managers/GameManager.h"

namespace skerrow {

/// One state of a StateMachine. Make it with std::make_shared: its routine keeps it alive.
class State : public std::enable_shared_from_this<State> {
public:
    virtual ~State() = default;

    virtual void Enter() = 0;
    virtual Routine Tick() = 0;
    virtual void Exit() = 0;

    // It is for each kind of state to raise these.
    Event<> OnStateEntered;
    Event<> OnStateTicked;
    Event<> OnStateExited;

protected:
    virtual void SwitchToNextState() = 0;

    void InvokeOnStateEntered() { OnStateEntered.Raise(); }
    void InvokeOnStateTicked() { OnStateTicked.Raise(); }
    void InvokeOnStateExited() { OnStateExited.Raise(); }
};

/// Holds one state at a time, a kind of State, and runs its Tick on the game manager, so that it goes on while this
/// object is inactive. A derived class names Component as its base in REFLECT.
template <class T>
class StateMachine : public Component {
public:
    const std::shared_ptr<T>& CurrentState() const { return Current; }

    /// Exits the current state, then enters and ticks the new one, even when they are the same. Null leaves it idle.
    virtual void SwitchState(std::shared_ptr<T> state) {
        if (!std::exchange(IsInitialized, true))
            Initialize();
        StopTick();
        if (const std::shared_ptr<T> old = Current)
            old->Exit();
        Current = state;
        if (!state)
            return;

        // Entering, or the tick's first step, may switch again. The later switch's tick is then the only one to go on.
        const int thisSwitch = ++SwitchCount;
        state->Enter();
        if (IsSuperseded(thisSwitch) || !ShouldTick())
            return;
        const RoutineHandle tick = GameManager::Instance()->StartRoutine(state->Tick());
        if (IsSuperseded(thisSwitch))
            tick.Stop();
        else
            TickRoutine = tick;
    }

    /// Stays in the state.
    void StopTick() { std::exchange(TickRoutine, {}).Stop(); }

protected:
    virtual bool ShouldTick() const { return true; }
    /// Once, at the first switch.
    virtual void Initialize() {}

    bool IsInitialized = false;

private:
    bool IsSuperseded(int switchNumber) const { return !Current || switchNumber != SwitchCount; }

    std::shared_ptr<T> Current;
    RoutineHandle TickRoutine;
    int SwitchCount = 0;
};

} // namespace skerrow
