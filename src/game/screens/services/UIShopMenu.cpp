/*
 * Runs the shop hub and the store page. The hub serves two settings, told apart by whether a
 * MainMenuController exists: under the main menu closing it leads to the profile, and in play the
 * HUD leads back to the services. The store page ties its gold banner to a loaded reward ad.
 */
#include "game/screens/services/UIShopMenu.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/menus/modals/RewardCounters.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/screens/UIBuyPerksMenu.h"
#include "game/screens/shop/UITradeGoodsMenu.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UIShopMenu, Component, FIELDS(BuyPerksButton, BackButton, ButtonGrid, HeaderGo, ChestCounter),
        OPERATIONS(OpenPerksMenu, CloseMenu));
REFLECT(UIStoreMenu, Component, FIELDS(GoldBannerGo, GoldTexGo), OPERATIONS(OpenGoodsMenu));

// The hub.

void UIShopMenu::OnCreate() {
    if (BuyPerksButton)
        BuyPerksButton->Clicked.Set(this, &UIShopMenu::OpenPerksMenu);
    if (BackButton)
        BackButton->Clicked.Set(this, &UIShopMenu::CloseMenu);
}

void UIShopMenu::OnEnable() {
    // These parts are only ever hidden here, so under the main menu they keep the state they
    // already had.
    if (!MainMenuController::Instance) {
        if (BackButton)
            BackButton->Self().SetActive(false);
        if (HeaderGo)
            HeaderGo->SetActive(false);
    }
    if (ChestCounter)
        ChestCounter->UpdateChestCount();
    if (ButtonGrid) {
        // The cell width must be set before Reposition, which lays the buttons out.
        ButtonGrid->CellWidth = ButtonCellWidth;
        ButtonGrid->SetEnabled(true);
        ButtonGrid->Reposition();
    }
}

void UIShopMenu::OpenPerksMenu() {
    PlayButtonPush();
    UIBuyPerksMenu::OpenMenu();
}

void UIShopMenu::CloseMenu() {
    // The main menu wins if both exist, and with neither the call does nothing. In play OnEnable
    // hides the back button, so the second branch serves other callers of CloseMenu.
    if (MainMenuController::Instance) {
        MainMenuController::Instance->GoToProfile();
    } else if (InGameHUD::Instance) {
        PlayButtonPush();
        InGameHUD::Instance->GoToServicesMenu(false);
    }
}

// The store page.

void UIStoreMenu::OnEnable() {
    BrinkoAnalyticsManager::ScreenVisit("BootyMenu");
}

void UIStoreMenu::OnUpdate() {
    // Asked anew at each update, as an ad can finish loading or be used up while the page is open.
    // No ad manager counts as no ad.
    const bool adReady = BrinkoAdManager::Instance && BrinkoAdManager::Instance->GetIsRewardAdLoaded();
    if (GoldBannerGo)
        GoldBannerGo->SetActive(adReady);
    if (GoldTexGo)
        GoldTexGo->SetActive(adReady);
}

void UIStoreMenu::OpenGoodsMenu() {
    UITradeGoodsMenu::OpenMenu();
}

} // namespace skerrow
