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
#include "game/core/GameManager.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/UIConfirmationWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/wheel/BrinkoPrizeWheelHinge.h"
#include "game/progression/wheel/BrinkoPrizeWheelPart.h"
#include "game/progression/wheel/BrinkoPrizeWheelStriker.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

#include <cmath>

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

constexpr float RefillDelay = 0.5f;
constexpr float FastForwardSeconds = 5;

float SegmentDegrees() {
    return 360.0f / static_cast<float>(BrinkoStatics::NUM_WHEEL_PRIZES);
}

void PlayMusic(E_GAME_MUSIC music, E_MIXER_TYPE mixer) {
    if (!BrinkoAudioManager::BGMManager)
        return;
    BrinkoAudioManager::BGMManager->SetAudioMixerGroup(mixer);
    BrinkoAudioManager::BGMManager->PlayBGM(music, 1, false, true);
}

E_ITEM_RARITY Next(E_ITEM_RARITY rarity) {
    return static_cast<E_ITEM_RARITY>(std::min(ToInt(rarity) + 1, ToInt(E_ITEM_RARITY::LEGENDARY)));
}

std::string WheelName(E_ITEM_RARITY rarity) {
    return Capitalised(ToLower(EnumName(rarity))) + " Wheel";
}

const std::string* AtRarity(const std::vector<std::string>& sprites, E_ITEM_RARITY rarity) {
    if (sprites.empty())
        return nullptr;
    return &sprites[std::clamp<size_t>(static_cast<size_t>(std::max(ToInt(rarity), 0)), 0, sprites.size() - 1)];
}

bool InSeaScene() {
    return GameManager::Instance() != nullptr;
}

PlayerProfile* Profile() {
    return PlayerProfile::LoadedProfile.Get();
}

} // namespace

void UISpinToWin::OpenWindow() {
    if (const auto* original = Resources::Load<UISpinToWin>(TemplatePath))
        SpawnCopy(original->Self());
}

TimeSpan UISpinToWin::Timer() const {
    return ExpireDate - Clock::Now();
}

std::string UISpinToWin::TimerFormatted() const {
    const double seconds = std::max(0.0, Timer().TotalSeconds());
    const auto whole = static_cast<long long>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

bool UISpinToWin::ShouldDowngradeWheel() const {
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
    if (!Striker)
        Striker = Self().GetInChildren<BrinkoPrizeWheelStriker>(Inactive::Include);
    SetActiveIfPresent(SelectedPrizePart, false);
    SetActiveIfPresent(SelectedPrizeBG, false);
    SetActiveIfPresent(WheelPartToSpawn, false);
    SetActiveIfPresent(PegToSpawn, false);
    PrizeGenerator = {};
}

void UISpinToWin::OnEnable() {
    PlayMusic(E_GAME_MUSIC::SPIN_TO_WIN, E_MIXER_TYPE::DEFAULT);
    BrinkoAnalyticsManager::ScreenVisit("SpinToWin");
}

void UISpinToWin::OnDisable() {
    BlockInput(false);
    if (InSeaScene())
        PlayMusic(E_GAME_MUSIC::INVENTORY, E_MIXER_TYPE::DEFAULT);
    else
        PlayMusic(E_GAME_MUSIC::THEME, E_MIXER_TYPE::PROFILE);
}

void UISpinToWin::OnFirstFrame() {
    BuildWheelFromProfile();
    SetActiveIfPresent(TimerHolder, WheelRarity != E_ITEM_RARITY::COMMON);
    ShowRaritySprites();
    ShowUpgradeCost();
    if (Profile() && Profile()->GetNumFreeSpins() < 1)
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
    segment.SetLocalEuler(Vec3(0, 0, -SegmentDegrees() * (static_cast<float>(index) + 0.5f)));
    segment.SetActive(true);
    return segment.Get<BrinkoPrizeWheelPart>();
}

void UISpinToWin::AddPeg(int index) {
    if (!PegToSpawn || !PegHolder)
        return;
    SceneObject& peg = SpawnCopy(*PegToSpawn, PegHolder.Get());
    peg.SetLocalEuler(Vec3(0, 0, -SegmentDegrees() * static_cast<float>(index)));
    peg.SetActive(true);
}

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
        WheelHinge->UpdateStriker();
    }
}

