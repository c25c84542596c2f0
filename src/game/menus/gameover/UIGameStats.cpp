/*
 * Runs the statistics screen after a run: it reveals this run's figures next to the earlier ones,
 * counts up the total, and then offers retry or main menu while a fill runs that retries by itself
 * when it ends. OnFirstFrame spawns the figures and starts CurrentStatsRoutine, which awaits each
 * figure's ShowText in turn and enables the buttons at the end. A beaten record sends gold flying
 * to the pot, which keeps its amount in the profile and pays it out through a rewarded advert.
 * PlayerProfile::LoadedProfile is the state shared by all of these; OnDisable prepares it for the
 * next run.
 */
#include "game/menus/gameover/UIGameStats.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Menus.h"
#include "game/core/statics/Texts.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/layout/TextFitting.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/Achievements.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/BrinkoNetworkManager.h"
#include "game/services/BrinkoServicesManager.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {
namespace {

// White at the top running into orange at the bottom. Plain figures wear this gradient from the
// start, record figures only once the old value is beaten.
constexpr Color RecordTop{1, 1, 1, 1};
constexpr Color RecordBottom{1, 0.72f, 0.2f, 1};

/// The nine counters with their titles, in the order of the rows.
struct StatRow {
    std::string_view Title;
    int PlayerRunStats::* Counter;
};
// This order is relied on elsewhere: ShowCurrentStats lists its title labels in the same sequence,
// and both grids are filled from this table so that equal positions mean the same counter. A new
// row needs a label at the same place there and larger array sizes.
constexpr std::array<StatRow, 9> Rows{{
    {"Gold Collected", &PlayerRunStats::GoldGained},
    {"Goods Collected", &PlayerRunStats::GoodsGained},
    {"XP Collected", &PlayerRunStats::XPGained},
    {"Enemy Ships Sunk", &PlayerRunStats::ShipsKilled},
    {"Enemy Towers Destroyed", &PlayerRunStats::TowersKilled},
    {"Bounties Destroyed", &PlayerRunStats::BountiesKilled},
    {"Docks Smashed", &PlayerRunStats::DocksKilled},
    {"Boats Smashed", &PlayerRunStats::BoatsKilled},
    {"Buoys Smashed", &PlayerRunStats::BuoysKilled},
}};

bool IsFirstPlay() {
    return PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->IsFirstPlay;
}

// Called after a grid has been given its figures, so that the newly added children are laid out. A
// grid without an Arrangement is left alone.
void Reposition(SceneObject& grid) {
    if (Arrangement* layout = grid.Get<Arrangement>())
        layout->Reposition();
}

} // namespace

REFLECT(UIPlayerRunStatText, Component, FIELDS(WaitTime, TextComp, AudioSourceComp, AnimatorComp));
REFLECT(UIPlayerRunStatText_Advanced, UIPlayerRunStatText, FIELDS(GoldText, NewScoreSprite));
REFLECT(UIGameStats, Component,
        FIELDS(DefaultStatTextTemplate, NewBestStatTextTemplate, NewBestScoreTextTemplate, BestScoreBG, GoldGainedText,
               GoodsGainedText, XPGainedText, ShipsKilledText, TowersKilledText, BountiesKilledText, DocksKilledText,
               BoatsKilledText, BuoysKilledText, AllStatsText, CurrentTotalText, FillDuration, CountUpAmount,
               TimeBetweenTotalTick, CurrentStatsGrid, PreviousStatsGrid, MainMenuButton, RetryButton, TweenBG,
               FillTween, FireworkTransform, FireworksParticle, GoldPotGo, AudioSourceComp),
        OPERATIONS(MainMenuClicked, RetryClicked, TweenFillFinished));
REFLECT(UIGameOverGoldPot, Component,
        FIELDS(GoldTexture, HasGoldTexture, GoldText, WatchAdButton, FillTween, OnGoldReached),
        OPERATIONS(CollectGold));

// A figure.

void UIPlayerRunStatText::OnCreate() {
    if (!TextComp)
        TextComp = Self().GetInChildren<Label>(Inactive::Include);
    if (TextComp) {
        TextComp->GradientTop = RecordTop;
        TextComp->GradientBottom = RecordBottom;
    }
    // Kept off until ShowText turns it on, so the animation waits for the figure's turn.
    if (AnimatorComp)
        AnimatorComp->SetEnabled(false);
}

void UIPlayerRunStatText::SetText(int amount) {
    if (!TextComp)
        TextComp = Self().GetInChildren<Label>(Inactive::Include);
    if (TextComp)
        TextComp->Text = std::to_string(amount);
}

