/*
 * Walks a graph of animation states and plays the clip of the current one. Play and SkipToEndOf
 * only note a request; Animate carries it out, or else looks for a transition, then moves the clip
 * on and fires its events. Enter does each change of state, calling the behaviours of the state
 * left and then those of the state entered. These may request yet another state, which the same
 * Animate call takes up.
 */
#include "engine/animation/ClipMachine.h"

#include "engine/assets/ContentCheck.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(ClipMachine, Animated, FIELDS(Graph, Speed, UsesRealTime), OPERATIONS(SetTrigger, Play));

namespace {

/// Behaviours may send the machine on as it enters; a circle of them must not hang the frame.
constexpr int MostEntriesPerFrame = 8;

const ContentRule clipsFitTheirMachines("State machines", [](ContentCheck& check) {
    for (const ClipMachine* machine : check.All<ClipMachine>())
        Rig::Check(machine->Self(), machine->GetClips());
});

} // namespace

void ClipMachine::OnCreate() {
    if (!Graph)
        return;
    // Only fills gaps, so a parameter that was set before this runs keeps its value.
    for (const auto& [name, value] : Graph->InitialParameters())
        if (!Values.Has(name))
            Values.Set(name, value);
}

// While the object is still active this is a pause, and everything is kept. Otherwise state,
// requests and raised triggers go, but plain parameters keep their values.
void ClipMachine::OnDisable() {
    if (Self().IsActiveInScene())
        return;
    Current = Requested = nullptr;
    EntersAtEnd = false;
    Values.ConsumeAll();
    Stage.Clear();
}

const ClipList& ClipMachine::GetClips() const {
    static const ClipList none;
    return Graph ? Graph->GetClips() : none;
}

// Until the next Animate a later request replaces this one, while an unknown name leaves it
// standing.
bool ClipMachine::Play(std::string_view state) {
    const AnimationState* found = Graph->Find(state);
    if (found)
        Requested = found;
    return found != nullptr;
}

void ClipMachine::SkipToEndOf(std::string_view state) {
    EntersAtEnd = Play(state);
}

const AnimationState& ClipMachine::CurrentState() const {
    // A requested state already counts as the current one, so IsIn is true right after Play.
    const AnimationState* state = Requested ? Requested : Current ? Current : Graph->Entry();
    if (!state)
        throw std::logic_error("the state machine has no states");
    return *state;
}

float ClipMachine::StateSpeed() const {
    const AnimationState& state = CurrentState();
    // A speed parameter that was never set reads as 0 and holds the clip still.
    return state.Speed * (state.SpeedParameter.empty() ? 1 : Values.Get(state.SpeedParameter));
}

float ClipMachine::StateLength() const {
    const AnimationState& state = CurrentState();
    // Leaves the speed parameter out: a 3 second clip at speed -2 takes 1.5 seconds. A speed of 0
    // counts as 1, to avoid dividing by it.
    return state.Clip->Length / (state.Speed == 0 ? 1 : std::abs(state.Speed));
}

void ClipMachine::Animate() {
    if (!Graph || !Graph->Entry())
        return;
    if (!Current && !Requested)
        Enter(*Graph->Entry());
    // A request from Play goes ahead of the graph's own transitions, which are not even tested, so
    // their triggers stay raised.
    if (Current && !Requested && Speed != 0)
        Requested = NextState();
    // The request is cleared before Enter runs, so one made by a behaviour meanwhile is kept for
    // the next round. What is left after the last round waits for the next frame.
    for (int i = 0; Requested && i < MostEntriesPerFrame; ++i)
        Enter(*std::exchange(Requested, nullptr));
    if (!Current)
        return;
    Stage.Advance(Self(), (UsesRealTime ? Time::RealDelta() : Time::Delta()) * Speed, StateSpeed());
    Stage.FireEvents(Self());
}

const AnimationState* ClipMachine::NextState() {
    // A repeating clip never ends, so one full pass in either direction counts as its end.
    const bool hasEnded =
        Stage.Head.HasEnded(StateSpeed() < 0) || (Stage.Head.Repeats() && std::abs(Stage.Head.Passes) >= 1);
    const auto takes = [&](const Transition& transition) {
        if (!transition.When.Holds(Values, hasEnded))
            return false;
        // Triggers are used up only when the whole condition holds; until then they wait.
        transition.When.ConsumeTriggers(Values);
        return true;
    };
    // These go first, and a final state ignores them. The target is compared before the condition
    // is tested, so a transition to the state already playing uses up no trigger.
    if (!Current->IsFinal)
        for (const Transition& transition : Graph->TransitionsFromAny())
            if (transition.Target != Current && takes(transition))
                return transition.Target;
    for (const Transition& transition : Current->Transitions)
        if (takes(transition))
            return transition.Target;
    return nullptr;
}

void ClipMachine::Enter(const AnimationState& state) {
    if (const AnimationState* left = Current)
        for (const Ref<StateBehaviour>& behaviour : left->Behaviours)
            Guarded(this, [&] { behaviour->OnStateExit(*this); });
    // A behaviour may have deactivated the object as the old state was left.
    if (!Self().IsActiveInScene())
        return;

    // Set before the speed is asked for, since StateSpeed reads the current state.
    Current = &state;
    Playhead head(state.Clip->Wrap);
    // A clip that plays once, backwards, has to start at its end, or it would be over at once.
    if (std::exchange(EntersAtEnd, false) || (!head.Repeats() && StateSpeed() < 0))
        head.Passes = 1;
    Stage.Begin(*state.Clip, head, state.FadeTime);
    for (const Ref<StateBehaviour>& behaviour : state.Behaviours)
        Guarded(this, [&] { behaviour->OnStateEnter(*this); });
}

} // namespace skerrow