void UISpinToWin::BuildWheelFromProfile() {
    IsWheelBuilding = true;
    ClearWheel();
    if (PlayerProfile* profile = Profile()) {
        ExpireDate = profile->GetSpinToWinUpgradeExpireDate();
        WheelRarity = profile->GetSavedWheelRarity();
        if (ShouldDowngradeWheel())
            DowngradeWheelRarity();
    }
    const std::vector<Held<BrinkoPrize>> prizes =
        Profile() ? Profile()->GetSavedWheelPrizes() : std::vector<Held<BrinkoPrize>>();
    for (int i = 0; i < BrinkoStatics::NUM_WHEEL_PRIZES; ++i) {
        if (const Ref<BrinkoPrizeWheelPart> segment = AddSegment(i)) {
            if (i < static_cast<int>(prizes.size()))
                segment->SetNewReward(prizes[i]);
            segment->UpdateAmountHolderActive();
        }
        AddPeg(i);
    }
    RefreshWheelParts();
    IsWheelBuilding = false;
}

void UISpinToWin::DowngradeWheelRarity() {
    WheelRarity = E_ITEM_RARITY::COMMON;
    if (PlayerProfile* profile = Profile()) {
        profile->SetWheelRarity(E_ITEM_RARITY::COMMON);
        profile->IncreaseWheelRarityExpirationDate();
        profile->SetWheelPrizes(
            PrizeGenerator.GenerateRandomPrizes(E_ITEM_RARITY::COMMON, BrinkoStatics::NUM_WHEEL_PRIZES));
    }
    ExpireDate = DateTime::Earliest();
    SetActiveIfPresent(TimerHolder, false);
}

std::vector<Held<BrinkoPrize>> UISpinToWin::SegmentPrizes() const {
    std::vector<Held<BrinkoPrize>> prizes;
    for (const Ref<BrinkoPrizeWheelPart>& part : WheelParts)
        prizes.push_back(part ? part->GetPrize() : nullptr);
    return prizes;
}

void UISpinToWin::StorePrizes() {
    if (PlayerProfile* profile = Profile()) {
        profile->SetWheelPrizes(SegmentPrizes());
        profile->SetWheelRarity(WheelRarity);
    }
}

void UISpinToWin::OnUpdate() {
    if (TimerFastForward) {
        TimerFastForward = false;
        ExpireDate = Clock::Now() + TimeSpan::Seconds(FastForwardSeconds);
        if (PlayerProfile* profile = Profile())
            profile->SetSpinToWinUpgradeExpireDate(ExpireDate);
    }
    const bool busy = IsWheelBuilding || IsSpinning;
    if (UpgradeButton)
        UpgradeButton->SetAvailable(!busy && WheelRarity < E_ITEM_RARITY::LEGENDARY);
    if (WatchAdButton)
        WatchAdButton->SetAvailable(!busy && BrinkoAdManager::Instance &&
                                    BrinkoAdManager::Instance->GetIsRewardAdLoaded());
    if (SpinButton) {
        SpinButton->SetAvailable(!busy);
        if (SpinButton->Self().ChildCount() > 1)
            SpinButton->Self().Child(1).SetActive(!busy);
    }
    if (WheelRarityText)
        WheelRarityText->Text = WheelName(WheelRarity);
    if (UpgradeWheelRarityText)
        UpgradeWheelRarityText->Text = WheelName(Next(WheelRarity));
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
    if (BrinkoAdManager::Instance)
        BrinkoAdManager::Instance->StartShowRewardAd({this, &UISpinToWin::ShowSpinButton});
}

void UISpinToWin::BlockInput(bool blocked) {
    UiInput::IgnoreAll = blocked;
}

void UISpinToWin::StartSpin() {
    BlockInput(true);
    if (IsSpinning)
        return;
    PlayButtonPush();
    if (PlayerProfile* profile = Profile()) {
        profile->DecrementNumSpins();
        PlayerProfile::SaveProfile();
    }
    IsSpinning = true;
    if (Striker)
        Striker->SetWheelSpinning(true);
    if (WheelHinge) {
        WheelHinge->UseMotor = true;
        WheelHinge->MotorSpeed = SpinSpeed;
    }
    StartRoutine(Spin());
}