// For a plain figure PreviousStatAmount holds this run's amount, put there by SpawnAnimatedText.
// An amount of 0 is written and the routine ends at once, without sound or wait, so empty rows do
// not hold up the rows after them; an amount of 12 plays its effects and holds the next row back
// for WaitTime.
Routine UIPlayerRunStatText::ShowText() {
    SetText(PreviousStatAmount);
    if (PreviousStatAmount < 1)
        co_return;
    if (AnimatorComp)
        AnimatorComp->SetEnabled(true);
    if (AudioSourceComp)
        AudioSourceComp->Play();
    co_await RealSeconds(WaitTime);
}

void UIPlayerRunStatText_Advanced::OnCreate() {
    // The base runs first because it finds the label and gives it the record gradient, which is
    // then removed here until a record is shown.
    UIPlayerRunStatText::OnCreate();
    if (TextComp) {
        TextComp->GradientTop.reset();
        TextComp->GradientBottom.reset();
    }
    if (!NewScoreSprite)
        NewScoreSprite = Self().GetInChildren<Sprite>(Inactive::Include);
    if (NewScoreSprite)
        NewScoreSprite->Self().SetActive(false);
    if (GoldText)
        GoldText->Self().SetActive(false);
}

Routine UIPlayerRunStatText_Advanced::ShowText() {
    // The larger value is shown, and it is a record only if it exceeds the previous one. Previous
    // 40 and current 55 show 55 as a record; previous 40 and current 30 show 40 and stop at the
    // check below, as does a tie at 40.
    const int amount = std::max(CurrentStatAmount, PreviousStatAmount);
    SetText(amount);
    if (PreviousStatAmount >= amount)
        co_return;
    if (TextComp) {
        TextComp->GradientTop = RecordTop;
        TextComp->GradientBottom = RecordBottom;
    }
    if (AnimatorComp)
        AnimatorComp->SetEnabled(true);
    if (AudioSourceComp)
        AudioSourceComp->Play();
    // On a first play any amount above zero would beat the empty figures, so the badge and the
    // gold are left out. The colours, the sound and NewHighscore still apply.
    if (!IsFirstPlay()) {
        if (NewScoreSprite)
            NewScoreSprite->Self().SetActive(true);
        if (GoldText) {
            GoldText->Self().SetActive(true);
            GoldText->Text = fmt::format("<sprite={}>{}", static_cast<int>(E_SPRITE_INDEX::GOLD), RecordGold);
            // Started as a routine of its own and not awaited, so the gold flies while the next
            // figures are already being revealed.
            StartRoutine(MoveGoldText());
        }
    }
    NewHighscore = true;
    co_await RealSeconds(WaitTime);
}

Routine UIPlayerRunStatText_Advanced::MoveGoldText() {
    co_await RealSeconds(1);
    UIGameOverGoldPot* pot = Self().GetInParents<UIGameOverGoldPot>(Inactive::Include);
    if (!pot || !GoldText)
        co_return;
    const Vec2 target = pot->GoldBagPosition();
    const Vec3 from = GoldText->Self().Position();
    const float distance = Length(Vec2(from.x, from.y) - target);
    // The flight takes half a second for a distance of 0.6 or more and proportionally less below
    // that: 0.3 gives 0.5 * 0.5 = 0.25 seconds. The pot gets its gold only on arrival, and is held
    // as a Ref and checked again because it may be gone by then.
    PositionTween::StartInWorld(GoldText->Self(), 0.5f * std::min(distance / 0.6f, 1.0f), {target.x, target.y, 0})
        .Then({this, [this, pot = Ref(pot)] {
                   GoldText->Self().SetActive(false);
                   if (pot)
                       pot->IncreaseGoldAmount(RecordGold);
               }});
}

// The screen.

void UIGameStats::OnCreate() {
    // The fill is prepared here but not started; CurrentStatsRoutine plays it after the last
    // figure. The pot is hidden on a first play, matching ShowText, which then awards no gold.
    MainMenuButton->Clicked.Set(this, &UIGameStats::MainMenuClicked);
    RetryButton->Clicked.Set(this, &UIGameStats::RetryClicked);
    if (TweenBG)
        TweenBG->SetActive(false);
    if (FillTween) {
        FillTween->Duration = FillDuration;
        FillTween->OnFinished.Set(this, &UIGameStats::TweenFillFinished);
    }
    if (AllStatsText)
        AllStatsText->Self().SetActive(false);
    if (GoldPotGo)
        GoldPotGo->SetActive(PlayerProfile::LoadedProfile && !PlayerProfile::LoadedProfile->IsFirstPlay);
}

