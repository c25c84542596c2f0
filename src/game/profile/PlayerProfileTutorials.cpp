#include "game/profile/PlayerProfile.h"

#include "engine/ui/Panel.h"
#include "game/core/data/TimedActions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/UIMenuTab.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/world/map/UIMapManager.h"

namespace skerrow {

namespace {

constexpr float SecondsBetweenWindows = 5;
constexpr float SecondsBeforeRetry = 6;
/// A lesson held back by a turn of the helm or a fight looks again this soon, so that it comes as the moment passes.
constexpr float SecondsBeforeCalmCheck = 1;

bool IsShown(const Component* screen) {
    return screen && screen->Self().IsActiveInScene();
}

/// Whether a screen the player is using is up: the pause screen, the harbour, the map, the log or the walk-round.
bool IsAnyScreenOpen(const InGameHUD& hud) {
    const bool mapOpen = UIMapManager::Instance && UIMapManager::Instance->IsMapOpen();
    return mapOpen || IsShown(hud.Panel_Options.Get()) || IsShown(hud.MenuTab.Get()) || hud.IsShowingCaptainsLog() ||
           hud.IsTutorialShowing();
}

bool IsGoodTimeForTutorial() {
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<InGameHUD> hud = InGameHUD::Instance;
    if (!hud || !game || game->CurrentGameState != GameManager::GameState::RUNNING)
        return false;
    // A sinking ship's second-life offer comes first; the lesson waits for the next try.
    if (!GameManager::IsPlayerAlive())
        return false;
    return !IsAnyScreenOpen(*hud);
}

void CountDownTutorialDelay() {
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->ShowTutorialDelayDelta -= 1;
}

} // namespace

Ref<UIToolTipBasic> PlayerProfile::TryShowToolTip(ToolTipType type) {
    if (!ShouldShowToolTip)
        return nullptr;
    const Ref<UIToolTipBasic> window = SavedToolTips.TryShowToolTip(type);
    SaveProfile();
    return window;
}

void PlayerProfile::TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE type, Callback<> onClosed) {
    const BrinkoGraphicWindow* window = GetGraphicWindow(type);
    if (!window || window->HasShownWindow)
        return;
    // An ask that brings nothing of its own to run at the close adds nothing to one that waits already.
    if (const auto retry = TutorialRetries.find(type);
        !onClosed && retry != TutorialRetries.end() && retry->second && retry->second->Action)
        return;
    Log::Info("Trying to show {} tutorial pop up", type);
    if (!IsGoodTimeForTutorial() || !ShouldShowGraphicWindows || window->IsWindowQueued)
        return;

    if (ShowTutorialDelayDelta < 0) {
        // Never in the middle of a turn or a fight: the window would stop the game under the player's hands.
        if (!InGameHUD::Instance->IsCalmMoment())
            return AskForTutorialAgain(type, onClosed, SecondsBeforeCalmCheck);
        InGameHUD::Instance->QueueMethod({this, [=, this] { OpenTutorialWindow(type, onClosed); }}, false);
        return;
    }
    if (!ShowTutorialDeltaEvent)
        ShowTutorialDeltaEvent = InvokePauseable(Callback<>(CountDownTutorialDelay), 1, true);
    AskForTutorialAgain(type, onClosed, SecondsBeforeRetry);
}

void PlayerProfile::AskForTutorialAgain(E_GRAPHIC_WINDOW_TYPE type, Callback<> onClosed, float seconds) {
    TutorialRetries[type] = InvokePauseable({this,
                                             [=, this] {
                                                 TutorialRetries.erase(type);
                                                 TryShowTutorialWindow(type, onClosed);
                                             }},
                                            seconds);
}

void PlayerProfile::OpenTutorialWindow(E_GRAPHIC_WINDOW_TYPE type, Callback<> onClosed) {
    // Lessons asked for together wait their turn: each comes a few seconds of play after the last closed, and none
    // opens over a screen the player has gone to meanwhile. One that must wait asks again later and lets the queue on.
    // A fight may also have begun behind a screen that came first.
    const Ref<InGameHUD> hud = InGameHUD::Instance;
    const bool calm = hud && hud->IsCalmMoment();
    if (ShowTutorialDelayDelta >= 0 || !hud || IsAnyScreenOpen(*hud) || !GameManager::IsPlayerAlive() || !calm) {
        AskForTutorialAgain(type, onClosed, calm ? SecondsBeforeRetry : SecondsBeforeCalmCheck);
        if (hud)
            hud->TryShowNextMethod();
        return;
    }
    const auto close = [=, this] {
        onClosed();
        SavedTutorialWindows.SetHasQueued(type, false);
        ShowTutorialDelayDelta = SecondsBetweenWindows;
    };
    SavedTutorialWindows.SetHasQueued(type, true);
    // A window that cannot open hands the queue on itself; doing it here too would skip the next entry.
    if (!UIModalWindow_WithGraphic::OpenWindowWithQueue(type, true, {this, close})) {
        SavedTutorialWindows.SetHasQueued(type, false);
        return;
    }
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->UnPauseBGM();
    Log::Info("{} tutorial pop up was successful", type);
}

void PlayerProfile::SetHasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE type) {
    SavedTutorialWindows.SetHasShown(type, true);
    SaveProfile();
}

bool PlayerProfile::HasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE type) const {
    return !ShouldShowToolTip || SavedTutorialWindows.GetHasShown(type);
}

void PlayerProfile::RetireFinishedToolTips() {
    if (SavedToolTips.AllToolTipsShown() && SavedTutorialWindows.AllWindowsShown())
        ShouldShowToolTip = false;
}

bool PlayerProfile::HasShownNotificationText(std::string_view id) const {
    const bool* shown = SavedNotificationText.Find(id);
    return shown && *shown;
}

} // namespace skerrow
