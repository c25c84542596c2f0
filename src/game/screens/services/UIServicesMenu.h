#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Button;
class Grid;
class UIBuyHealthButton;
class UIChestCounter;

/// The harbour's page of services: the repair offers, and the ways to the helpers, the goods trade and the shops.
class UIServicesMenu : public Component {
    REFLECTED(UIServicesMenu);

public:
    /// Whether the shop's button should carry a notice: there are chests to open.
    static bool ShouldEnableShopNotification();

    void SpawnHealthButtons();
    void OpenTradeGoodsMenu();
    void OpenBuyHelperMenu();
    void OpenShopMenu();

    Ref<Grid> HealthButtonGrid;
    std::vector<Ref<UIBuyHealthButton>> HealthButtonsToSpawn;
    Ref<Button> BuyHelperButton, TradeGoodsButton, ShopButton;
    Ref<UIChestCounter> ChestCounter;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
};

} // namespace skerrow
