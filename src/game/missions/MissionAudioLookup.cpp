/*
 * Draws one of a giver's intro clips at random, and falls back to a default clip when the list is
 * empty.
 */
#include "game/missions/MissionAudioLookup.h"

#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(MissionAudioLookup, Asset, FIELDS(IntroClips, MissionCompleteClip));

AudioClip MissionAudioLookup::GetRandomIntroClip() const {
    if (IntroClips.empty())
        return {};
    return IntroClips[static_cast<std::size_t>(Random.Int(0, static_cast<int>(IntroClips.size())))];
}

} // namespace skerrow
