#pragma once

#include "engine/scene/Component.h"
#include "game/items/ItemEnums.h"

namespace skerrow {

class Button;
class ShipItem;
class Toggle;

/// The inventory's panel of sorting and filtering: by name, by price, by rarity, and the player's own items or the
/// whole catalogue. Confirming reopens the inventory in the chosen order.
class UISortCardsWindow : public Component {
    REFLECTED(UISortCardsWindow);

public:
    Ref<SceneObject> SortPanel;
    Ref<Button> OpenSortMenuButton;
    Ref<Button> SortButtonConfirm;
    Ref<Button> SortButtonCancel;
    /// A to Z, and Z to A.
    Ref<Toggle> NameLowToggle;
    Ref<Toggle> NameHighToggle;
    /// Cheapest first, and dearest first.
    Ref<Toggle> PriceLowToggle;
    Ref<Toggle> PriceHighToggle;
    Ref<Toggle> CommonToggle;
    Ref<Toggle> UncommonToggle;
    Ref<Toggle> RareToggle;
    Ref<Toggle> LegendaryToggle;
    /// The player's own items, or the whole catalogue.
    Ref<Toggle> OwnedToggle;
    Ref<Toggle> NotOwnedToggle;
    bool SortNameAscending = true;
    bool SortPriceAscending = true;
    bool SortOwnedAscending = true;
    E_ITEM_RARITY Rarity = E_ITEM_RARITY::COMMON;

    /// Filters and orders the items with the toggles as they are, and closes the panel.
    std::vector<Ref<ShipItem>> SortCards(const std::vector<Ref<ShipItem>>& items);
    void ToggleSortButton(bool isVisible);
    void ShowSortingOptions();
    void OpenInventoryMenu();
    bool AnyRaritySelected() const;
    /// COMMON alone when none is chosen.
    std::vector<E_ITEM_RARITY> GetSelectedRarities() const;
    void SetSortNameAscending(bool ascending);
    void SetSortPriceAscending(bool ascending);
    void SetSortOwnedAscending(bool ascending);
    void SetRarity(E_ITEM_RARITY rarity);
    /// Only while a toggle is telling of its change.
    void PlayButtonPushSFX() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowOwnedItems();
    void CancelSorting();
    void ShowCards(bool shown) const;
    /// A key runs from high to low exactly while its high toggle is on.
    void TakeDirectionsFromToggles();
};

} // namespace skerrow