void UIGameStats::SetButtons(bool available) {
    MainMenuButton->SetAvailable(available);
    RetryButton->SetAvailable(available);
}

// The buttons stay unavailable until CurrentStatsRoutine has finished, so the screen cannot be
// left by them in the middle of the count.
void UIGameStats::OnEnable() {
    SetButtons(false);
    // The answer arrives through a callback. Adverts are initialised whatever it says, while the
    // rest needs a connection and begins with the services that the achievement, leaderboard and
    // save calls go through. The cast drops the fraction of the distance, so 1234.9 is reported as
    // 1234.
    BrinkoNetworkManager::CheckForInternetConnection({this, [](bool online) {
                                                          if (BrinkoAdManager::Instance)
                                                              BrinkoAdManager::Instance->Initialize();
                                                          if (!online)
                                                              return;
                                                          BrinkoServicesManager::Initialize();
                                                          if (const Ref<GameManager> game = GameManager::Instance())
                                                              BrinkoServicesManager::IncrementAchievement(
                                                                  Achievements::DistanceSailed,
                                                                  static_cast<int>(game->DistanceTraveled));
                                                          BrinkoServicesManager::PostToLeaderboard();
                                                          BrinkoServicesManager::SaveGame();
                                                      }});
    BrinkoAnalyticsManager::ScreenVisit(E_STANDARD_SCREEN::Lose);
}

void UIGameStats::OnFirstFrame() {
    if (InGameHUD::Instance && InGameHUD::Instance->Panel_HUD)
        InGameHUD::Instance->Panel_HUD->Self().SetActive(false);
    // Puts the game's time back to normal speed, whatever the run left it at.
    Time::SetScale(1);
    if (!PlayerProfile::LoadedProfile)
        return;
    // CompareStats comes before any figure is spawned, because the figures copy their numbers from
    // the profile at that moment and would not follow a later change.
    PlayerProfile::LoadedProfile->CompareStats();
    ShowPreviousStats();
    const PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    PreviousTotalText =
        &SpawnAdvancedAnimatedText(*NewBestScoreTextTemplate, *BestScoreBG, profile.PreviousRunStats.GetTotal(),
                                   profile.CurrentRunStats.GetTotal());
    // The earlier total is moved to the height of the current one so that the two stand in line;
    // its own x and depth are kept.
    const Vec3 place = PreviousTotalText->Self().Position();
    PreviousTotalText->Self().SetPosition({place.x, CurrentTotalText->Self().Position().y, place.z});
    ShowCurrentStats();
    CurrentTotalText->Text = "0";
}

void UIGameStats::ShowPreviousStats() {
    const PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    // PreviousRunStats holds the best values as they stood when this screen last closed, since
    // OnDisable copies them there. Comparing them with BestRunStats therefore tells which counters
    // rose above the old best.
    for (const StatRow& row : Rows)
        SpawnAdvancedAnimatedText(*NewBestStatTextTemplate, *PreviousStatsGrid, profile.PreviousRunStats.*row.Counter,
                                  profile.BestRunStats.*row.Counter);
    Reposition(*PreviousStatsGrid);
}

void UIGameStats::ShowCurrentStats() {
    const PlayerRunStats& current = PlayerProfile::LoadedProfile->CurrentRunStats;
    // Must follow the order of Rows, as title and counter are joined by index alone. A label that
    // is not assigned is skipped without shifting the others.
    const std::array<UIBrinkoLeadingText*, 9> titles{GoldGainedText,  GoodsGainedText,  XPGainedText,
                                                     ShipsKilledText, TowersKilledText, BountiesKilledText,
                                                     DocksKilledText, BoatsKilledText,  BuoysKilledText};
    for (size_t i = 0; i < Rows.size(); ++i)
        if (titles[i])
            titles[i]->SetTextWithLeadingChars(Rows[i].Title, current.*Rows[i].Counter);
    StartRoutine(CurrentStatsRoutine());
}

UIPlayerRunStatText& UIGameStats::SpawnAnimatedText(SceneObject& grid, int amount) {
    // The template is set to 0 before it is copied, so the new figure reads 0 until its ShowText
    // writes the real amount.
    DefaultStatTextTemplate->SetText(0);
    auto& text = *Ref(AddWidgetChild(grid, DefaultStatTextTemplate->Self()).Get<UIPlayerRunStatText>());
    text.PreviousStatAmount = amount;
    return text;
}

