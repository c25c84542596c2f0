/*
 * Drives a playhead through the current clip and has the rig pose the object. `Advance` needs a
 * clip from `Begin`, and only collects the events it passes; `FireEvents` sends them afterwards,
 * once the pose is in place.
 */
#include "engine/animation/Performance.h"

namespace skerrow {

void Performance::Begin(const AnimationClip& clip, Playhead head, float fadeSeconds) {
    // Starting the same clip again, or the first one, does not fade.
    FadeSeconds = FadeLeft = Current && Current != &clip ? fadeSeconds : 0;
    Pieces.BeginFade();
    Current = &clip;
    Head = head;
}

void Performance::Advance(SceneObject& root, float seconds, float speed) {
    DueEvents.clear();
    Head.Advance(seconds * speed, Current->Length, [&](Playhead::Stretch stretch) {
        const auto first = std::ssize(DueEvents);
        for (const ClipEvent& event : Current->Events)
            if (stretch.Meets(event.Phase))
                DueEvents.push_back(&event);
        // Events were gathered in list order, so a backward sweep has to turn its own share round.
        if (stretch.To < stretch.From)
            std::reverse(DueEvents.begin() + first, DueEvents.end());
    });

    // A clip shorter than its fade must still end in its own last pose.
    FadeLeft = Head.HasEnded(speed < 0) ? 0 : FadeLeft - std::abs(seconds);
    // With 0.05 left of 0.2 seconds this is 0.75. The test also avoids dividing by a fade of 0.
    const float fade = FadeLeft > 0 ? 1 - FadeLeft / FadeSeconds : 1;
    Pieces.Pose(root, *Current, Head.Phase(), Head.Wrap == Playback::Loop, fade);
}

void Performance::FireEvents(SceneObject& root) {
    // An event may deactivate the object, which drops the ones after it.
    for (const ClipEvent* event : DueEvents)
        if (root.IsActiveInScene())
            root.Send(event->Operation, event->Value);
}

} // namespace skerrow
