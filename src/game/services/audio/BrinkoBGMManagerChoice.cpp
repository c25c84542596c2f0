#include "game/services/audio/BrinkoBGMManager.h"

namespace skerrow {

// PENDING: all of these wait for the game manager.
void BrinkoBGMManager::Initialize() {}

void BrinkoBGMManager::PlayLocaleBGM() {}

bool BrinkoBGMManager::CanChangeBGM() const {
    return true;
}

bool BrinkoBGMManager::StartsFromTheTop(E_MUSIC_TYPE type) const {
    return type == E_MUSIC_TYPE::UI || type == E_MUSIC_TYPE::BOSS;
}

} // namespace skerrow
