/*
 * Advances two sets of timed calls each frame, one of which stands still during a pause, and gives
 * static access to the current manager's ship and pause state. While Current is empty, GetPlayer
 * returns an empty reference and TogglePause does nothing.
 */
#include "game/core/GameManager.h"

#include "engine/scene/Reflect.h"
#include "game/ship/Ship.h"

namespace skerrow {

REFLECT(GameManager, Component, FIELDS(ShipWarmupSpeed, TimeForWarmupMode, CoinSpawnCurve, FogOfWarPefab));
REFLECT(PlayerSpawnPoint, Component, FIELDS(Locale));

// PENDING: start-up, the run's lifecycle, spawning and rewards.
void GameManager::OnCreate() {
    Current = this;
    OnFirstFrame();
}

void GameManager::OnFirstFrame() {}
void GameManager::OnQuit() {}

void GameManager::OnUpdate() {
    if (!Paused)
        BrinkoInvokes_Pauseable.CountDown(Time::Delta());
    BrinkoInvokes_Unpauseable.CountDown(Time::Delta());
}

Ref<Ship> GameManager::GetPlayer(bool) {
    return Current ? Current->PLAYER : Ref<Ship>();
}
bool GameManager::IsPlayerAlive() {
    return GetPlayer();
}
bool GameManager::IsPlayerAlive(Ref<Ship>& ship) {
    return ship = GetPlayer();
}

Vec3 GameManager::GetPlayerPosition() {
    // Needs a living player: the reference is used unchecked, so ask IsPlayerAlive first.
    return GetPlayer()->Self().Position();
}

Routine GameManager::PlaySeconds(float duration) {
    co_await Seconds(duration);
}

void GameManager::TogglePause(bool pauseState) {
    // The exchange returns the old state, so repeating a state raises no event.
    if (Current && std::exchange(Current->Paused, pauseState) != pauseState)
        OnPauseToggled.Raise(pauseState, -1);
}

} // namespace skerrow
