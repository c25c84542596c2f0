#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Performance.h"

namespace skerrow {

/// Plays one of its clips at a time on its object and the pieces below. Disabling it pauses the clip;
/// deactivating the object stops it, paused or not, so that it starts afresh when next shown.
class ClipPlayer : public Animated {
    REFLECTED(ClipPlayer);

public:
    /// Starts the first clip when the object is activated, unless one was chosen by then.
    bool PlayOnActivate = true;
    bool UsesRealTime = false;
    /// How long relative tracks take to pass from one clip to the next.
    float FadeTime = 0.15f;
    /// Of the clip in play; `Play` sets it. At 0 the clip holds the pose that `SetNormalizedTime` chooses.
    float Speed = 1;

    const ClipList& GetClips() const { return Clips; }

    /// Takes one of this player's clips. If it is in play already it carries on, at the new speed and wrap.
    /// A negative speed starts from the end.
    void Play(const AnimationClip& clip, float speed, Playback wrap);
    /// By its exact name, with the wrap it was written with. False when there is no such clip.
    bool Play(std::string_view name, float speed = 1);
    /// Plays from the start, whatever is playing.
    void Restart(std::string_view name);
    /// Leaves the pose as it is.
    void Stop();

    bool IsPlaying() const { return Playing; }
    bool IsPlaying(std::string_view name) const { return Playing && Stage.Clip()->Name == name; }
    /// Null when stopped.
    const AnimationClip* CurrentClip() const { return Playing ? Stage.Clip() : nullptr; }

    /// In lengths of the clip; a loop counts on past 1.
    float NormalizedTime() const { return static_cast<float>(Stage.Head.Passes); }
    /// Jumps there without firing the events in between.
    void SetNormalizedTime(float time);
    /// Poses the object at once as one of its clips has it, whether or not anything plays.
    void Pose(const AnimationClip& clip, float normalizedTime);

protected:
    void OnCreate() override { StartingSpeed = Speed; }
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

private:
    /// Back to how it was before it was first shown.
    void Forget();

    ClipList Clips;
    Performance Stage;
    float StartingSpeed = 1;
    bool Playing = false;
    /// Nothing has been played or stopped since the object was activated.
    bool IsUndecided = true;
    /// Runs while the player is paused; the object's deactivation ends it.
    RoutineHandle PauseWatch;
    bool IsPaused = false;
};

} // namespace skerrow
