#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"

#include <vector>

namespace skerrow {

/// The voice of a giver of missions.
// PENDING: the other lines a giver speaks.
class MissionAudioLookup : public Asset {
    REFLECTED(MissionAudioLookup);

public:
    std::vector<AudioClip> IntroClips;

    /// Silence when there are none.
    AudioClip GetRandomIntroClip() const;
};

} // namespace skerrow
