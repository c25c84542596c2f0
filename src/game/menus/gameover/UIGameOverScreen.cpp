/*
 * Plays the end-of-run announcement as one timed routine, started on the first frame: a delay,
 * then music and animation, a second delay, then the statistics panel in place of this screen.
 */
#include "game/menus/gameover/UIGameOverScreen.h"

#include "engine/animation/ClipMachine.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Panel.h"
#include "game/hud/InGameHUD.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UIGameOverScreen, Component, FIELDS(PlayAnimationDelay, ShowGameOverStatsDelay, AnimComp));

void UIGameOverScreen::OnCreate() {
    if (!AnimComp)
        AnimComp = Self().Get<ClipMachine>();
}

void UIGameOverScreen::OnFirstFrame() {
    StartRoutine(ShowGameOver());
}

Routine UIGameOverScreen::ShowGameOver() {
    co_await RealSeconds(PlayAnimationDelay);
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->PlayDeath(E_GAME_SFX::GAMEOVER);
    if (AnimComp)
        AnimComp->SetTrigger("Play");
    // Counts from the start of the animation, so with both delays at 3 the panel appears about 6
    // real seconds after the first frame.
    co_await RealSeconds(ShowGameOverStatsDelay);
    if (InGameHUD::Instance && InGameHUD::Instance->Panel_Stats)
        InGameHUD::Instance->Panel_Stats->Self().SetActive(true);
    Self().SetActive(false);
    BrinkoAnalyticsManager::ScreenVisit("GameOverIntro");
}

} // namespace skerrow
