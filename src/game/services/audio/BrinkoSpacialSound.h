#pragma once

#include "engine/audio/AudioSource.h"

namespace skerrow {

/// A pooled sound with a place in the world, such as the fire on a ship. It is silent while the game is paused.
class BrinkoSpacialSound : public Component {
    REFLECTED(BrinkoSpacialSound);

public:
    Ref<AudioSource> AudioSourceComponent;

    /// Switches the object on if need be. A sound that is playing is not restarted.
    void Play();
    void Stop();
    void SetLooping(bool loop);

protected:
    void OnCreate() override;
};

} // namespace skerrow
