/*
 * Turns the graph's data into states and transitions that point straight at each other. `OnLoaded`
 * builds all states first and links them afterwards, so a state can lead to one written later.
 * Names are looked up here once, and an unknown one fails with the list of known names.
 */
#include "engine/animation/StateGraph.h"

#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(StateBehaviour, Asset);
REFLECT(StateGraph, Asset, FIELDS(Clips, Parameters, States, FromAny));

namespace {

template <class List>
[[noreturn]] void FailUnknown(const DataNode& name, std::string_view kind, const List& known) {
    std::vector<std::string_view> names;
    for (const auto& item : known)
        names.push_back(item.Name);
    name.FailUnknown(kind, name.Text(), names);
}

} // namespace

const AnimationState* StateGraph::Find(std::string_view name) const {
    return FindIf(Built, [&](const AnimationState& state) { return state.Name == name; });
}

void StateGraph::OnLoaded() {
    Built.clear();
    for (const auto& [name, state] : States.Entries())
        Built.push_back(ReadState(name, state));
    // Transitions hold pointers into `Built`, so it must not grow from here on. It has the order
    // of `States`, which lets one index serve both.
    for (std::size_t i = 0; i < Built.size(); ++i)
        Built[i].Transitions = ReadTransitions(States.Entries()[i].Value.ValueOr("To", DataNode()));
    BuiltFromAny = ReadTransitions(FromAny);
}

AnimationState StateGraph::ReadState(const DataNode& name, const DataNode& node) const {
    node.AllowOnly({"Clip", "Speed", "SpeedParameter", "FadeTime", "IsFinal", "To", "Behaviours"});
    // A state that names no clip plays the one that shares its name.
    const DataNode clipName = node.ValueOr("Clip", name);
    AnimationState state{.Name = name.Text(), .Clip = Clips.Named(clipName.Text())};
    if (!state.Clip)
        FailUnknown(clipName, "clip", Clips.All());
    // Passing the present value as the fallback keeps the defaults in `AnimationState`.
    state.Speed = node.ValueOr("Speed", state.Speed);
    state.SpeedParameter = node.ValueOr("SpeedParameter", state.SpeedParameter);
    state.FadeTime = node.ValueOr("FadeTime", state.FadeTime);
    state.IsFinal = node.ValueOr("IsFinal", state.IsFinal);
    if (const DataNode* behaviours = node.Find("Behaviours"))
        Codec<decltype(state.Behaviours)>::Read(state.Behaviours, *behaviours, ReadScope());
    return state;
}

std::vector<Transition> StateGraph::ReadTransitions(const DataNode& node) const {
    std::vector<Transition> transitions;
    for (const auto& [name, conditions] : node.Entries()) {
        const AnimationState* target = Find(name.Text());
        if (!target)
            FailUnknown(name, "state", Built);
        // A single condition is read as a list of one. Each item makes its own transition to the
        // same target, so a list of two means that either will do, whereas `and` inside one
        // condition asks for both.
        for (const DataNode& condition : conditions.IsList() ? conditions.Items() : std::span(&conditions, 1))
            transitions.push_back({target, condition.As<Condition>()});
    }
    return transitions;
}

} // namespace skerrow