UIPlayerRunStatText_Advanced& UIGameStats::SpawnAdvancedAnimatedText(UIPlayerRunStatText_Advanced& original,
                                                                     SceneObject& parent, int previous, int current) {
    // The old value goes into the template first, so the copy shows it until ShowText decides
    // between old and new. Each spawn overwrites the template's text, which is why it is set every
    // time.
    original.SetText(previous);
    auto& text = *Ref(AddWidgetChild(parent, original.Self()).Get<UIPlayerRunStatText_Advanced>());
    text.PreviousStatAmount = previous;
    text.CurrentStatAmount = current;
    return text;
}

Routine UIGameStats::CurrentStatsRoutine() {
    const PlayerRunStats& current = PlayerProfile::LoadedProfile->CurrentRunStats;
    for (const StatRow& row : Rows)
        SpawnAnimatedText(*CurrentStatsGrid, current.*row.Counter);
    Reposition(*CurrentStatsGrid);
    co_await RealSeconds(1);

    // Both grids were filled in the order of Rows, so index i names the same counter in each list.
    // Each pass reveals this run's figure and then the best one beside it, and the second check
    // covers a shorter list of bests.
    const auto now = CurrentStatsGrid->GetAllInChildren<UIPlayerRunStatText>(Inactive::Include);
    const auto best = PreviousStatsGrid->GetAllInChildren<UIPlayerRunStatText_Advanced>(Inactive::Include);
    for (size_t i = 0; i < now.size(); ++i) {
        if (now[i])
            co_await now[i]->ShowText();
        if (i < best.size() && best[i])
            co_await best[i]->ShowText();
    }
    co_await TickTotal();
    co_await RealSeconds(0.5f);
    if (PreviousTotalText) {
        co_await PreviousTotalText->ShowText();
        // IsNewHighscore has its answer only after the awaited ShowText above, so the fireworks
        // have to come after it.
        if (PreviousTotalText->IsNewHighscore() && FireworksParticle && FireworkTransform) {
            SceneObject& fireworks = SpawnCopy(*FireworksParticle, FireworkTransform.Get());
            fireworks.SetLocalPosition(Vec3(0));
            fireworks.SetLocalRotation(Quat());
            fireworks.SetLocalScale(Vec3(1));
            fireworks.SetActive(true);
        }
    }
    if (TweenBG)
        TweenBG->SetActive(true);
    // Starts the countdown to the automatic retry, as the end of this fill calls
    // TweenFillFinished. It begins only now, so that the reveal does not use up the player's time
    // to choose.
    if (FillTween)
        FillTween->PlayForward();
    SetButtons(true);
    BrinkoStatics::EnableMenuNavigation(&RetryButton->Self());
}

Routine UIGameStats::TickTotal() {
    const int total = PlayerProfile::LoadedProfile->CurrentRunStats.GetTotal();
    int count = 0;
    while (true) {
        // The last step ends here, so the label finishes on the exact total. With a total of 250
        // and steps of 100 it shows 100 and 200, the count reaches 300, and 250 is written after a
        // short wait. A total of 0 comes straight here.
        if (count >= total) {
            co_await NextFrame();
            CurrentTotalText->Text = std::to_string(total);
            co_return;
        }
        // A step of at least 1 keeps the loop moving when CountUpAmount is zero or negative.
        count += std::max(CountUpAmount, 1);
        if (count < total) {
            if (AudioSourceComp)
                AudioSourceComp->Play();
            CurrentTotalText->Text = std::to_string(count);
            co_await RealSeconds(TimeBetweenTotalTick);
        } else {
            co_await NextFrame();
        }
    }
}

void UIGameStats::OnUpdate() {
    // From a fill of 0.9 on, no advert can be started, since the automatic retry is close.
    if (FillTween && FillTween->Current() >= 0.9f)
        if (UIGameOverGoldPot* pot = Self().Get<UIGameOverGoldPot>())
            pot->CanWatchAd = false;
}

