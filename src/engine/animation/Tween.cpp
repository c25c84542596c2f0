/*
 * Moves a playhead through the tween's duration and hands its eased position to Show, which
 * derived kinds override. Animate spends each frame on the delay first and then on the head. A run
 * that plays once ends in Finish, which disables the tween before calling its listeners.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Tween, Animated, FIELDS(Duration, Delay, Ease, Wrap, UsesRealTime, OnFinished),
        OPERATIONS(PlayForward, PlayReverse, Reset, Restart));

void Tween::PlayForward() {
    IsReversed = false;
    SetEnabled(true);
}

void Tween::PlayReverse() {
    IsReversed = true;
    SetEnabled(true);
}

void Tween::Reset() {
    Head.Passes = 0;
    Waited = 0;
    Show(0);
}

void Tween::Restart() {
    Reset();
    PlayForward();
}

Tween& Tween::Then(Callback<> callback) {
    Sequel = std::move(callback);
    return *this;
}

Tween& Tween::ThenRemove() {
    RemovesItself = true;
    return *this;
}

void Tween::Renew(float duration) {
    Duration = duration;
    Delay = Waited = 0;
    Wrap = Playback::Once;
    Head = Playhead();
    OnFinished.Clear();
    Sequel = nullptr;
    RemovesItself = false;
    PlayForward();
}

void Tween::Animate() {
    const float seconds = UsesRealTime ? Time::RealDelta() : Time::Delta();
    // The delay takes its share of the frame and the head gets the rest: with Delay 0.5, Waited
    // 0.4 and a frame of 0.3, waiting is 0.1 and the head moves by 0.2.
    const float waiting = Clamp(Delay - Waited, 0, seconds);
    Waited += waiting;
    Head.Rewrap(Wrap);
    Head.Advance(IsReversed ? waiting - seconds : seconds - waiting, Duration);
    Show(Eased(Ease, Head.Phase()));
    // A frame spent wholly on the delay must not finish the tween, even if the head already stands
    // at its end.
    if (Wrap == Playback::Once && waiting < seconds && Head.HasEnded(IsReversed))
        Finish();
}

void Tween::Finish() {
    Waited = 0;
    SetEnabled(false);
    // A listener may start the tween again, and what it sets then belongs to that run.
    const Callback<> sequel = Sequel;
    OnFinished.Raise();
    sequel();
    if (RemovesItself && !IsEnabled())
        Destroy(this);
}

} // namespace skerrow
