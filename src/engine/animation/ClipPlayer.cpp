#include "engine/animation/ClipPlayer.h"

#include "engine/assets/ContentCheck.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(ClipPlayer, Animated, FIELDS(Clips, PlayOnActivate, UsesRealTime, FadeTime, Speed), OPERATIONS(Restart, Stop));

namespace {

const ContentRule clipsFitTheirPlayers("Clip players", [](ContentCheck& check) {
    for (const ClipPlayer* player : check.All<ClipPlayer>())
        Rig::Check(player->Self(), player->GetClips());
});

/// Waits for nothing: it lasts until its object is deactivated or it is stopped.
Routine Forever() {
    for (;;)
        co_await Seconds(3600);
}

} // namespace

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    // A component that is disabled hears nothing of its object's deactivation, but its routines end with it.
    if (std::exchange(IsPaused, false) && !PauseWatch)
        Forget();
    PauseWatch.Stop();
    if (IsUndecided && PlayOnActivate && !Clips.All().empty()) {
        Play(Clips.All().front().Name, Speed);
        // Nobody has seen this clip yet, so one that gameplay plays instead need not fade from it.
        IsUndecided = true;
    }
}

void ClipPlayer::OnDisable() {
    if (!Self().IsActiveInScene()) {
        Forget();
        return;
    }
    IsPaused = true;
    PauseWatch = StartRoutine(Forever());
}

void ClipPlayer::Forget() {
    Playing = false;
    IsUndecided = true;
    Speed = StartingSpeed;
    Stage.Clear();
}

void ClipPlayer::Play(const AnimationClip& clip, float speed, Playback wrap) {
    if (CurrentClip() == &clip && !IsUndecided)
        Stage.Head.Rewrap(wrap);
    else
        Stage.Begin(clip, Playhead(wrap, speed < 0 ? 1 : 0), IsUndecided ? 0 : FadeTime);
    Speed = speed;
    Playing = true;
    IsUndecided = false;
}

bool ClipPlayer::Play(std::string_view name, float speed) {
    const AnimationClip* clip = Clips.Named(name);
    if (clip)
        Play(*clip, speed, clip->Wrap);
    return clip != nullptr;
}

void ClipPlayer::Restart(std::string_view name) {
    Stop();
    if (!Play(name))
        Log::Error("{} has no clip '{}'", DebugName(), name);
}

void ClipPlayer::Stop() {
    Playing = false;
    IsUndecided = false;
}

void ClipPlayer::SetNormalizedTime(float time) {
    Stage.Head.Passes = time;
}

void ClipPlayer::Pose(const AnimationClip& clip, float normalizedTime) {
    Stage.Pose(Self(), clip, Clamp01(normalizedTime));
}

void ClipPlayer::Animate() {
    // Gameplay may switch automatic play off in its own create or enable hook, after this one has run.
    if (std::exchange(IsUndecided, false) && !PlayOnActivate)
        Playing = false;
    if (!Playing)
        return;
    Stage.Advance(Self(), UsesRealTime ? Time::RealDelta() : Time::Delta(), Speed);
    // Before the events, so that one on the last frame can play the clip again.
    if (Stage.Head.Wrap == Playback::Once && Speed != 0 && Stage.Head.HasEnded(Speed < 0))
        Playing = false;
    Stage.FireEvents(Self());
}

} // namespace skerrow