Routine UISpinToWin::Spin() {
    if (WheelHinge)
        WheelHinge->AngularDrag = 0;
    co_await Seconds(MotorDelayRange.GetRandom());
    if (WheelHinge)
        WheelHinge->UseMotor = false;
    const float maxTime = TimeToEndDragRange.GetRandom();
    for (float t = 0; WheelHinge && t < maxTime && std::abs(WheelHinge->AngularVelocity) > MaxSpeed;
         t += Time::Delta()) {
        WheelHinge->AngularDrag = std::clamp(t / maxTime, 0.0f, 1.0f) * EndDrag;
        co_await NextFrame();
    }
    if (WheelHinge)
        WheelHinge->AngularDrag = EndDrag;
    IsSpinning = false;
    if (Striker)
        Striker->SetWheelSpinning(false);
    co_await ResetToMiddle();
    co_await GivePrizeFromWheel();
}

Routine UISpinToWin::ResetToMiddle() {
    if (!WheelHinge)
        co_return;
    WheelHinge->AngularVelocity = 0;
    co_await NextPhysicsStep();
    WheelHinge->UpdateStriker();
    const float angle = Striker ? Striker->GetAngle() : 0;
    // Wrapped, never mirrored, so that a turn of -30 stays on the segment that it showed.
    const float start = WheelHinge->Angle() - 360.0f * std::floor(WheelHinge->Angle() / 360.0f);
    const float target = start + angle;
    for (float t = 0; t < ResetToCenterSpeed; t += Time::Delta()) {
        WheelHinge->SetAngle(Lerp(start, target, t / ResetToCenterSpeed));
        co_await NextFrame();
    }
    WheelHinge->SetAngle(target);
    co_await NextPhysicsStep();
    WheelHinge->AngularVelocity = 0;
    co_await NextFrame();
}

Routine UISpinToWin::GivePrizeFromWheel() {
    ShowWatchAdButton();
    RefreshWheelParts();
    const Ref<BrinkoPrizeWheelPart> won = Striker ? Striker->WheelPrize : nullptr;
    if (won) {
        won->GivePrize();
        if (const Held<BrinkoPrize> prize = won->GetPrize()) {
            won->Self().SetActive(false);
            won->Self().SetLocalScale(Vec3(0));
            if (WinParticle) {
                WinParticle->Self().SetActive(true);
                WinParticle->Play();
            }
            SetActiveIfPresent(SelectedPrizeBG, true);
            if (SelectedPrizePart) {
                SelectedPrizePart->Self().SetActive(true);
                SelectedPrizePart->SetNewReward(prize);
                co_await SelectedPrizePart->PlayPrizeEffects(LookTransform);
                SelectedPrizePart->Self().SetActive(false);
            }
            SetActiveIfPresent(SelectedPrizeBG, false);
            co_await NextFrame();
            const std::vector<Held<BrinkoPrize>> prizes = SegmentPrizes();
            if (won) {
                won->Self().SetActive(true);
                const auto lower =
                    static_cast<E_ITEM_RARITY>(std::max(ToInt(prize->Rarity) - 1, ToInt(E_ITEM_RARITY::COMMON)));
                co_await won->PlayGetNewPrizeEffect(PrizeGenerator.GetRandomPrize(prizes, lower));
            }
            prize->PostPrizeGiven();
        }
    }
    RefreshWheelParts();
    // The wheel as it now stands, so that a game closed here neither shows the old prize nor loses a paid upgrade.
    StorePrizes();
    PlayerProfile::SaveProfile();
    BlockInput(false);
}

const UpgradeCostData* UISpinToWin::CostOf(E_ITEM_RARITY rarity) const {
    const auto found = std::ranges::find(UpgradeData, rarity, &UpgradeCostData::Rarity);
    return found == UpgradeData.end() ? nullptr : &*found;
}

