/*
 * Runs the shared course of a repair offer: fill the window, take one answer, heal, close. Fill
 * stores the offer and writes the bill; a confirm then pays in gold, while the ad path waits for
 * the reward callback and charges nothing. Both start GiveHealthRoutine, which the derived windows
 * supply, raise the confirm result and close through CloseAfterRepair. HasAnswered is shared by
 * confirm, cancel and ad, and UiInput::IgnoreAll stays set from an accepted repair until OnDestroy
 * lifts it.
 */
#include "game/screens/UIConfirmationWindow_Health.h"

#include "engine/animation/ClipMachine.h"
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Menus.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/HealthWindowSettings.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

/// The balance that a repair would leave, when the purse cannot pay it.
constexpr Color ShortPurseTint{1, 0.54f, 0.44f, 1};

} // namespace

REFLECT(UIConfirmationWindow_Health, Component,
        FIELDS(HealthNameText, PlayerNameText, PlayerGoldText, HealthCostText, TotalText, CostHeaderText, GearIcon,
               HealIcon, Btn_Cancel, Btn_Confirm, Btn_WatchAd, AdAnimator),
        OPERATIONS(ConfirmChoice, CancelChoice, WatchAd, ShowWindow, HideWindow, PlayRepairSFX, PlayPurchaseSFX));

std::vector<Ref<IBrinkoAI>> UIConfirmationWindow_Health::DamagedFriendlyShips() {
    std::vector<Ref<IBrinkoAI>> damaged;
    if (!GameManager::AI_MANAGER)
        return damaged;
    // A health delta of 1 counts as full health, so 0.99 is damaged; empty entries are skipped.
    for (const Ref<IBrinkoAI>& unit : GameManager::AI_MANAGER->FriendlyAIs())
        if (unit && unit->GetHealthDelta() < 1)
            damaged.push_back(unit);
    return damaged;
}

bool UIConfirmationWindow_Health::IsPlayerDamaged() {
    const Ref<Ship> player = GameManager::GetPlayer();
    return player && player->GetHealthDelta() < 1;
}

void UIConfirmationWindow_Health::Fill(HealthWindowSettings& settings) {
    PopulateTextValues(settings);
    BrinkoStatics::EnableMenuNavigation(&Self());
}

void UIConfirmationWindow_Health::OnCreate() {
    if (!AdAnimator)
        AdAnimator = Self().Get<ClipMachine>();
    Btn_Confirm->Clicked.Set(this, &UIConfirmationWindow_Health::ConfirmChoice);
    Btn_Cancel->Clicked.Set(this, &UIConfirmationWindow_Health::CancelChoice);
    if (Btn_WatchAd)
        Btn_WatchAd->Clicked.Set(this, &UIConfirmationWindow_Health::WatchAd);
}

void UIConfirmationWindow_Health::OnEnable() {
    if (BrinkoAdManager::Instance)
        BrinkoAdManager::Instance->AdOffer();
}

void UIConfirmationWindow_Health::OnUpdate() {
    // Asked at each update because an ad may finish loading while the window is open; after an
    // answer the button is left as it is.
    if (Btn_WatchAd && !HasAnswered)
        Btn_WatchAd->SetAvailable(BrinkoAdManager::Instance && BrinkoAdManager::Instance->GetIsRewardAdLoaded());
}

void UIConfirmationWindow_Health::OnDestroy() {
    // ConfirmChoice and the ad reward switch input off for the closing animation; this switches it
    // on again however the window goes.
    UiInput::IgnoreAll = false;
}

Ref<PlayerProfile> UIConfirmationWindow_Health::CurrentProfile() const {
    return PlayerProfile::LoadedProfile.Get();
}

Inventory* UIConfirmationWindow_Health::PlayerInventory() const {
    return PlayerProfile::LoadedInventory();
}

Currency UIConfirmationWindow_Health::GetCost() const {
    return Currency{.Gold = HealthConfig ? HealthConfig->GetCost() : 0};
}

void UIConfirmationWindow_Health::PopulateTextValues(HealthWindowSettings& settings) {
    // Stored first because the base GetCost reads the price from it, and gives 0 without an offer.
    HealthConfig = &settings;
    HealthNameText->Text = settings.Name();
    if (GearIcon)
        GearIcon->Tint = settings.GearColor();
    if (HealIcon)
        HealIcon->Image = settings.IconName();
    if (const Ref<PlayerProfile> profile = CurrentProfile())
        PlayerNameText->Text = profile->PlayerName;

    // With 150 gold and a price of 200 the cost reads "- 200", the total reads -50 in the tint,
    // and the confirm button is unavailable.
    const int price = GetCost().Gold;
    const int gold = PlayerInventory() ? PlayerInventory()->PlayerCurrency.Gold : 0;
    Btn_Confirm->SetAvailable(PlayerInventory() && PlayerInventory()->HasEnoughCurrencyToPurchase(GetCost()));
    PlayerGoldText->Text = std::to_string(gold);
    HealthCostText->Text = fmt::format("- {}", price);
    TotalText->Text = std::to_string(gold - price);
    TotalText->Tint = gold - price < 0 ? ShortPurseTint : Color::White;
    CostHeaderText->Text = std::to_string(price);
}

