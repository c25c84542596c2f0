#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Condition.h"
#include "engine/assets/Asset.h"

#include <map>

namespace skerrow {

class ClipMachine;

/// Something done on entering or leaving a state. One object serves every machine that shares the graph,
/// so it keeps nothing about any one of them.
class StateBehaviour : public Asset {
    REFLECTED(StateBehaviour);

public:
    virtual void OnStateEnter(ClipMachine&) {}
    virtual void OnStateExit(ClipMachine&) {}
};

struct AnimationState;

struct Transition {
    const AnimationState* Target;
    Condition When;
};

struct AnimationState {
    std::string Name;
    const AnimationClip* Clip = nullptr;
    float Speed = 1;
    /// A parameter that multiplies the speed; empty for none.
    std::string SpeedParameter;
    /// How long relative tracks take to pass into this state.
    float FadeTime = 0.15f;
    /// The graph's `FromAny` transitions do not lead out of it.
    bool IsFinal = false;
    std::vector<Transition> Transitions;
    std::vector<Ref<StateBehaviour>> Behaviours;
};

/// The states of a state machine, and the ways between them. docs/animation.md gives the notation.
class StateGraph : public Asset {
    REFLECTED(StateGraph);

public:
    const ClipList& GetClips() const { return Clips; }
    const std::map<std::string, float>& InitialParameters() const { return Parameters; }
    /// The first state written; null for a graph that could not be read.
    const AnimationState* Entry() const { return Built.empty() ? nullptr : &Built.front(); }
    const AnimationState* Find(std::string_view name) const;
    std::span<const Transition> TransitionsFromAny() const { return BuiltFromAny; }

protected:
    void OnLoaded() override;

private:
    AnimationState ReadState(const DataNode& name, const DataNode& node) const;
    std::vector<Transition> ReadTransitions(const DataNode& node) const;

    ClipList Clips;
    std::map<std::string, float> Parameters;
    DataNode States;
    DataNode FromAny;

    std::vector<AnimationState> Built;
    std::vector<Transition> BuiltFromAny;
};

} // namespace skerrow
