/*
 * Runs the captain's log: opening it pauses the game and fills in the totals, paging swaps one
 * visible page for another, and closing it gives the menu focus back. Every page change goes
 * through GoToPage, which also works out the two page buttons and may ask for a tool tip. The
 * HUD's button opens the log through InGameHUD and carries a badge. Badges are restored from
 * notification flags in the loaded profile; that button clears the flag for page 1, and turning to
 * the next page clears the one for page 2.
 */
#include "game/hud/tutorial/UICaptainsLog.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Menus.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UICaptainsLog, Component,
        FIELDS(CloseButton, PreviousPageButton, NextPageButton, NotificationGo, DabloonsText, LivesText, Pages,
               Page2Content, HolderGo),
        OPERATIONS(ToggleLog, CloseLog, CloseLogNoPause, EnableNextPageButton, EnablePageButtonGlows,
                   UnlockPage2Content, PreviousPage, NextPage));
REFLECT(UICaptainsLogButton, Component, FIELDS(NotificationGo), OPERATIONS(OpenCaptainsLog));

namespace {

constexpr float BadgeCheckDelay = 1;

/// A page button's glow is a particle effect among its children.
SceneObject* GlowOf(const Ref<Button>& button) {
    if (!button)
        return nullptr;
    const Ref<ParticleEmitter> glow = TryGetComponentInChildren<ParticleEmitter>(button->Self());
    return glow ? &glow->Self() : nullptr;
}

bool HasNotification(E_NOTIFICATION_TYPE type) {
    return PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->GetNotification(type);
}

void ClearNotification(E_NOTIFICATION_TYPE type) {
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->SetNotification(type, false);
}

} // namespace

void UICaptainsLog::OnCreate() {
    if (CloseButton)
        CloseButton->Clicked.Set(this, &UICaptainsLog::CloseLog);
    if (PreviousPageButton)
        PreviousPageButton->Clicked.Set(this, &UICaptainsLog::PreviousPage);
    if (NextPageButton)
        NextPageButton->Clicked.Set(this, &UICaptainsLog::NextPage);
    // A template that names no holder uses its first child. The holder is switched on and off
    // rather than this object, which stays able to open the log again.
    if (!HolderGo && Self().ChildCount() > 0)
        HolderGo = &Self().Child(0);
}

void UICaptainsLog::OnFirstFrame() {
    SetActiveIfPresent(NotificationGo, HasNotification(E_NOTIFICATION_TYPE::CAPTAINS_LOG_PAGE2));
}

bool UICaptainsLog::IsOpen() const {
    return HolderGo && HolderGo->IsActiveInScene();
}

int UICaptainsLog::CurrDabloonsAmount() const {
    return PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->PlayerInventory.CollectedDabloons : 0;
}

int UICaptainsLog::LivesAmount() const {
    return PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->PlayerInventory.NumLives : 0;
}

void UICaptainsLog::ToggleLog() {
    if (HolderGo && HolderGo->IsActive())
        CloseLog();
    else
        ShowLog();
}

void UICaptainsLog::ShowLog() {
    PlayButtonPush();
    GameManager::TogglePause(true);
    if (DabloonsText)
        DabloonsText->Text = fmt::format("= {}", CurrDabloonsAmount());
    if (LivesText)
        LivesText->Text = fmt::format("= {}", LivesAmount());
    // The page is set before the holder shows, so the log opens on its first page and not on the
    // one left last time.
    GoToPage(0);
    SetActiveIfPresent(HolderGo, true);
    // The focus starts on the close button, not on the first card or key of the page.
    BrinkoStatics::EnableMenuNavigation(CloseButton ? &CloseButton->Self() : HolderGo.Get());
    // A gamepad player sees at once where the focus is.
    if (BrinkoStatics::IsControllerConnected())
        UiInput::SetUsingKeys(true);
    BrinkoAnalyticsManager::ScreenVisit("CaptainsLog");
}

void UICaptainsLog::CloseLog() {
    PlayButtonPush();
    GameManager::TogglePause(false);
    HideHolder();
}

void UICaptainsLog::CloseLogNoPause() {
    PlayButtonPush();
    HideHolder();
}

void UICaptainsLog::HideHolder() {
    SetActiveIfPresent(HolderGo, false);
    ModalWindows::ReturnNavigation();
}

