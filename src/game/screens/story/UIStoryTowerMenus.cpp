/*
 * Runs the two tower screens of the story: a paged tale whose end completes the loaded chapter,
 * and a single text of thanks. Both go through one helper, which pauses the game and hides the
 * sailing controls as a screen is enabled and takes that back as it is disabled. The first
 * destroys itself on closing, while the second only hides and then reports through OnClosed.
 */
#include "game/screens/story/UIStoryTowerMenus.h"

#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/missions/MissionManager.h"
#include "game/missions/story/Story_KillEvilTower.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

namespace {

constexpr float WizardMusicTransition = 1;

/// What both tower screens do as they open and close: the pause, and the HUD pieces that sailing needs.
void ShowTowerScreen(bool shown) {
    GameManager::TogglePause(shown);
    if (InGameHUD* hud = InGameHUD::Instance)
        hud->ToggleSailingControls(!shown);
    // Only closing resumes the background music.
    if (!shown && BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->UnPauseBGM(false);
}

} // namespace

REFLECT(UIWizardTowerMenu, Component, FIELDS(ConfirmButton, Pages), OPERATIONS(GoToNextPage, CloseMenu));
REFLECT(UIEvilTowerMenu, Component, FIELDS(DisplayText, CloseButton), OPERATIONS(CloseMenu));

// The wizard's pages.

void UIWizardTowerMenu::OnCreate() {
    GoToPage(0);
    if (ConfirmButton)
        ConfirmButton->Clicked.Set(this, &UIWizardTowerMenu::GoToNextPage);
}

void UIWizardTowerMenu::OnEnable() {
    ShowTowerScreen(true);
    BrinkoAnalyticsManager::ScreenVisit("WizardTowerMenu");
    PlayMusicTrack(E_GAME_MUSIC::WIZARD_TOWER, WizardMusicTransition, true);
}

void UIWizardTowerMenu::OnDisable() {
    ShowTowerScreen(false);
}

void UIWizardTowerMenu::GoToPage(int index) {
    if (Pages.empty() || index < 0 || index >= CountOf(Pages))
        return;
    // Set before the event is raised, so a handler that reads PageIndex already sees the new page.
    PageIndex = index;
    // Hiding every page first leaves at most one showing, whichever was active before.
    for (const Ref<SceneObject>& page : Pages)
        if (page)
            page->SetActive(false);
    if (const Ref<SceneObject> page = Pages[index]) {
        page->SetActive(true);
        OnPageLoadedEvent.Raise(*page, index);
    }
}

void UIWizardTowerMenu::GoToNextPage() {
    PlayButtonPush();
    // With three pages the index runs 0, 1, 2; at 2 the test 2 + 1 < 3 fails and the press closes
    // the menu.
    if (PageIndex + 1 < CountOf(Pages))
        GoToPage(PageIndex + 1);
    else
        CloseMenu();
}

void UIWizardTowerMenu::CloseMenu() {
    if (MissionManager::Instance)
        if (const Ref<StoryMission> chapter = MissionManager::Instance->GetLoadedStoryMission())
            chapter->CompleteMission();
    OnPageLoadedEvent.Clear();
    Destroy(Self());
}

// The evil tower's thanks.

void UIEvilTowerMenu::OnCreate() {
    if (CloseButton)
        CloseButton->Clicked.Set(this, &UIEvilTowerMenu::CloseMenu);
}

void UIEvilTowerMenu::OnEnable() {
    ShowTowerScreen(true);
    BrinkoAnalyticsManager::ScreenVisit("EvilTowerMenu");
    // The first chapter of this kind supplies the text; without one the label is emptied.
    const std::vector<Ref<Story_KillEvilTower>> chapters = MissionManager::GetAllStoryMissions<Story_KillEvilTower>();
    if (DisplayText)
        DisplayText->Text = chapters.empty() ? std::string() : chapters.front()->MissionComplete;
}

void UIEvilTowerMenu::OnDisable() {
    ShowTowerScreen(false);
}

void UIEvilTowerMenu::CloseMenu() {
    PlayButtonPush();
    // Hidden before OnClosed runs, so the callback finds the screen already inactive.
    Self().SetActive(false);
    if (OnClosed)
        OnClosed();
}

} // namespace skerrow
