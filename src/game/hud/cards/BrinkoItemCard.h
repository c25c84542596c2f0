#pragma once

#include "game/hud/cards/ItemCard.h"

namespace skerrow {

struct Currency;
class Label;
class UIUpdateItemCardUpgrade;

/// A card of the inventory, the shop's preview and the mission and sell screens.
class BrinkoItemCard : public ItemCard {
    REFLECTED(BrinkoItemCard);

public:
    Ref<SceneObject> QuantityHolder;
    Ref<Label> QuantityText;
    /// The mark of an item in the next ship's loadout.
    Ref<SceneObject> EquippedHolder;
    Ref<UIUpdateItemCardUpgrade> UpgradeCounter;
    /// The row of prices.
    Ref<SceneObject> Grid;
    Ref<Label> GoldText;
    Ref<Label> EmeraldText;
    Ref<Label> SapphireText;
    Ref<Label> RubyText;
    Ref<Label> DiamondText;
    bool ShouldShowQty = false;
    E_INVENTORY_TYPE InventoryType = E_INVENTORY_TYPE::PREVIEW;

    void SetupCard(const std::string& itemId, E_INVENTORY_TYPE inventoryType) override;
    void ShowDarkOverlay() override;
    void HideDarkOverlay() override;
    void UpdateQtyText();
    bool IsItemEquipped() const;
    static void SetCostText(Label* text, int amount);
    void RecenterStatusEffect();
    /// After a purchase: the icon rises out of the card in a burst and settles back.
    Routine PlayUnlockEffects();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void ShowPrices(const Currency& prices);
    void SetDraggable(bool draggable);
};

/// A card of the anvil and the dabloon upgrade screen.
class BrinkoCraftingCard : public ItemCard {
    REFLECTED(BrinkoCraftingCard);

public:
    Ref<SceneObject> QuantityHolder;
    Ref<Label> QuantityText;
    Ref<UIUpdateItemCardUpgrade> UpgradeCostUI;

    void SetupCard(const std::string& itemId, E_INVENTORY_TYPE inventoryType) override;
    void ShowDarkOverlay() override;
    void HideDarkOverlay() override;
    bool IsItemNew() const;
    void UpdateQtyText();
    void UpdateUpgradeCostGlow(const std::string& itemId, int currentDabloons);

protected:
    void OnCreate() override;
};

} // namespace skerrow
