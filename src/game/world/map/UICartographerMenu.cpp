/*
 * Runs the menu where a cartographer's look is bought with gold or had for watching an ad.
 * Switching it on pauses the game, hides the sailing HUD and stops the music for a voice clip;
 * switching it off turns these back. A purchase goes through a confirmation window and an ad
 * through the ad manager. Both end in RevealTarget, which closes the menu and tells the callback
 * which look was chosen.
 */
#include "game/world/map/UICartographerMenu.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/missions/MissionAudioLookup.h"
#include "game/screens/UIConfirmationWindow_Cartographer.h"
#include "game/screens/widgets/UITransactionButton.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {
namespace {

constexpr float VoiceVolume = 1.5f;

} // namespace

REFLECT_RECORD(UICartographerMenu::CartographerData,
               FIELDS(IsAdvanced, Name, Icon, PurchaseButton, TransactionButton, CostText, Cost, Description));
REFLECT(UICartographerMenu, Component, FIELDS(BasicData, AdvancedData, WatchAdButton, CloseButton, AudioLookup),
        OPERATIONS(WatchAdStuff, CloseMenu));

void UICartographerMenu::CartographerData::Setup() const {
    if (CostText)
        CostText->Text = std::to_string(Cost.Gold);
    if (TransactionButton)
        TransactionButton->UpdateButton(Cost);
}

void UICartographerMenu::OnCreate() {
    if (BasicData.PurchaseButton)
        BasicData.PurchaseButton->Clicked.Set(this, [this] { TryPurchase(BasicData); });
    if (AdvancedData.PurchaseButton)
        AdvancedData.PurchaseButton->Clicked.Set(this, [this] { TryPurchase(AdvancedData); });
    if (WatchAdButton)
        WatchAdButton->Clicked.Set(this, &UICartographerMenu::WatchAdStuff);
    if (CloseButton)
        CloseButton->Clicked.Set(this, &UICartographerMenu::CloseMenu);
}

void UICartographerMenu::OnEnable() {
    GameManager::TogglePause(true);
    if (InGameHUD* hud = InGameHUD::Instance)
        hud->ToggleSailingHUD(false);
    BrinkoAudioManager::BGMManager->StopBGM();
    if (AudioLookup)
        BrinkoAudioManager::SFXManager->PlaySingleClip(AudioLookup->GetRandomIntroClip(), VoiceVolume, false);
    BrinkoAnalyticsManager::ScreenVisit("CartographerMenu");
    BasicData.Setup();
    AdvancedData.Setup();
}

// Tied to the switching off and not to CloseMenu, so the game resumes whichever way the menu goes
// away.
void UICartographerMenu::OnDisable() {
    GameManager::TogglePause(false);
    if (InGameHUD* hud = InGameHUD::Instance)
        hud->ToggleSailingHUD(true);
    BrinkoAudioManager::BGMManager->PlayLocaleBGM();
}

void UICartographerMenu::OnUpdate() {
    // Asked again at each update, since an ad may finish loading while the menu is open. Without
    // an ad manager the button is unavailable.
    if (WatchAdButton)
        WatchAdButton->SetAvailable(BrinkoAdManager::Instance && BrinkoAdManager::Instance->GetIsRewardAdLoaded());
}

void UICartographerMenu::TryPurchase(const CartographerData& offer) {
    PlayButtonPush();
    const Artwork icon = offer.Icon ? offer.Icon->Image : Artwork();
    // The offers passed in are this menu's own members, so the pointer stays good until the player
    // confirms. A temporary record would be gone by then.
    const CartographerData* chosen = &offer;
    UIConfirmationWindow_Cartographer::OpenWindow(offer.Cost.Gold, icon, offer.Description, offer.Name,
                                                  {this, [this, chosen] { OnPurchased(*chosen); }});
}

void UICartographerMenu::OnPurchased(const CartographerData& offer) {
    RevealTarget(offer.IsAdvanced);
}

void UICartographerMenu::WatchAdStuff() {
    PlayButtonPush();
    // An ad earns the basic look, hence the false.
    if (BrinkoAdManager::Instance)
        BrinkoAdManager::Instance->StartShowRewardAd({this, [this] { RevealTarget(false); }});
}

void UICartographerMenu::RevealTarget(bool isAdvanced) {
    // Closed before the callback runs, so that a callback which opens the menu again does not have
    // it closed straight after.
    CloseMenu();
    // The member is emptied before the call, so a callback runs at most once, and a new one that
    // it sets while running is kept.
    const Callback<bool> reveal = std::exchange(OnRevealCallback, {});
    if (reveal)
        reveal(isAdvanced);
}

void UICartographerMenu::CloseMenu() {
    PlayButtonPush();
    Self().SetActive(false);
}

} // namespace skerrow
