/*
 * Holds the game paused for as long as the window is active, whichever of Open, Close or Toggle
 * switched it.
 */
#include "game/progression/quests/UIDailyQuestsWindow.h"

#include "engine/scene/Reflect.h"
#include "game/core/managers/GameManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UIDailyQuestsWindow, Component, OPERATIONS(Open, Close, Toggle));

void UIDailyQuestsWindow::OnEnable() {
    // Stays false when the game was paused already, so closing this window leaves that earlier
    // pause in place.
    PausedByMe = !GameManager::GameIsPaused();
    if (PausedByMe)
        GameManager::TogglePause(true);
}

void UIDailyQuestsWindow::OnDisable() {
    // The exchange clears the flag as it reads it, so one pause is lifted at most once.
    if (std::exchange(PausedByMe, false))
        GameManager::TogglePause(false);
}

void UIDailyQuestsWindow::Close() {
    PlayButtonPush();
    Self().SetActive(false);
}

void UIDailyQuestsWindow::Toggle() {
    if (Self().IsActive())
        Close();
    else
        Open();
}

} // namespace skerrow
