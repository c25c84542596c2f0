/*
 * Opens and closes the map, the pause screen and the captain's log, and keeps them from covering
 * each other. Each of the three toggles first refuses if one of the other two is showing, then
 * closes its own screen or opens it. The map opens through PreOpenMap, which holds the shared
 * conditions and preparations; the pause screen opens through PauseGame, which has its own.
 */
#include "game/hud/InGameHUD.h"

#include "engine/ui/Panel.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/UIMenuTab.h"
#include "game/hud/tutorial/UICaptainsLog.h"
#include "game/menus/options/UIOptionsMenu.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/Ship.h"
#include "game/world/map/BrinkoMapManager.h"
#include "game/world/map/UIMapManager.h"

namespace skerrow {

namespace {

// A scene without a map manager counts as having its map closed.
bool IsMapOpen() {
    return UIMapManager::Instance && UIMapManager::Instance->IsMapOpen();
}

} // namespace

// Every refusal comes before the first side effect, so false means that nothing was paused, hidden
// or played.
bool InGameHUD::PreOpenMap() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (GameManager::HasGameEnded() || IsTutorialShowing() || !ship || ship->IsDead())
        return false;
    // Callers use both managers unchecked once this returns true, so their presence has to be
    // settled here.
    if (!UIMapManager::Instance || !GameManager::MAP_MANAGER)
        return false;
    PlayButtonPush();
    GameManager::TogglePause(true);
    ShipWheelsGo->SetActive(false);
    GameManager::MAP_MANAGER->SetCameraActive(true);
    ToggleHUD(false);
    return true;
}

void InGameHUD::OpenMap(E_MAP_MODE mapMode) {
    if (PreOpenMap())
        UIMapManager::Instance->OpenFullscreenMap(mapMode);
}

void InGameHUD::OpenMapToPosition(Vec3 position, E_MAP_MODE mapMode) {
    if (!PreOpenMap())
        return;
    // The camera is placed before the map opens, so the map comes up already at the position.
    GameManager::MAP_MANAGER->SetCameraPosition(position);
    UIMapManager::Instance->OpenFullscreenMap(mapMode);
}

void InGameHUD::CloseMap() {
    PlayButtonPush();
    GameManager::TogglePause(false);
    ToggleHUD(true);
    UIMapManager::Instance->CloseFullscreenMap();
    GameManager::TogglePause(false);
    GameManager::MAP_MANAGER->SetCameraActive(false);
}

void InGameHUD::ToggleMap() {
    if (IsOpen(Panel_Options) || IsShowingCaptainsLog())
        return;
    // A paid glimpse is under way: its map closes by choosing a place, and no other map opens until it is done.
    if (UIMapManager::Instance && UIMapManager::Instance->MapMode != E_MAP_MODE::DEFAULT)
        return;
    if (IsMapOpen())
        CloseMap();
    else
        OpenMap(E_MAP_MODE::DEFAULT);
}

void InGameHUD::TogglePause() {
    if (IsMapOpen() || IsShowingCaptainsLog())
        return;
    // Closing is left to the options menu's own GoBack, so the game is not resumed from here.
    if (IsOpen(Panel_Options))
        TryGetComponentInChildren<UIOptionsMenu>(Panel_Options->Self())->GoBack();
    else
        PauseGame();
}

void InGameHUD::PauseGame() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    // The panel is tested before anything is paused, because a pause without a screen would leave
    // the player no way to end it. An open tab menu also refuses, as it holds the game itself.
    if (!Panel_Options || IsTutorialShowing() || !ship || ship->Health() <= 0 || IsOpen(MenuTab))
        return;
    GameManager::TogglePause(true);
    Panel_Options->Self().SetActive(true);
    BrinkoAudioManager::BGMManager->PauseBGM(true, true);
}

void InGameHUD::NotifiyCaptainsLog(E_NOTIFICATION_TYPE notificationType) {
    if (CaptainsLog)
        CaptainsLog->Notify(notificationType);
}

// A request while the map or the options are open is dropped, not kept for later.
void InGameHUD::ToggleCaptainsLog() {
    if (CaptainsLog && !IsMapOpen() && !IsOpen(Panel_Options))
        CaptainsLog->ToggleLog();
}

bool InGameHUD::IsShowingCaptainsLog() const {
    return CaptainsLog && CaptainsLog->IsOpen();
}

} // namespace skerrow
