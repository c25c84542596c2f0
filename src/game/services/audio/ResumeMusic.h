#pragma once

#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

/// Back to the tune that the last saving PlayMusicTrack left, silent where there is no audio object.
inline void ResumeMusicTrack(bool instant = false) {
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->UnPauseBGM(instant);
}

} // namespace skerrow
