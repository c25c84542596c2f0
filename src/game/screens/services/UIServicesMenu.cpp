/*
 * Runs the harbour's services page. Each showing hides the HUD's information, offers the tooltip
 * and an ad, and brings the chest count up to date. The repair buttons are put into their grid on
 * the first frame, from HealthButtonsToSpawn, and the remaining buttons lead on to other menus.
 * The HUD, the profile and the ad manager are each tested before use, so the page also opens where
 * one of them is absent.
 */
#include "game/screens/services/UIServicesMenu.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/tutorial/ToolTipType.h"
#include "game/menus/modals/RewardCounters.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/services/RepairButtons.h"
#include "game/screens/ships/UIBuyHelperMenu.h"
#include "game/screens/shop/UITradeGoodsMenu.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UIServicesMenu, Component,
        FIELDS(HealthButtonGrid, HealthButtonsToSpawn, BuyHelperButton, TradeGoodsButton, ShopButton, ChestCounter),
        OPERATIONS(OpenTradeGoodsMenu, OpenBuyHelperMenu, OpenShopMenu));

void UIServicesMenu::OnCreate() {
    if (BuyHelperButton)
        BuyHelperButton->Clicked.Set(this, &UIServicesMenu::OpenBuyHelperMenu);
    if (TradeGoodsButton)
        TradeGoodsButton->Clicked.Set(this, &UIServicesMenu::OpenTradeGoodsMenu);
    if (ShopButton)
        ShopButton->Clicked.Set(this, &UIServicesMenu::OpenShopMenu);
}

void UIServicesMenu::OnEnable() {
    if (InGameHUD::Instance)
        InGameHUD::Instance->ToggleHudInfoState(false);
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->TryShowToolTip(ToolTipType::SERVICES);
    if (BrinkoAdManager::Instance)
        BrinkoAdManager::Instance->AdOffer();
    if (ChestCounter)
        ChestCounter->UpdateChestCount();
}

void UIServicesMenu::OnFirstFrame() {
    SpawnHealthButtons();
}

// The grid's earlier children are destroyed first, so it ends up with the offers of the list
// alone.
void UIServicesMenu::SpawnHealthButtons() {
    if (!HealthButtonGrid)
        return;
    SceneObject& grid = HealthButtonGrid->Self();
    for (int i = 0; i < grid.ChildCount(); ++i)
        Destroy(grid.Child(i));
    // The list's order becomes the order on the page, and null entries are skipped. Reposition
    // follows the loop so that the layout takes in the new buttons.
    for (const Ref<UIBuyHealthButton>& button : HealthButtonsToSpawn)
        if (button)
            AddWidgetChild(grid, button->Self());
    HealthButtonGrid->Reposition();
}

// With no profile loaded there is no notice.
bool UIServicesMenu::ShouldEnableShopNotification() {
    return PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->GetNumChests() > 0;
}

void UIServicesMenu::OpenTradeGoodsMenu() {
    PlayButtonPush();
    UITradeGoodsMenu::OpenMenu();
}

void UIServicesMenu::OpenBuyHelperMenu() {
    PlayButtonPush();
    UIBuyHelperMenu::OpenMenu();
}

// The HUD does the switching, so without one the button has no effect.
void UIServicesMenu::OpenShopMenu() {
    if (InGameHUD::Instance)
        InGameHUD::Instance->GoToShopMenu();
}

} // namespace skerrow
