#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"

namespace skerrow {

/// Gives its object a voice: one of its clips, now and then, while the game is not paused.
class PlayRandomSound : public Component {
    REFLECTED(PlayRandomSound);

public:
    std::vector<AudioClip> RandomClips;
    bool PlayOnEnable = false;
    float Volume = 1;
    /// The seconds between two sounds.
    FloatRange IntervalRange;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void PlaySound();

    /// Seconds left until the next sound.
    float CurrentTime = 0;
};

} // namespace skerrow
