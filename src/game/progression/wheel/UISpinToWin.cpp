/*
 * Runs the window around the prize wheel: it builds the segments and pegs from the player profile,
 * keeps buttons and timer up to date, and writes the wheel back on closing. OnCreate wires the
 * buttons and hides the templates, and OnFirstFrame builds the wheel before anything that depends
 * on its rarity is shown. The hinge gets the segments in index order and the striker, and reports
 * to the striker as it turns. An upgraded wheel expires at ExpireDate; the drop to common is made
 * while building or closing, so the segments on screen are not swapped by the timer.
 */
#include "game/progression/wheel/UISpinToWin.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/wheel/BrinkoPrizeWheelHinge.h"
#include "game/progression/wheel/BrinkoPrizeWheelPart.h"
#include "game/progression/wheel/BrinkoPrizeWheelStriker.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

REFLECT_RECORD(UpgradeCostData, FIELDS(Rarity, Cost, SpriteGo));
REFLECT(UISpinToWin, Component,
        FIELDS(WatchAdButton, SpinButton, UpgradeButton, CloseButton, WheelRarityText, UpgradeWheelRarityText,
               UpgradeCostText, TimerText, TimerHolder, UpgradeData, WheelSprite, WheelRaritySprites, NamePlateSprite,
               NamePlateRaritySprites, WheelPartHolder, WheelPartToSpawn, PegHolder, PegToSpawn, WheelHinge, SpinSpeed,
               TimeBetweenNewPrize, MotorDelayRange, TimeToEndDragRange, EndDrag, MaxSpeed, ResetToCenterSpeed,
               SelectedPrizeBG, SelectedPrizePart, LookTransform, UpgradeSound, UpgradeParticle, WinParticle),
        OPERATIONS(GetSpin, StartSpin, UpgradeWheelRarity, HideWindow));

namespace {

constexpr float FastForwardSeconds = 5;

// Has to agree with the hinge's Segments, or the segment drawn at the top is not the one the hinge
// reports.
float SegmentDegrees() {
    return 360.0f / static_cast<float>(BrinkoStatics::NUM_WHEEL_PRIZES);
}

void PlayMusic(E_GAME_MUSIC music, E_MIXER_TYPE mixer) {
    if (!BrinkoAudioManager::BGMManager)
        return;
    BrinkoAudioManager::BGMManager->SetAudioMixerGroup(mixer);
    BrinkoAudioManager::BGMManager->PlayBGM(music, 1, false, true);
}

std::string WheelName(E_ITEM_RARITY rarity) {
    return Capitalised(ToLower(EnumName(rarity))) + " Wheel";
}

// A game manager exists only in play, which decides the music and the screen that follow this
// window.
bool InSeaScene() {
    return GameManager::Instance() != nullptr;
}

} // namespace

void UISpinToWin::OpenWindow() {
    // If the template cannot be loaded, nothing opens.
    if (const auto* original = Resources::Load<UISpinToWin>(TemplatePath))
        SpawnCopy(original->Self());
}

TimeSpan UISpinToWin::Timer() const {
    return ExpireDate - Clock::Now();
}

