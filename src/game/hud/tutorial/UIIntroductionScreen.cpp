/*
 * Runs two tutorial screens that stop the game clock, and a marker that can be replaced by a loot
 * entity. UIIntroductionScreen walks through its steps one press at a time and raises OnClosed at
 * the end; UITutorialScreen pops its panels in one by one and closes by button or when its fill
 * tween ends. Their tweens and waits use real time, as the clock stands still. Each screen must
 * see the clock started again before it goes, and OnDestroy does so if nothing else has.
 */
#include "game/hud/tutorial/UIIntroductionScreen.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/buttons/UIShipTurnButton.h"
#include "game/hud/slots/UIItemSlots.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT_RECORD(UIIntroductionScreen::IntroData, FIELDS(Mask, ToolTip, Information, ShowPortrait));
REFLECT(UIIntroductionScreen, Component,
        FIELDS(IntroductionText, TweenDuration, InformationText, Data, PortraitWindow, OnOpened, OnClosed),
        OPERATIONS(ShowNextData, ShowSlots, RemoveSlots, ResumeGame));
REFLECT(UITutorialScreen, Component,
        FIELDS(TweenFillComp, TweenFillDuration, OkayButton, HideButton, HideText, EyeballSprite, EyeballOpenSpriteName,
               EyeballCloseSpriteName),
        OPERATIONS(CloseTutorial, ToggleShowTutorial));
REFLECT(SpawnTutorialLootEntity, Component, FIELDS(EntityToSpawn), OPERATIONS(ShowMessage));

namespace {

constexpr float FirstStepDelay = 0.25f;
// With a TweenDuration of 2 the mask takes 1.5 and so finishes before the tool tip.
constexpr float MaskShare = 0.75f;
constexpr float CaptainsLogTutorialDelay = 10;
constexpr float PopInTime = 0.5f;
constexpr float PopInSpacing = 1;
constexpr float MarkerLifetime = 1;

/// Grows from nothing on real time, since the clock stands still behind the screen.
void PrepareGrowth(ScaleTween* tween, float duration) {
    if (!tween)
        return;
    tween->Self().SetActive(false);
    tween->Self().SetLocalScale(Vec3(0));
    tween->From = Vec3(0);
    tween->To = Vec3(1);
    tween->Duration = duration;
    tween->UsesRealTime = true;
}

void PopIn(ScaleTween* tween) {
    if (!tween)
        return;
    tween->Self().SetActive(true);
    // Goes back to the start before playing, so a tween that has already run grows from nothing
    // again.
    tween->Reset();
    tween->PlayForward();
}

void ForEachSlotBar(void (UIItemSlots::*action)()) {
    if (!InGameHUD::Instance)
        return;
    for (const Ref<UIItemSlots>& slots : TryGetComponentsInChildren<UIItemSlots>(InGameHUD::Instance->Self()))
        (slots.Get()->*action)();
}

} // namespace

void UIIntroductionScreen::IntroData::Initialize(float tweenDuration) {
    Close();
    PrepareGrowth(Mask.Get(), tweenDuration * MaskShare);
    PrepareGrowth(ToolTip.Get(), tweenDuration);
}

void UIIntroductionScreen::IntroData::Show(Label& text) const {
    PopIn(Mask.Get());
    PopIn(ToolTip.Get());
    text.Text = Information;
}

void UIIntroductionScreen::IntroData::Close() const {
    if (Mask)
        Mask->Self().SetActive(false);
    if (ToolTip)
        ToolTip->Self().SetActive(false);
}

void UIIntroductionScreen::OnCreate() {
    if (!ButtonComp)
        ButtonComp = TryGetComponentInChildren<Button>(Self());
    // Hides every step and sets up its growth before the first frame, so that none is seen until
    // Show wakes it.
    for (IntroData& step : Data)
        step.Initialize(TweenDuration);
    if (InformationText)
        InformationText->Text.clear();
    if (ButtonComp)
        ButtonComp->Clicked.Set(this, &UIIntroductionScreen::ShowNextData);
}

void UIIntroductionScreen::OnFirstFrame() {
    StartRoutine(Open());
}

void UIIntroductionScreen::OnEnable() {
    if (InGameHUD::Instance)
        InGameHUD::Instance->ToggleHudInfoState(false);
}

void UIIntroductionScreen::OnDisable() {
    // The HUD may be going down together with this screen, and a doomed one is left alone.
    if (InGameHUD::Instance && !InGameHUD::Instance->Self().IsDoomed())
        InGameHUD::Instance->ToggleHudInfoState(true);
}

Routine UIIntroductionScreen::Open() {
    co_await EndOfFrame();
    Time::SetScale(0);
    OnOpened.Raise();
    // Without an opening text the first step shows by itself after a short delay. With one, Index
    // goes to -1 so that the first press brings up step 0 and not step 1.
    if (IntroductionText.empty()) {
        co_await RealSeconds(FirstStepDelay);
        // Index is read after the wait, since a press during it may have moved on, even past the
        // last step. An empty Data fails the test too.
        if (Index >= 0 && Index < static_cast<int>(Data.size())) {
            if (PortraitWindow)
                PortraitWindow->SetActive(Data[Index].ShowPortrait);
            if (InformationText)
                Data[Index].Show(*InformationText);
        }
    } else {
        Index = -1;
        if (InformationText)
            InformationText->Text = IntroductionText;
    }
}

