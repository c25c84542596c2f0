#pragma once

#include "engine/audio/AudioSource.h"

namespace skerrow {

/// Keeps the time of every source that is playing, and decides which of their sounds reach the speakers.
class AudioSystem {
public:
    /// Looks after the source until it has nothing left to play.
    static void Track(AudioSource& source);

    /// At the frame's start, so that a sound begun in this frame is heard from its first sample.
    static void Advance();
    /// At the frame's end, when volumes and places are settled.
    static void FeedSpeakers();

private:
    static bool AdvanceToEnd(AudioSource::Playback& playback, float seconds, bool loop);
    static void Feed(AudioSource::Playback& playback, VoiceSettings settings, int& voicesLeft);
};

} // namespace skerrow