void UIGameStats::Leave(bool retry) {
    // Whichever comes first, a button or the end of the fill, decides; anything later is ignored.
    if (std::exchange(ButtonWasClicked, true))
        return;
    if (BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->PlayButtonPush(1, true, true);
    // The reveal and the fill are both stopped before the game is told, so neither can enable the
    // buttons again or call for a retry during the change.
    StopAllRoutines();
    if (FillTween)
        FillTween->SetEnabled(false);
    SetButtons(false);
    const Ref<GameManager> game = GameManager::Instance();
    if (!game)
        return;
    if (retry)
        game->RestartGame();
    else
        game->QuitGame();
}

void UIGameStats::RetryClicked() {
    Leave(true);
}

void UIGameStats::MainMenuClicked() {
    Leave(false);
}

void UIGameStats::TweenFillFinished() {
    if (!ButtonWasClicked)
        RetryClicked();
}

void UIGameStats::OnDisable() {
    if (!PlayerProfile::LoadedProfile)
        return;
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    // Clears the run's counters for the next one and makes the present bests the values to beat
    // next time. IsFirstPlay is dropped only here, because the figures and the pot still consult
    // it while the screen is up. The save comes last and takes in all three changes.
    profile.CurrentRunStats = {};
    profile.IsFirstPlay = false;
    profile.PreviousRunStats = profile.BestRunStats;
    PlayerProfile::SaveProfile();
}

// The gold pot.

void UIGameOverGoldPot::OnCreate() {
    WatchAdButton->Clicked.Set(this, &UIGameOverGoldPot::CollectGold);
    CheckIfEnoughGoldInPot();
    UpdateGoldText();
}

// The amount lives in the profile and not in the pot, so it outlasts this screen. Without a
// profile it reads as 0 and SetGoldAmount does nothing.
int UIGameOverGoldPot::GoldAmount() const {
    return PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->GoldPotAmount : 0;
}

void UIGameOverGoldPot::SetGoldAmount(int amount) {
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->GoldPotAmount = amount;
}

Vec2 UIGameOverGoldPot::GoldBagPosition() const {
    const Vec3 place = GoldTexture->Self().Position();
    return {place.x, place.y};
}

// Runs on creation and after each increase. The filled picture needs at least 10 gold, and
// OnGoldReached is raised at every check that finds the pot full, so its handlers must bear
// repeated calls.
void UIGameOverGoldPot::CheckIfEnoughGoldInPot() {
    if (GoldAmount() >= 10 && GoldTexture && !HasGoldTexture.empty())
        GoldTexture->Image = HasGoldTexture;
    if (GoldAmount() >= MAX_GOLD_AMOUNT)
        OnGoldReached.Raise();
}

void UIGameOverGoldPot::UpdateGoldText() {
    if (GoldText)
        GoldText->Text = fmt::format("<sprite={}> {}", static_cast<int>(E_SPRITE_INDEX::GOLD), GoldAmount());
}

void UIGameOverGoldPot::IncreaseGoldAmount(int amount) {
    // Gold beyond the cap is lost: a pot 10 short of MAX_GOLD_AMOUNT that receives 25 stops at the
    // cap.
    SetGoldAmount(std::clamp(GoldAmount() + amount, 0, MAX_GOLD_AMOUNT));
    CheckIfEnoughGoldInPot();
    UpdateGoldText();
}

void UIGameOverGoldPot::OnUpdate() {
    // Asked every frame, because an advert may finish loading and gold may land in the pot while
    // the screen is open.
    WatchAdButton->SetAvailable(CanWatchAd && GoldAmount() > 0 && BrinkoAdManager::Instance &&
                                BrinkoAdManager::Instance->GetIsRewardAdLoaded());
}

void UIGameOverGoldPot::CollectGold() {
    if (!CanWatchAd || !BrinkoAdManager::Instance)
        return;
    if (BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->PlayButtonPush(1, true, true);
    // The fill is halted while the advert runs, or its end would restart the game behind it. The
    // callback sets it going again.
    if (FillTween)
        FillTween->SetEnabled(false);
    // One advert at a time, and one payout for it.
    CanWatchAd = false;
    BrinkoAdManager::Instance->StartShowRewardAd({this, [this] {
                                                      WatchAdButton->SetAvailable(false);
                                                      if (FillTween)
                                                          FillTween->SetEnabled(true);
                                                      if (!PlayerProfile::LoadedProfile)
                                                          return;
                                                      // The order matters from here on: the payout and the
                                                      // effect both read GoldAmount, so the pot is emptied
                                                      // after them. The save follows the emptying, so that
                                                      // the gold given and the empty pot are stored
                                                      // together.
                                                      PlayerProfile::LoadedProfile->PlayerInventory.GiveCurrencySingle(
                                                          E_CURRENCY_TYPE::GOLD, GoldAmount(), E_REWARD_SOURCE_TYPE::AD,
                                                          true);
                                                      SpawnGoldVFX();
                                                      SetGoldAmount(0);
                                                      UpdateGoldText();
                                                      PlayerProfile::SaveProfile();
                                                      WatchAdButton->Self().SetActive(false);
                                                  }});
}

// Takes its amount from the pot as it stands, so it shows nothing of a payout if called after the
// pot is set to 0.
void UIGameOverGoldPot::SpawnGoldVFX() {
    PlaySoundEffect(E_GAME_SFX::CURRENCY_REWARD, 1, true, true);
    if (InGameHUD::Instance)
        InGameHUD::Instance->SpawnCurrencyParticles(Currency{.Gold = GoldAmount()});
}

} // namespace skerrow