std::string UISpinToWin::TimerFormatted() const {
    // An expired timer reads 00:00:00 instead of going negative. Hours do not wrap: 3725.9 seconds
    // give 01:02:05, and 100 hours give 100:00:00.
    const double seconds = std::max(0.0, Timer().TotalSeconds());
    const auto whole = static_cast<long long>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

bool UISpinToWin::ShouldDowngradeWheel() const {
    // A common wheel has nothing to lose, so its date does not matter; this lets a downgrade set
    // the earliest date without triggering another.
    return Clock::Now() >= ExpireDate && WheelRarity != E_ITEM_RARITY::COMMON;
}

void UISpinToWin::OnCreate() {
    if (WatchAdButton)
        WatchAdButton->Clicked.Set(this, &UISpinToWin::GetSpin);
    if (SpinButton)
        SpinButton->Clicked.Set(this, &UISpinToWin::StartSpin);
    if (UpgradeButton)
        UpgradeButton->Clicked.Set(this, &UISpinToWin::UpgradeWheelRarity);
    if (CloseButton)
        CloseButton->Clicked.Set(this, &UISpinToWin::HideWindow);
    // Keeps a striker assigned beforehand; the search includes inactive children.
    if (!Striker)
        Striker = Self().GetInChildren<BrinkoPrizeWheelStriker>(Inactive::Include);
    SetActiveIfPresent(SelectedPrizePart, false);
    SetActiveIfPresent(SelectedPrizeBG, false);
    // The segment and peg templates stay in the scene, hidden, and each copy is switched on after
    // it is made.
    SetActiveIfPresent(WheelPartToSpawn, false);
    SetActiveIfPresent(PegToSpawn, false);
    // A new generator has its full pool again, so prizes drawn earlier can return.
    PrizeGenerator = {};
}

void UISpinToWin::OnEnable() {
    PlayMusic(E_GAME_MUSIC::SPIN_TO_WIN, E_MIXER_TYPE::DEFAULT);
    BrinkoAnalyticsManager::ScreenVisit("SpinToWin");
}

void UISpinToWin::OnDisable() {
    // Input blocking is global: left on when the window goes away, it would leave the rest of the
    // UI deaf.
    BlockInput(false);
    if (InSeaScene())
        PlayMusic(E_GAME_MUSIC::INVENTORY, E_MIXER_TYPE::DEFAULT);
    else
        PlayMusic(E_GAME_MUSIC::THEME, E_MIXER_TYPE::PROFILE);
}

void UISpinToWin::OnFirstFrame() {
    // Comes first because it sets WheelRarity, which the timer below depends on.
    BuildWheelFromProfile();
    SetActiveIfPresent(TimerHolder, WheelRarity != E_ITEM_RARITY::COMMON);
    ShowRaritySprites();
    ShowUpgradeCost();
    // Without a loaded profile the spin button is shown.
    if (const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get(); profile && profile->GetNumFreeSpins() < 1)
        ShowWatchAdButton();
    else
        ShowSpinButton();
}

void UISpinToWin::ClearWheel() {
    if (WheelPartHolder)
        for (SceneObject* child : WheelPartHolder->Children())
            if (!WheelPartToSpawn || child != &WheelPartToSpawn->Self())
                Destroy(*child);
    if (PegHolder)
        for (SceneObject* child : PegHolder->Children())
            if (child != PegToSpawn.Get())
                Destroy(*child);
    WheelParts.clear();
}

Ref<BrinkoPrizeWheelPart> UISpinToWin::AddSegment(int index) {
    if (!WheelPartToSpawn || !WheelPartHolder)
        return nullptr;
    SceneObject& segment = SpawnCopy(WheelPartToSpawn->Self(), WheelPartHolder.Get());
    segment.SetLocalPosition(Vec3(0));
    // The half step puts the segment's middle between two pegs: with eight segments, segment 0
    // hangs at -22.5 degrees and is centred at the top once the hinge has turned 22.5.
    segment.SetLocalEuler(Vec3(0, 0, -SegmentDegrees() * (static_cast<float>(index) + 0.5f)));
    segment.SetActive(true);
    return segment.Get<BrinkoPrizeWheelPart>();
}

void UISpinToWin::AddPeg(int index) {
    if (!PegToSpawn || !PegHolder)
        return;
    SceneObject& peg = SpawnCopy(*PegToSpawn, PegHolder.Get());
    // On the border where segment index begins, with no half step, matching the multiples at which
    // the hinge counts a peg.
    peg.SetLocalEuler(Vec3(0, 0, -SegmentDegrees() * static_cast<float>(index)));
    peg.SetActive(true);
}

// Takes the segments in child order, which is the order AddSegment made them, so that
// WheelParts[i] is the segment the hinge calls i.
void UISpinToWin::RefreshWheelParts() {
    WheelParts.clear();
    if (WheelPartHolder)
        for (SceneObject* child : WheelPartHolder->Children())
            if (!child->IsDestroyed() && (!WheelPartToSpawn || child != &WheelPartToSpawn->Self()))
                if (auto* part = child->Get<BrinkoPrizeWheelPart>())
                    WheelParts.push_back(part);
    if (WheelHinge) {
        WheelHinge->Parts = WheelParts;
        WheelHinge->Striker = Striker;
        // Needs Parts and Striker set first; it gives the striker a segment before the wheel has
        // passed any peg.
        WheelHinge->UpdateStriker();
    }
}

void UISpinToWin::BuildWheelFromProfile() {
    IsWheelBuilding = true;
    ClearWheel();
    if (PlayerProfile* profile = PlayerProfile::LoadedProfile.Get()) {
        ExpireDate = profile->GetSpinToWinUpgradeExpireDate();
        WheelRarity = profile->GetSavedWheelRarity();
        // Checked before the prizes are read below, so an expired wheel is built from the new
        // common prizes.
        if (ShouldDowngradeWheel())
            DowngradeWheelRarity();
    }
    const PlayerProfile* saved = PlayerProfile::LoadedProfile.Get();
    const std::vector<Held<BrinkoPrize>> prizes =
        saved ? saved->GetSavedWheelPrizes() : std::vector<Held<BrinkoPrize>>();
    for (int i = 0; i < BrinkoStatics::NUM_WHEEL_PRIZES; ++i) {
        if (const Ref<BrinkoPrizeWheelPart> segment = AddSegment(i)) {
            // Fewer saved prizes than segments leave the remaining ones without a prize.
            if (i < static_cast<int>(prizes.size()))
                segment->SetNewReward(prizes[i]);
            // SetNewReward hides the amount, so this has to follow it.
            segment->UpdateAmountHolderActive();
        }
        AddPeg(i);
    }
    RefreshWheelParts();
    IsWheelBuilding = false;
}

// Changes the profile and this window's state but not the segments on screen, so it fits just
// before a build or on closing.
void UISpinToWin::DowngradeWheelRarity() {
    WheelRarity = E_ITEM_RARITY::COMMON;
    if (PlayerProfile* profile = PlayerProfile::LoadedProfile.Get()) {
        profile->SetWheelRarity(E_ITEM_RARITY::COMMON);
        profile->IncreaseWheelRarityExpirationDate();
        profile->SetWheelPrizes(
            PrizeGenerator.GenerateRandomPrizes(E_ITEM_RARITY::COMMON, BrinkoStatics::NUM_WHEEL_PRIZES));
    }
    // Already past, so the timer reads zero.
    ExpireDate = DateTime::Earliest();
    SetActiveIfPresent(TimerHolder, false);
}

std::vector<Held<BrinkoPrize>> UISpinToWin::SegmentPrizes() const {
    std::vector<Held<BrinkoPrize>> prizes;
    // A missing part keeps its place as null, so the saved positions match the segments.
    for (const Ref<BrinkoPrizeWheelPart>& part : WheelParts)
        prizes.push_back(part ? part->GetPrize() : nullptr);
    return prizes;
}

void UISpinToWin::StorePrizes() {
    if (PlayerProfile* profile = PlayerProfile::LoadedProfile.Get()) {
        profile->SetWheelPrizes(SegmentPrizes());
        profile->SetWheelRarity(WheelRarity);
    }
}

void UISpinToWin::OnUpdate() {
    // A one-shot switch that leaves five seconds on the timer. The profile gets the date too, so a
    // rebuild reads the same one.
    if (TimerFastForward) {
        TimerFastForward = false;
        ExpireDate = Clock::Now() + TimeSpan::Seconds(FastForwardSeconds);
        if (PlayerProfile* profile = PlayerProfile::LoadedProfile.Get())
            profile->SetSpinToWinUpgradeExpireDate(ExpireDate);
    }
    // While the wheel is being built or spun, the three buttons below are unavailable.
    const bool busy = IsWheelBuilding || IsSpinning;
    if (UpgradeButton)
        UpgradeButton->SetAvailable(!busy && WheelRarity < E_ITEM_RARITY::LEGENDARY);
    if (WatchAdButton)
        WatchAdButton->SetAvailable(!busy && BrinkoAdManager::Instance &&
                                    BrinkoAdManager::Instance->GetIsRewardAdLoaded());
    if (SpinButton) {
        SpinButton->SetAvailable(!busy);
        // The second child is shown and hidden along with the button's availability.
        if (SpinButton->Self().ChildCount() > 1)
            SpinButton->Self().Child(1).SetActive(!busy);
    }
    if (WheelRarityText)
        WheelRarityText->Text = WheelName(WheelRarity);
    if (UpgradeWheelRarityText)
        UpgradeWheelRarityText->Text = WheelName(RarityAbove(WheelRarity));
    // Expiry hides the timer here and leaves the rarity alone; HideWindow and
    // BuildWheelFromProfile handle the downgrade.
    if (TimerHolder && TimerHolder->IsActive() && Clock::Now() >= ExpireDate)
        TimerHolder->SetActive(false);
    else if (TimerText)
        TimerText->Text = TimerFormatted();
}

void UISpinToWin::ShowSpinButton() {
    SetActiveIfPresent(SpinButton, true);
    SetActiveIfPresent(WatchAdButton, false);
}

void UISpinToWin::ShowWatchAdButton() {
    SetActiveIfPresent(SpinButton, false);
    SetActiveIfPresent(WatchAdButton, true);
}

void UISpinToWin::GetSpin() {
    PlayButtonPush();
    // Pressing grants nothing by itself: ShowSpinButton is passed as the callback, and without an
    // ad manager nothing but the click happens.
    if (BrinkoAdManager::Instance)
        BrinkoAdManager::Instance->StartShowRewardAd({this, &UISpinToWin::ShowSpinButton});
}

void UISpinToWin::BlockInput(bool blocked) {
    UiInput::IgnoreAll = blocked;
}

void UISpinToWin::HideWindow() {
    // One or the other: storing after a downgrade would overwrite the new common prizes with the
    // old ones still on the segments.
    if (ShouldDowngradeWheel())
        DowngradeWheelRarity();
    else
        StorePrizes();
    // Comes after both branches, so that the save includes what they wrote to the profile.
    PlayerProfile::SaveProfile();
    PlayButtonPush();
    if (!InSeaScene() && MainMenuController::Instance)
        MainMenuController::Instance->GoToProfile();
    else if (InGameHUD::Instance)
        InGameHUD::Instance->GoToServicesMenu(false);
    Destroy(Self());
}

} // namespace skerrow
