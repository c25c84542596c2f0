#pragma once

#include "engine/animation/Rig.h"

namespace skerrow {

/// One clip after another on one object: what clip players and state machines have in common.
class Performance {
public:
    /// Null before the first `Begin` and after `Clear`.
    const AnimationClip* Clip() const { return Current; }
    Playhead Head;

    /// Fades over from another clip, if there was one.
    void Begin(const AnimationClip& clip, Playhead head, float fadeSeconds);
    void Clear() { Current = nullptr; }

    /// Moves the clip on at a speed, and poses the object.
    void Advance(SceneObject& root, float seconds, float speed);
    /// Fires the events that `Advance` passed, each once for every time it was passed.
    void FireEvents(SceneObject& root);
    void Pose(SceneObject& root, const AnimationClip& clip, float phase) { Pieces.Pose(root, clip, phase, false); }

private:
    Rig Pieces;
    const AnimationClip* Current = nullptr;
    float FadeSeconds = 0;
    float FadeLeft = 0;
    std::vector<const ClipEvent*> DueEvents;
};

} // namespace skerrow
