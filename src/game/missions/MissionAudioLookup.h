#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"

#include <vector>

namespace skerrow {

/// The voice of a giver of missions.
class MissionAudioLookup : public Asset {
    REFLECTED(MissionAudioLookup);

public:
    std::vector<AudioClip> IntroClips;
    AudioClip MissionCompleteClip;

    /// Silence when there are none.
    AudioClip GetRandomIntroClip() const;
    const AudioClip& GetMissionCompleteClip() const { return MissionCompleteClip; }
};

} // namespace skerrow