void UIConfirmationWindow_Health::ConfirmChoice() {
    if (HasAnswered)
        return;
    // A gamepad can press a button that only looks unavailable, so the purse is asked again.
    Inventory* inventory = PlayerInventory();
    // A refusal leaves HasAnswered false, so the player can still cancel or watch the ad.
    if (inventory && !inventory->HasEnoughCurrencyToPurchase(GetCost())) {
        PlaySoundEffect(E_GAME_SFX::NOT_ENOUGH_MONEY, 1, false, true);
        return;
    }
    HasAnswered = true;
    UiInput::IgnoreAll = true;
    PlayButtonPush();
    OnHealthRewarded();
    if (BrinkoAudioManager::SFXManager && HealthConfig)
        PlayDedicatedSound(HealthConfig->OnPurchaseSFX());
    // Cleared after raising, so that no listener is called twice.
    OnWindowConfirmResult.Raise();
    OnWindowConfirmResult.Clear();
    ModalWindows::ReturnNavigation();
    StartRoutine(CloseAfterRepair());
}

void UIConfirmationWindow_Health::OnHealthRewarded() {
    Inventory* inventory = PlayerInventory();
    if (!inventory) {
        Log::Warning("Health Window OnHealthRewarded: Player Profile is NULL!");
        return;
    }
    // The price is taken before the healing starts, because the harbour's GetCost counts the
    // damaged ships and would fall as they are mended.
    inventory->TakeCurreny(GetCost());
    StartHealing();
}

void UIConfirmationWindow_Health::WatchAd() {
    if (HasAnswered)
        return;
    PlayButtonPush();
    // HasAnswered stays false while the ad runs, so an ad that ends without a reward leaves the
    // offer open.
    if (BrinkoAdManager::Instance)
        BrinkoAdManager::Instance->StartShowRewardAd(
            {this, &UIConfirmationWindow_Health::OnHealthRewardedFromAdCallback});
}

void UIConfirmationWindow_Health::OnHealthRewardedFromAdCallback() {
    // If another answer came first or the window is destroyed, the reward is dropped.
    if (std::exchange(HasAnswered, true) || IsDestroyed())
        return;
    UiInput::IgnoreAll = true;
    StartHealing();
    OnWindowConfirmResult.Raise();
    OnWindowConfirmResult.Clear();
    StartRoutine(CloseAfterRepair());
}

void UIConfirmationWindow_Health::StartHealing() {
    if (const Ref<GameManager> manager = GameManager::Instance())
        manager->StartRoutine(GiveHealthRoutine());
}

Routine UIConfirmationWindow_Health::CloseAfterRepair() {
    if (AdAnimator && HealthConfig && HealthConfig->RepairType() != E_REPAIR_TYPE::NONE) {
        // The trigger is the repair type's name in lower case, so FULL fires "full". The wait for
        // the end of the frame lets the animator enter that state before its length is read.
        AdAnimator->SetTrigger(ToLower(EnumName(HealthConfig->RepairType())));
        co_await EndOfFrame();
        co_await Seconds(AdAnimator->StateLength());
    }
    HideWindow();
}

void UIConfirmationWindow_Health::CancelChoice() {
    if (std::exchange(HasAnswered, true))
        return;
    PlayButtonPush();
    OnWindowCancelResult.Raise();
    OnWindowCancelResult.Clear();
    HideWindow();
}

void UIConfirmationWindow_Health::ShowWindow() {
    Self().SetActive(true);
}

void UIConfirmationWindow_Health::HideWindow() {
    // Raised after a repair as well as after a cancel, and before the object is destroyed.
    OnHideWindow.Raise();
    OnHideWindow.Clear();
    ModalWindows::ReturnNavigation();
    Destroy(Self());
}

void UIConfirmationWindow_Health::PlayRepairSFX() {
    if (BrinkoAudioManager::SFXManager && HealthConfig)
        PlayDedicatedSound(HealthConfig->OnRepairSFX());
}

} // namespace skerrow