void UISpinToWin::ShowUpgradeCost() {
    const UpgradeCostData* cost = CostOf(Next(WheelRarity));
    if (UpgradeCostText)
        UpgradeCostText->Text = std::to_string(cost ? cost->Cost.Gold : 0);
}

void UISpinToWin::ShowRaritySprites() {
    if (WheelSprite)
        if (const std::string* sprite = AtRarity(WheelRaritySprites, WheelRarity))
            WheelSprite->Image = *sprite;
    if (NamePlateSprite)
        if (const std::string* sprite = AtRarity(NamePlateRaritySprites, WheelRarity))
            NamePlateSprite->Image = *sprite;
}

void UISpinToWin::UpgradeWheelRarity() {
    PlayButtonPush();
    const UpgradeCostData* data = CostOf(static_cast<E_ITEM_RARITY>(ToInt(WheelRarity) + 1));
    PendingCost = data ? data->Cost : Currency{};
    if (BrinkoAdManager::Instance)
        BrinkoAdManager::Instance->HideBannerAd();
    const Sprite* icon = data && data->SpriteGo ? data->SpriteGo.Get() : WheelSprite.Get();
    if (!icon)
        return;
    if (const Ref<UIConfirmationWindow> window = UIConfirmationWindow::OpenWindow(
            "Upgrade Wheel\nLasts 24 Hrs", *icon, PendingCost, true, E_DEDICATED_GAME_SFX::MAKE_TRANSACTION)) {
        window->OnWindow.Add(this, &UISpinToWin::OnUpgradeConfirmed);
        window->OnCancel.Add(this, &UISpinToWin::OnUpgradeCancelled);
    }
}

void UISpinToWin::OnUpgradeConfirmed() {
    WheelRarity = Next(WheelRarity);
    PlayerProfile* profile = Profile();
    if (profile) {
        profile->SetWheelRarity(WheelRarity);
        profile->IncreaseWheelRarityExpirationDate();
    }
    StartRoutine(GeneratePrizes(WheelRarity));
    ShowUpgradeCost();
    if (BrinkoAdManager::Instance)
        BrinkoAdManager::Instance->ShowBannerAd();
    SetActiveIfPresent(TimerHolder, true);
    if (profile) {
        ExpireDate = profile->GetSpinToWinUpgradeExpireDate();
        if (TimerText)
            TimerText->Text = TimerFormatted();
        profile->PlayerInventory.TakeCurreny(PendingCost);
    }
}

void UISpinToWin::OnUpgradeCancelled() {
    if (BrinkoAdManager::Instance)
        BrinkoAdManager::Instance->ShowBannerAd();
}

Routine UISpinToWin::GeneratePrizes(E_ITEM_RARITY rarity) {
    BlockInput(true);
    co_await Seconds(RefillDelay);
    ShowRaritySprites();
    IsWheelBuilding = true;
    if (UpgradeSound)
        UpgradeSound->Play();
    if (UpgradeParticle) {
        UpgradeParticle->Self().SetActive(true);
        UpgradeParticle->Play();
    }
    ClearWheel();
    const std::vector<Held<BrinkoPrize>> prizes =
        PrizeGenerator.GenerateRandomPrizes(rarity, BrinkoStatics::NUM_WHEEL_PRIZES);
    for (int i = 0; i < static_cast<int>(prizes.size()); ++i) {
        if (const Ref<BrinkoPrizeWheelPart> segment = AddSegment(i))
            segment->StartRoutine(segment->PlayGetNewPrizeEffect(prizes[i]));
        co_await Seconds(TimeBetweenNewPrize);
        AddPeg(i);
    }
    RefreshWheelParts();
    IsWheelBuilding = false;
    StorePrizes();
    PlayerProfile::SaveProfile();
    BlockInput(false);
}

void UISpinToWin::HideWindow() {
    if (ShouldDowngradeWheel())
        DowngradeWheelRarity();
    else
        StorePrizes();
    PlayerProfile::SaveProfile();
    PlayButtonPush();
    if (!InSeaScene() && MainMenuController::Instance)
        MainMenuController::Instance->GoToProfile();
    else if (InGameHUD::Instance)
        InGameHUD::Instance->GoToServicesMenu(false);
    Destroy(Self());
}

} // namespace skerrow
