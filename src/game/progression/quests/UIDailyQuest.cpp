/*
 * Shows one daily quest on a panel and lets the player end it early. ShowDailyQuest picks a slot
 * of the loaded profile and hands over to UpdateQuestInfo, which lays the panel out as killed,
 * complete or still open; UpdateCompletedQuest instead shows a quest it is given. The methods
 * share the Quest field, so that must be set before the texts are built. Ending a quest runs from
 * KillQuest through a confirmation window to EndQuest, which changes the quest, redraws and saves
 * the profile.
 */
#include "game/progression/quests/UIDailyQuest.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/core/data/SpriteIndex.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/BrinkoLightManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/Texts.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/effects/RewardParticles.h"

namespace skerrow {

REFLECT_RECORD(QuestTextInfo, FIELDS(QuestText, DefaultColor, CompletedColor));
REFLECT(UIDailyQuest, Component,
        FIELDS(KillQuestButton, Icon, CounterBG, QuestKilledHeader, QuestCompleteHeader, QuestCompleteShadow,
               QuestCompletedAlpha, QuestMesh, AudioSourceComponent, CharSpacing, CharSpacingLots, MaxChars, MinSpacing,
               ExpiresSoonTextGo, TimeRemainingInfo, ObjectiveInfo, CounterInfo, RewardAmountInfo, WingHolder,
               TweenRotationComponent),
        OPERATIONS(KillQuest));

namespace {

constexpr int UnlaidCharacters = 15;
constexpr std::string_view KillQuestQuestion =
    "Are you sure you want to end this Daily Quest?\nYou will not receive any "
    "rewards for this quest. You will get another quest tomorrow.";

// Calendar days between two times, whatever the hour: Monday 23:00 to Tuesday 01:00 is 1. Adding a
// half before the floor rounds to the nearest day, so a 23-hour day at a clock change, about 0.96,
// still counts as 1.
int WholeDays(DateTime from, DateTime to) {
    return static_cast<int>(std::floor((to.StartOfDay() - from.StartOfDay()).TotalDays() + 0.5));
}

} // namespace

// The completed colour also serves killed quests, since ShowAsEnded passes true for both.
void QuestTextInfo::SetText(std::string_view text, bool isCompleted) {
    if (!QuestText)
        return;
    QuestText->Text = std::string(text);
    QuestText->Tint = isCompleted ? CompletedColor : DefaultColor;
}

// Without a label or glyphs, 15 characters are assumed, so the counter background still gets a
// width.
int QuestTextInfo::CharacterCount() const {
    if (!QuestText || QuestText->Glyphs().empty())
        return UnlaidCharacters;
    return CountOf(QuestText->Glyphs());
}

void QuestTextInfo::SetActive(bool active) {
    if (QuestText)
        QuestText->Self().SetActive(active);
}

void UIDailyQuest::OnCreate() {
    if (TweenRotationComponent) {
        TweenRotationComponent->SetEnabled(false);
        // PlayRevealSound waits in real time as well, so the turn and its sound keep step whatever
        // the game's time scale.
        TweenRotationComponent->UsesRealTime = true;
    }
    if (KillQuestButton)
        KillQuestButton->Clicked.Set(this, &UIDailyQuest::KillQuest);
}

void UIDailyQuest::OnEnable() {
    BrinkoLightManager::OnLightToggledEvent.Raise(E_LIGHT_TYPE::QUEST);
}

void UIDailyQuest::OnDisable() {
    BrinkoLightManager::OnLightToggledEvent.Raise(E_LIGHT_TYPE::NONE);
    if (TweenRotationComponent)
        TweenRotationComponent->SetEnabled(false);
}

// The width follows the glyphs, whose number can change after the text is set, so it is worked out
// again on each update.
void UIDailyQuest::OnUpdate() {
    if (CounterBG)
        SetCounterWidth();
}

int UIDailyQuest::RewardAmount() const {
    return Quest ? Quest->RewardAmount : 0;
}

// Needs a loaded profile. An index out of range or an empty slot leaves the panel showing what it
// showed before.
void UIDailyQuest::ShowDailyQuest(int idx, float tweenDelay) {
    const auto& quests = PlayerProfile::LoadedProfile->CurrentDailyQuests;
    if (idx < 0 || idx >= CountOf(quests) || !quests[idx])
        return;
    // Set before UpdateQuestInfo, which adds this delay to the timing of the reveal sound.
    if (TweenRotationComponent)
        TweenRotationComponent->Delay = tweenDelay;
    Quest = quests[idx];
    UpdateQuestInfo();
}

void UIDailyQuest::SetIcon() {
    if (Icon && Quest)
        SetSprite(Icon.Get(), Quest->GetIcon());
}

void UIDailyQuest::UpdateQuestInfo() {
    if (!Quest) {
        Log::Error("UIDailyQuest UpdateQuestInfo: The quest is NULL!");
        return;
    }
    // Both are hidden for every state first; the killed branch then turns its header back on.
    // Killed is tested before complete, so it wins if both are set.
    SetActiveIfPresent(WingHolder, false);
    SetActiveIfPresent(QuestKilledHeader, false);
    if (Quest->WasKilled)
        return UpdateQuestAsKilled();
    if (Quest->IsComplete) {
        SetActiveIfPresent(KillQuestButton ? Ref<SceneObject>(&KillQuestButton->Self()) : nullptr, false);
        ShowAsEnded();
        SetActiveIfPresent(QuestCompleteHeader, true);
        return;
    }
    SetActiveIfPresent(QuestMesh, true);
    ObjectiveInfo.SetText(Quest->GetDescription(), false);
    CounterInfo.SetText(Quest->GetProgressString(), false);
    RewardAmountInfo.SetText(GetRewardText(), false);
    RewardAmountInfo.SetActive(true);
    // On the last day the warning takes the place of the day pips, which would be empty by then.
    const bool lastDay = IsExpiringSoon();
    SetActiveIfPresent(ExpiresSoonTextGo, lastDay);
    TimeRemainingInfo.SetActive(!lastDay);
    if (!lastDay)
        TimeRemainingInfo.SetText(GetTimeRemainingText(), false);
    SetIcon();
    if (QuestCompleteShadow)
        QuestCompleteShadow->Self().SetActive(false);
    SetActiveIfPresent(QuestCompleteHeader, false);
    if (!Quest->ShouldPlayRevealAnimation)
        return;
    // Cleared and saved before the animation starts, so the reveal is not repeated if the panel
    // closes midway.
    Quest->ShouldPlayRevealAnimation = false;
    PlayerProfile::SaveProfile();
    if (TweenRotationComponent) {
        // The sound falls in the middle of the turn: a delay of 0.4 and a duration of 0.6 give 0.7
        // seconds.
        StartRoutine(PlayRevealSound(TweenRotationComponent->Delay + TweenRotationComponent->Duration / 2));
        TweenRotationComponent->Reset();
        TweenRotationComponent->PlayForward();
    }
}

Routine UIDailyQuest::PlayRevealSound(float seconds) {
    co_await RealSeconds(seconds);
    if (AudioSourceComponent)
        AudioSourceComponent->Play();
}

// The look that complete and killed quests share. The caller picks the header, and must have made
// sure that Quest is set.
void UIDailyQuest::ShowAsEnded() {
    ObjectiveInfo.SetText(Quest->GetDescription(), true);
    CounterInfo.SetText(Quest->GetProgressString(), true);
    RewardAmountInfo.SetText(GetRewardText(), true);
    TimeRemainingInfo.SetText(GetTimeRemainingText(), true);
    TimeRemainingInfo.SetActive(false);
    SetActiveIfPresent(ExpiresSoonTextGo, false);
    SetIcon();
    if (QuestCompleteShadow) {
        QuestCompleteShadow->Self().SetActive(true);
        QuestCompleteShadow->Alpha = QuestCompletedAlpha;
    }
}

// Also called straight from EndQuest, without UpdateQuestInfo, so it hides the button and the
// other header itself.
void UIDailyQuest::UpdateQuestAsKilled() {
    if (!Quest)
        return;
    ShowAsEnded();
    SetActiveIfPresent(QuestCompleteHeader, false);
    SetActiveIfPresent(QuestKilledHeader, true);
    if (KillQuestButton)
        KillQuestButton->Self().SetActive(false);
}

void UIDailyQuest::UpdateCompletedQuest(const Held<DailyQuest>& quest) {
    if (!quest)
        return;
    Quest = quest;
    SetActiveIfPresent(QuestCompleteHeader, false);
    if (QuestCompleteShadow)
        QuestCompleteShadow->Self().SetActive(false);
    SetActiveIfPresent(QuestKilledHeader, false);
    if (KillQuestButton)
        KillQuestButton->Self().SetActive(false);
    ObjectiveInfo.SetText(Quest->GetDescription(), false);
    CounterInfo.SetText(Quest->GetProgressString(), false);
    // Sizes the counter at once instead of waiting for the next update.
    SetCounterWidth();
    SetIcon();
    RewardAmountInfo.SetText(GetRewardText(), false);
    RewardAmountInfo.SetActive(true);
    TimeRemainingInfo.SetText(GetTimeRemainingText(), false);
    TimeRemainingInfo.SetActive(true);
    SetActiveIfPresent(ExpiresSoonTextGo, false);
}

void UIDailyQuest::KillQuest() {
    if (!Quest)
        return;
    PlayButtonPush();
    const Ref<UIModalWindow> window = UIModalWindow::OpenWindow(KillQuestQuestion, true, true);
    // Nothing changes on the click itself; the quest ends only when the window reports back.
    if (window)
        window->OnWindowConfirmResult.Add(this, &UIDailyQuest::EndQuest);
}

void UIDailyQuest::EndQuest() {
    if (!Quest)
        return;
    // The quest is marked before the redraw and the save, so both see it as ended. It keeps its
    // slot until the next daily renewal replaces it.
    Quest->KillQuest();
    UpdateQuestAsKilled();
    PlayerProfile::SaveProfile();
}

std::string UIDailyQuest::GetRewardText() const {
    if (!Quest)
        return "";
    const std::string amount = std::to_string(Quest->RewardAmount);
    switch (Quest->RewardType) {
    case E_QUEST_REWARD_TYPE::PIRATE_RANK:
        return BrinkoStatics::GetCurrencyIcon(E_SPRITE_INDEX::PIRATE_RANK, amount, true);
    case E_QUEST_REWARD_TYPE::CURRENCY: return BrinkoStatics::GetCurrencyIcon(Quest->CurrencyType, amount, true);
    }
    return "";
}

// This and DaysGone read Quest without a check, so callers test it first.
int UIDailyQuest::TotalDays() const {
    return WholeDays(Quest->DateAssigned, Quest->Expiration);
}

int UIDailyQuest::DaysGone() const {
    return WholeDays(Quest->DateAssigned, Clock::Now());
}

// One pip for each day of the quest, with the days gone first. Of 3 days with 1 gone, one pip is
// unfilled and two are filled. A complete quest shows all of them filled, whatever the date.
std::string UIDailyQuest::GetTimeRemainingText() const {
    if (!Quest)
        return "";
    const int total = TotalDays();
    const std::string filled = GetHTMLSpriteText(ToInt(E_SPRITE_INDEX::FILLED));
    const std::string unfilled = GetHTMLSpriteText(ToInt(E_SPRITE_INDEX::UNFILLED));
    std::string pips;
    if (Quest->IsComplete) {
        for (int day = 0; day < total; ++day)
            pips += filled;
        return pips;
    }
    const int gone = DaysGone();
    if (gone >= total)
        return "";
    for (int day = 0; day < total; ++day)
        pips += day < gone ? unfilled : filled;
    return pips;
}

// True only on the calendar day of expiry: a two-day quest from Monday gives 2 and 2 on Wednesday.
bool UIDailyQuest::IsExpiringSoon() const {
    return Quest && TotalDays() == DaysGone();
}

std::string UIDailyQuest::GetHTMLSpriteText(int spriteIndex) {
    return fmt::format("<sprite={}>", spriteIndex);
}

std::vector<Ref<Tween>> UIDailyQuest::GetRotationTweens() const {
    if (!WingHolder)
        return {};
    std::vector<Ref<Tween>> tweens;
    // Inactive children are included because UpdateQuestInfo switches WingHolder off.
    for (const Ref<RotationTween>& tween : WingHolder->GetAllInChildren<RotationTween>(Inactive::Include))
        tweens.push_back(tween.Get());
    return tweens;
}

void UIDailyQuest::SetCounterWidth() {
    if (!CounterBG)
        return;
    const int characters = CounterInfo.CharacterCount();
    float width = static_cast<float>(MinSpacing);
    // Short texts keep the minimum width, and from MaxChars on the other spacing applies. Say the
    // minimum is 40, the spacings 10 and 8, and MaxChars 8: 3 characters give 40, 6 give 60 and 9
    // give 72.
    if (characters * CharSpacing >= MinSpacing)
        width = static_cast<float>(characters < MaxChars ? characters * CharSpacing : characters * CharSpacingLots);
    CounterBG->Size.x = width;
}

// Null for a reward that is not currency, so callers must allow for it. The reward amount is used
// directly as the emission rate, so a larger reward gives a denser shower.
Ref<CurrencyParticle> UIDailyQuest::GetCurrencyParticle() const {
    if (!Quest || Quest->RewardType != E_QUEST_REWARD_TYPE::CURRENCY || !BrinkoObjectManager::Instance)
        return nullptr;
    const Ref<CurrencyParticle> shower = BrinkoObjectManager::Instance->GetCurrencyParticle(Quest->CurrencyType);
    if (shower)
        shower->SetEmissionRateOverTime(Quest->RewardAmount);
    return shower;
}

} // namespace skerrow
