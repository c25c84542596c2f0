#include "game/core/GameManager.h"

// PENDING: delete this file once the game manager defines these.
namespace skerrow {

[[gnu::weak]] void GameManager::CreateActivationTrigger() {}
[[gnu::weak]] void GameManager::CheckLocaleQuest() const {}
} // namespace skerrow
