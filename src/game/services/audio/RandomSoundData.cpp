/*
 * Decides by one random draw whether to play at all, and by a second whether an effect or a clip
 * is heard.
 */
#include "game/services/audio/RandomSoundData.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT_RECORD(RandomSoundData, FIELDS(SFX, Clips));

bool RandomSoundData::PlayRandom(float chance) const {
    if (SFX.empty() && Clips.empty()) {
        Log::Error("Sound clips not properly setup!");
        return false;
    }
    // With a chance of 0.25, draws above 0.75 stay silent.
    if (Random.Value() > 1 - Clamp01(chance))
        return false;
    // If the list drawn is empty the other is used, so GetRandom never gets an empty one.
    const bool playsEffect = Random.Value() < 0.5f ? !SFX.empty() : Clips.empty();
    if (playsEffect)
        BrinkoAudioManager::SFXManager->PlaySFX(GetRandom(SFX));
    else
        BrinkoAudioManager::SFXManager->PlaySingleClip(GetRandom(Clips));
    return true;
}

} // namespace skerrow