void UICaptainsLog::Notify(E_NOTIFICATION_TYPE notificationType) {
    if (BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->PlayCaptainsLogNotificationClip();
    // Found on the first notification and then kept; while there is no HUD the field stays empty
    // and the badge on its button is skipped.
    if (!CaptainsLogButton && InGameHUD::Instance)
        CaptainsLogButton = TryGetComponentInChildren<UICaptainsLogButton>(InGameHUD::Instance->Self());
    // News for page 2 marks both the HUD button and the log itself; news for page 1 marks the HUD
    // button alone. The profile's flags are not written here.
    switch (notificationType) {
    case E_NOTIFICATION_TYPE::CAPTAINS_LOG_PAGE1:
        if (CaptainsLogButton)
            CaptainsLogButton->Notify();
        break;
    case E_NOTIFICATION_TYPE::CAPTAINS_LOG_PAGE2:
        if (CaptainsLogButton)
            CaptainsLogButton->Notify();
        SetActiveIfPresent(NotificationGo, true);
        break;
    }
}

// Lasts until the next GoToPage, which works the button's state out again.
void UICaptainsLog::EnableNextPageButton() {
    if (NextPageButton)
        NextPageButton->Self().SetActive(true);
}

void UICaptainsLog::EnablePageButtonGlows() {
    for (const Ref<Button>& button : {NextPageButton, PreviousPageButton})
        if (SceneObject* glow = GlowOf(button))
            glow->SetActive(true);
}

void UICaptainsLog::UnlockPage2Content() {
    for (const Ref<SceneObject>& content : Page2Content)
        SetActiveIfPresent(content, true);
}

void UICaptainsLog::PreviousPage() {
    PlayButtonPush();
    if (SceneObject* glow = GlowOf(PreviousPageButton); glow && glow->IsActive())
        glow->SetActive(false);
    GoToPage(PageIndex - 1);
    KeepFocusShown(PreviousPageButton);
}

void UICaptainsLog::NextPage() {
    PlayButtonPush();
    if (SceneObject* glow = GlowOf(NextPageButton); glow && glow->IsActive())
        glow->SetActive(false);
    // Turning the page counts as having seen the news, so the badge and its flag in the profile go
    // together.
    SetActiveIfPresent(NotificationGo, false);
    ClearNotification(E_NOTIFICATION_TYPE::CAPTAINS_LOG_PAGE2);
    GoToPage(PageIndex + 1);
    KeepFocusShown(NextPageButton);
}

void UICaptainsLog::KeepFocusShown(const Ref<Button>& pressed) {
    if (!pressed || pressed->Self().IsActiveInScene() || UiInput::Focused() != &pressed->Self())
        return;
    // In a log of two pages, NextPage leads to index 1 and hides its own button; the previous-page
    // button now shows and takes the focus. The close button comes last, for when neither page
    // button is left.
    for (const Ref<Button>& heir : {PreviousPageButton, NextPageButton, CloseButton})
        if (heir && heir->Self().IsActiveInScene()) {
            BrinkoStatics::EnableMenuNavigation(&heir->Self());
            return;
        }
}

void UICaptainsLog::GoToPage(int index) {
    const int count = static_cast<int>(Pages.size());
    // With three pages, 3 becomes 2 and -1 becomes 0. With no pages, count - 1 is -1, so max lifts
    // the upper bound to 0, as clamp needs it no lower than the lower one.
    PageIndex = std::clamp(index, 0, std::max(count - 1, 0));
    for (const Ref<SceneObject>& page : Pages)
        SetActiveIfPresent(page, false);
    if (PageIndex < count)
        SetActiveIfPresent(Pages[PageIndex], true);

    if (PreviousPageButton)
        PreviousPageButton->Self().SetActive(PageIndex > 0);
    const bool storyReachedNextPage = MissionManager::HasCompletedStoryMission(NEXT_PAGE_MISSION_ID);
    const bool showNext = PageIndex < count - 1 && storyReachedNextPage;
    if (NextPageButton)
        NextPageButton->Self().SetActive(showNext);

    if (!PlayerProfile::LoadedProfile)
        return;
    // Index 1 asks for its tip on each visit; index 0 asks only when the next-page button shows;
    // later pages ask for none.
    if (PageIndex == 1)
        PlayerProfile::LoadedProfile->TryShowToolTip(ToolTipType::CAPTAINS_LOG_PAGE1);
    else if (PageIndex == 0 && showNext)
        PlayerProfile::LoadedProfile->TryShowToolTip(ToolTipType::CAPTAINS_LOG_PAGE0);
}

void UICaptainsLogButton::OnCreate() {
    if (Button* button = Self().Get<Button>())
        button->Clicked.Set(this, &UICaptainsLogButton::OpenCaptainsLog);
    SetActiveIfPresent(NotificationGo, false);
}

void UICaptainsLogButton::OnFirstFrame() {
    StartRoutine(ShowBadgeSoon());
}

Routine UICaptainsLogButton::ShowBadgeSoon() {
    // OnCreate has hidden the badge; the profile's flags are read only after this wait.
    co_await Seconds(BadgeCheckDelay);
    SetActiveIfPresent(NotificationGo, HasNotification(E_NOTIFICATION_TYPE::CAPTAINS_LOG_PAGE1) ||
                                           HasNotification(E_NOTIFICATION_TYPE::CAPTAINS_LOG_PAGE2));
}

void UICaptainsLogButton::OpenCaptainsLog() {
    PlayButtonPush();
    // Only the flag for page 1 goes. One pending for page 2 lasts until NextPage, so it can bring
    // the badge back when the button is next created.
    ClearNotification(E_NOTIFICATION_TYPE::CAPTAINS_LOG_PAGE1);
    SetActiveIfPresent(NotificationGo, false);
    if (InGameHUD::Instance)
        InGameHUD::Instance->ToggleCaptainsLog();
}

void UICaptainsLogButton::Notify() {
    SetActiveIfPresent(NotificationGo, true);
}

} // namespace skerrow
