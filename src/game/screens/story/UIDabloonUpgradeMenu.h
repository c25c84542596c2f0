#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace skerrow {

class BrinkoCraftingCard;
class Button;
class PlayerProfile;
class UIBrinkoCenterOnChild;
class UIBrinkoDragDropDabloonMenu;

/// A carousel of the player's items that dabloons can upgrade, above the upgrade slot that they are dropped on.
class UIDabloonUpgradeMenu : public Component {
    REFLECTED(UIDabloonUpgradeMenu);

public:
    Ref<Button> BackButton;
    Ref<BrinkoCraftingCard> cardTemplate;
    Ref<UIBrinkoCenterOnChild> CenterOnChild;
    std::vector<Ref<BrinkoCraftingCard>> cards;
    /// In the order of the cards.
    std::vector<Ref<UIBrinkoDragDropDabloonMenu>> cardDragComponents;
    Ref<PlayerProfile> profile;
    /// Runs once, when the menu closes.
    Callback<> OnClosedCallback;

    /// The owned items that a dabloon upgrade starts from or ends in, the commonest first, then by name.
    static std::vector<std::string> UpgradeableItemIds();

    void Setup(Callback<> onClosedCallback);
    /// Deals the cards anew from the inventory, leaving the carousel empty when nothing is upgradeable.
    void UpdateCards();
    void SpawnCards(const std::vector<std::string>& itemIds);
    void TryStashCards();
    void ToggleDraggableCard(const std::string& itemID, bool canDrag);
    void ToggleAllDraggableCards(bool canDrag);
    void CloseMenu();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindCarousel();
    int HeldDabloons() const;

    bool HasFoundCarousel = false;
};

} // namespace skerrow
