#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/TypeInfo.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

/// Effects and clips, of which one is played at random.
struct RandomSoundData {
    RECORD(RandomSoundData);

    std::vector<E_GAME_SFX> SFX;
    std::vector<AudioClip> Clips;

    /// The chance is that of staying silent: 0 always plays. Answers whether a sound was started.
    bool PlayRandom(float chance = 0.5f) const;
};

} // namespace skerrow
