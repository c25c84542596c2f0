#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Performance.h"
#include "engine/animation/StateGraph.h"

namespace skerrow {

/// Animates its object by walking a `StateGraph`, one transition a frame at most. Disabling it pauses it;
/// deactivating the object sends it back to the first state. A parameter that the graph never reads may be set.
class ClipMachine : public Animated {
    REFLECTED(ClipMachine);

public:
    /// At 0 the machine stands still and takes no transition.
    float Speed = 1;
    bool UsesRealTime = false;

    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { Values.Raise(name); }
    void ResetTrigger(std::string_view name) { Values.Consume(name); }
    void SetBool(std::string_view name, bool value) { Values.Set(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { Values.Set(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value) { Values.Set(name, value); }
    bool GetBool(std::string_view name) const { return Values.Get(name) != 0; }
    float GetFloat(std::string_view name) const { return Values.Get(name); }

    /// Enters the state from its start in the coming animation phase. False when there is no such state.
    bool Play(std::string_view state);
    /// The same, but with the state's clip already played through.
    void SkipToEndOf(std::string_view state);

    /// Throws when the machine has no graph.
    const AnimationState& CurrentState() const;
    bool IsIn(std::string_view state) const { return CurrentState().Name == state; }
    /// The state's own speed times its speed parameter.
    float StateSpeed() const;
    /// The seconds that one pass of the state's clip takes at the state's own speed.
    float StateLength() const;
    const ClipList& GetClips() const;
    /// The graph it walks, which names the parameters it reads; null before one is given.
    const StateGraph* GetGraph() const { return Graph.Get(); }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void Animate() override;

private:
    const AnimationState* NextState();
    void Enter(const AnimationState& state);

    Ref<StateGraph> Graph;
    Parameters Values;
    Performance Stage;
    const AnimationState* Current = nullptr;
    const AnimationState* Requested = nullptr;
    bool EntersAtEnd = false;
};

} // namespace skerrow
