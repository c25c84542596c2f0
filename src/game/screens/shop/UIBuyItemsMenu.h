#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Button;
class Grid;

/// The harbour's item shop: the stock of the harbour the ship lies at, as a row of standard cards and a row of
/// special ones, each cheapest first. A card opens the inventory on it for buying; an advert renews the stock.
class UIBuyItemsMenu : public Component {
    REFLECTED(UIBuyItemsMenu);

public:
    Ref<skerrow::Grid> StandardItemGrid;
    Ref<skerrow::Grid> SpecialItemGrid;
    Ref<Button> RefreshShopButton;
    /// Shown instead of the cards while there is nothing for sale, as away from a harbour.
    Ref<SceneObject> EmptyNoticeGo;
    /// The headings of the two stocks, which have nothing to head while the notice shows.
    Ref<SceneObject> StockHeadingsGo;
    /// The stock in the order shown. Cards are numbered standard first, as the inventory lists them.
    std::vector<std::string> StandardItemNames;
    std::vector<std::string> SpecialItemNames;

    void OpenShop();
    /// Takes the stock that a harbour pushes, and orders it. The rows fill when the shop opens.
    void GenerateShopItems(const std::vector<std::string>& itemNames, const std::vector<std::string>& specialItems);
    void RefreshShopWithAd();
    /// The advert's reward.
    void RefreshShop();
    void UpdateShopItems();
    void CloseMenu();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void UpdateGridWithItems(skerrow::Grid& grid, const std::vector<std::string>& itemNames, bool isStandard);
};

} // namespace skerrow