void UIIntroductionScreen::ShowNextData() {
    if (Self().IsDoomed())
        return;
    PlayButtonPush();
    const int count = static_cast<int>(Data.size());
    if (Index >= 0 && Index < count)
        Data[Index].Close();
    ++Index;
    // With two steps after an opening text, Index goes from -1 to 0, 1 and then 2, which equals
    // count and closes the screen.
    if (Index < count) {
        if (PortraitWindow)
            PortraitWindow->SetActive(Data[Index].ShowPortrait);
        if (InformationText)
            Data[Index].Show(*InformationText);
        return;
    }
    // Raised before Destroy, while listeners can still use the screen. The clock is not started
    // here; that is left to ResumeGame or, failing that, to OnDestroy.
    OnClosed.Raise();
    Destroy(Self());
}

void UIIntroductionScreen::ShowSlots() {
    ForEachSlotBar(&UIItemSlots::SpawnTutorialSlots);
}

void UIIntroductionScreen::RemoveSlots() {
    ForEachSlotBar(&UIItemSlots::DestroyTutorialSlots);
}

void UIIntroductionScreen::ResumeGame() {
    // Tells OnDestroy that the clock has been dealt with, so it will not undo a stop that
    // something else makes later.
    Resumed = true;
    if (auto& profile = PlayerProfile::LoadedProfile) {
        profile->ShouldShowTutorial = false;
        if (BrinkoAudioManager::BGMManager)
            BrinkoAudioManager::BGMManager->StopBGM_Instant();
        profile->SaveProfile();
    }
    Time::SetScale(1);
    if (InGameHUD::Instance)
        if (const Ref<UIShipTurnButton> wheel =
                TryGetComponentInChildren<UIShipTurnButton>(InGameHUD::Instance->Self()))
            wheel->ShowWheelGO();
    // The callback may run after this screen is gone, so it captures nothing and looks the profile
    // up again.
    InvokePauseable(
        [] {
            if (PlayerProfile::LoadedProfile)
                PlayerProfile::LoadedProfile->TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::CAPTAINS_LOG);
        },
        CaptainsLogTutorialDelay);
}

void UIIntroductionScreen::OnDestroy() {
    // A template that forgot to bind ResumeGame, or a run torn down halfway, must not leave the clock stopped.
    if (!Resumed && Time::Scale() == 0)
        Time::SetScale(1);
}

void UITutorialScreen::OnCreate() {
    if (OkayButton)
        OkayButton->Clicked.Set(this, &UITutorialScreen::CloseTutorial);
    if (HideButton)
        HideButton->Clicked.Set(this, &UITutorialScreen::ToggleShowTutorial);
    if (TweenFillComp) {
        TweenFillComp->Duration = TweenFillDuration;
        TweenFillComp->UsesRealTime = true;
        // The fill running out and a press on OkayButton lead to the same call, which Closed lets
        // through once.
        TweenFillComp->Then({this, &UITutorialScreen::CloseTutorial});
    }
    SetEyeballSprite();
    Tweens = TryGetComponentsInChildren<ScaleTween>(Self());
    for (const Ref<ScaleTween>& tween : Tweens)
        PrepareGrowth(tween.Get(), PopInTime);
}

void UITutorialScreen::OnFirstFrame() {
    StartRoutine(Open());
}

Routine UITutorialScreen::Open() {
    Time::SetScale(0);
    BrinkoAnalyticsManager::ScreenVisit("TutorialMenu");
    for (const Ref<ScaleTween>& tween : Tweens) {
        PopIn(tween.Get());
        // A panel takes 0.5 to grow and the next starts 1 after it, so they appear one at a time.
        // RealSeconds is needed, since the clock has just been stopped.
        co_await RealSeconds(PopInSpacing);
    }
}

void UITutorialScreen::CloseTutorial() {
    if (Closed)
        return;
    Closed = true;
    PlayButtonPush();
    if (auto& profile = PlayerProfile::LoadedProfile) {
        profile->ShouldShowTutorial = false;
        profile->SaveProfile();
    }
    Time::SetScale(1);
    Destroy(Self());
}

void UITutorialScreen::ToggleShowTutorial() {
    PlayButtonPush();
    SetEyeballSprite();
}

void UITutorialScreen::SetEyeballSprite() {
    // No loaded profile counts as not showing, which gives the closed eye and the word "Show".
    const bool showing = PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->ShouldShowTutorial;
    if (EyeballSprite)
        EyeballSprite->Image = showing ? EyeballOpenSpriteName : EyeballCloseSpriteName;
    if (HideText)
        HideText->Text = showing ? "Hide" : "Show";
}

void UITutorialScreen::OnDestroy() {
    if (!Closed && Time::Scale() == 0)
        Time::SetScale(1);
}

IBrinkoAI* SpawnTutorialLootEntity::SpawnGoldBoat() {
    if (!EntityToSpawn)
        return nullptr;
    SceneObject& spawned = SpawnCopy(EntityToSpawn->Self(), Self().Position(), Self().Rotation());
    // Empty if the copy has no BrinkoAIEntity; the caller then gets null, though the copy stays in
    // the scene and the marker still goes. The field is read once more after Destroy, so this
    // object must outlive that call.
    SpawnedEntity = spawned.Get<BrinkoAIEntity>();
    spawned.SetActive(true);
    Destroy(Self());
    return SpawnedEntity.Get();
}

void SpawnTutorialLootEntity::ShowMessage() {
    DestroyAfter(&Self(), MarkerLifetime);
}

} // namespace skerrow
