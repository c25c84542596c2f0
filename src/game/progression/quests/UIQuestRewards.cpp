/*
 * Plays the reward screen as a timed sequence. ShowMessage blocks UI input, builds the quest's
 * card, places the effects that suit its reward and starts the tweens. When SFXDelay ends,
 * PlayRewardFX releases the currency shower and starts ButtonDelay afresh; when that ends,
 * EnableButton reveals the close button and gives input back. With delays of 1.5 and 3 seconds,
 * the button comes about 4.5 seconds after opening. CloseMenu then hides the screen and lets the
 * HUD move on to whatever is next.
 */
#include "game/progression/quests/UIQuestRewards.h"

#include "engine/animation/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/layout/AnimatedWidgets.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/progression/quests/UIDailyQuest.h"
#include "game/progression/rewards/UIRankRewardController.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/effects/RewardParticles.h"

namespace skerrow {

REFLECT(UIQuestRewards, Component,
        FIELDS(DailyQuestPrefab, CloseButton, QuestSpawn, ButtonEffect, CurrencySpawn, OnRewardSFX,
               RankRewardControllerPrefab),
        OPERATIONS(CloseMenu, EnableButton, PlayRewardFX));

namespace {

constexpr float LowPitch = 0.75f, HighPitch = 1.25f;
constexpr float ShowerTilt = 15;

} // namespace

void UIQuestRewards::OnCreate() {
    ScaleTween = Self().GetInChildren<skerrow::ScaleTween>(Inactive::Include);
    // Kept disabled so the pop does not run before ShowMessage plays it. The scale goes from a
    // quarter to full size in 0.3 seconds.
    if (ScaleTween) {
        ScaleTween->SetEnabled(false);
        ScaleTween->From = Vec3(PopFrom);
        ScaleTween->To = Vec3(1);
        ScaleTween->Duration = PopSeconds;
    }
    // The two delays serve purely as timers: nothing is animated, and what matters is the method
    // each calls on finishing.
    ButtonDelay = &Self().Add<TweenDelay>();
    ButtonDelay->SetEnabled(false);
    ButtonDelay->Duration = ButtonSeconds;
    ButtonDelay->OnFinished.Add(this, &UIQuestRewards::EnableButton);
    SFXDelay = &Self().Add<TweenDelay>();
    SFXDelay->SetEnabled(false);
    SFXDelay->Duration = SFXSeconds;
    SFXDelay->OnFinished.Add(this, &UIQuestRewards::PlayRewardFX);
    if (ButtonEffect)
        ButtonEffect->SetActive(false);
    if (CloseButton)
        CloseButton->Clicked.Set(this, &UIQuestRewards::CloseMenu);
}

void UIQuestRewards::OnEnable() {
    BrinkoAnalyticsManager::ScreenVisit("QuestRewards");
}

void UIQuestRewards::ShowMessage(const Held<DailyQuest>& quest) {
    Self().SetActive(true);
    if (InGameHUD::Instance)
        InGameHUD::Instance->ShowCurrencyBar(CurrencyBarSeconds);
    if (CloseButton)
        CloseButton->Self().SetActive(false);
    // Input stays ignored until EnableButton clears this flag. Whatever is changed here,
    // ButtonDelay must still run to its end, or the UI stays unresponsive.
    UiInput::IgnoreAll = true;
    if (BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->PlaySingleClip(OnRewardSFX, 1, true, LowPitch, HighPitch);
    SetCloseButtonAvailable(false);
    if (ButtonEffect)
        ButtonEffect->SetActive(false);

    // The card comes first, because the sparkles, the shower and the rank effect all read
    // DailyQuestObject.
    MakeCard(quest);
    PlaceSparkles();
    // Cleared for each showing, so a shower from an earlier currency quest is not played again for
    // a quest that pays something else.
    CurrencyParticleComp = nullptr;
    if (quest && quest->RewardType == E_QUEST_REWARD_TYPE::CURRENCY)
        PlaceCurrencyShower();
    if (quest && quest->RewardType == E_QUEST_REWARD_TYPE::PIRATE_RANK)
        PlayRankEffect();
    if (QuestCompletedEffect) {
        QuestCompletedEffect->Self().SetActive(true);
        QuestCompletedEffect->Play();
    }

    // The casts give both delays one pointer type, which the braced list needs.
    for (Tween* tween : {static_cast<Tween*>(ButtonDelay.Get()), static_cast<Tween*>(SFXDelay.Get())})
        if (tween)
            PlayTween(*tween);
    for (const Ref<Tween>& tween : RotationTweens)
        if (tween)
            PlayTween(*tween);
    if (ScaleTween)
        PlayTween(*ScaleTween);
}

void UIQuestRewards::MakeCard(const Held<DailyQuest>& quest) {
    if (DailyQuestObject)
        Destroy(DailyQuestObject->Self());
    // The card and its tweens are forgotten before the early return, so a missing prefab or spawn
    // point leaves no reference to the destroyed card.
    DailyQuestObject = nullptr;
    RotationTweens.clear();
    if (!DailyQuestPrefab || !QuestSpawn)
        return;
    SceneObject& card = AddWidgetChild(*QuestSpawn, DailyQuestPrefab->Self());
    card.SetLocalPosition(Vec3(0));
    card.SetActive(true);
    DailyQuestObject = card.Get<UIDailyQuest>();
    DailyQuestObject->UpdateCompletedQuest(quest);
    RotationTweens = DailyQuestObject->GetRotationTweens();
}

void UIQuestRewards::PlaceSparkles() {
    QuestCompletedEffect = nullptr;
    if (!BrinkoObjectManager::Instance || !DailyQuestObject)
        return;
    QuestCompletedEffect = BrinkoObjectManager::Instance->GetUI<ParticleEmitter>(E_POOL_UI::REWARD_SPARKLES);
    if (!QuestCompletedEffect)
        return;
    SceneObject& sparkles = QuestCompletedEffect->Self();
    const SceneObject& card = DailyQuestObject->Self();
    // Set 0.25 units back against the card's forward axis, so the sparkles do not lie in the plane
    // of the card.
    sparkles.SetPosition(card.Position() - SparkleOffset * card.Forward());
    sparkles.SetLocalScale(Vec3(1));
    sparkles.SetLayerOfTree(BrinkoLayerManager::LAYER_UI_3D);
}

// Only fetches and places the shower. PlayRewardFX activates and plays it once SFXDelay has run
// out.
void UIQuestRewards::PlaceCurrencyShower() {
    if (!DailyQuestObject)
        return;
    CurrencyParticleComp = DailyQuestObject->GetCurrencyParticle();
    if (!CurrencyParticleComp || !CurrencySpawn)
        return;
    SceneObject& shower = CurrencyParticleComp->Self();
    shower.SetPosition(CurrencySpawn->Position());
    shower.SetEuler({ShowerTilt, 0, 0});
    shower.SetLocalScale(Vec3(1));
    shower.SetLayerOfTree(BrinkoLayerManager::LAYER_UI_3D);
}

void UIQuestRewards::PlayRankEffect() {
    if (!RankRewardControllerPrefab || !InGameHUD::Instance)
        return;
    // Parented to the HUD and not to this screen, so hiding the screen does not hide the effect;
    // CloseMenu does that itself.
    SceneObject& effect = AddWidgetChild(InGameHUD::Instance->Self(), RankRewardControllerPrefab->Self());
    effect.SetActive(true);
    currentRankParticle = effect.Get<UIRankRewardController>();
    // The amount is read from the card, and is 0 when no card could be made.
    currentRankParticle->PlayEffect(DailyQuestObject ? DailyQuestObject->RewardAmount() : 0);
    DestroyAfter(&effect, UIRankRewardController::Lifetime);
}

// Plays a tween from its start, whatever state an earlier showing left it in. Its object is
// activated first, in case it was hidden.
void UIQuestRewards::PlayTween(Tween& tween) {
    if (!tween.Self().IsActive())
        tween.Self().SetActive(true);
    tween.Reset();
    tween.PlayForward();
}

void UIQuestRewards::PlayRewardFX() {
    if (CurrencyParticleComp) {
        CurrencyParticleComp->Self().SetActive(true);
        CurrencyParticleComp->Play();
        // Goes back to the pool by its own timer, so CloseMenu need not touch it.
        Stash(CurrencyParticleComp.Get(), ShowerSeconds);
    }
    // Heard for every kind of reward, with or without a shower.
    PlaySoundEffect(E_GAME_SFX::CURRENCY_REWARD);
    // ShowMessage started this delay too; resetting it here makes its full three seconds count
    // from the shower.
    if (ButtonDelay)
        PlayTween(*ButtonDelay);
}

void UIQuestRewards::SetCloseButtonAvailable(bool available) {
    if (CloseButton)
        CloseButton->SetAvailable(available);
}

void UIQuestRewards::EnableButton() {
    SetCloseButtonAvailable(true);
    if (CloseButton)
        CloseButton->Self().SetActive(true);
    if (ButtonEffect)
        ButtonEffect->SetActive(true);
    UiInput::IgnoreAll = false;
}

void UIQuestRewards::CloseMenu() {
    // The backdrop closes the screen as well as the button; the queue goes on once for each showing.
    if (!Self().IsActive())
        return;
    // The sparkles are handed back once, and the reference is then dropped so that nothing here
    // uses an emitter the pool may give to someone else.
    if (QuestCompletedEffect)
        Stash(QuestCompletedEffect.Get());
    QuestCompletedEffect = nullptr;
    PlayButtonPush();
    // Only hidden here; the timed destruction set in PlayRankEffect still removes it.
    if (currentRankParticle)
        currentRankParticle->Self().SetActive(false);
    Self().SetActive(false);
    // Comes after the screen is hidden. Were the HUD to show this same screen again at once, a
    // later SetActive(false) would close it.
    if (InGameHUD::Instance)
        InGameHUD::Instance->TryShowNextMethod();
}

} // namespace skerrow
