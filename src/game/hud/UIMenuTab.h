#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace skerrow {

class Button;
class Grid;
class Label;
class Sprite;
class UIBuyItemsMenu;
class UIInventory;
class UIServicesMenu;
class UIShipMenu;
class UIShopMenu;
enum class E_INVENTORY_TYPE : int;
enum class ButtonState : int;

/// The harbour's frame: a bar of four tabs over the pages of ships, items for sale, the player's own items and the
/// harbour's services. While it shows, the game is paused and the sea is not drawn; closing it fades it out, resumes
/// the game and its music and saves the profile. The pages are made once, by SetupMenus, and only shown and hidden.
class UIMenuTab : public Component {
    REFLECTED(UIMenuTab);

public:
    /// Where the tab bar stands while every tab shows; a mission's inventory moves it to 0.
    static constexpr float TabBarX = 126;

    Ref<SceneObject> MenuHolder;
    Ref<skerrow::Grid> Grid;
    // Set in content to the pages' templates; after SetupMenus, the pages made from them.
    Ref<UIShipMenu> ShipMenu;
    Ref<UIBuyItemsMenu> BuyItemsMenu;
    Ref<UIInventory> InventoryMenu;
    Ref<UIServicesMenu> ServicesMenu;
    Ref<UIShopMenu> ShopMenu;
    Ref<Button> ShipMenuButton;
    /// The tab of the item shop.
    Ref<Button> ShopMenuButton;
    Ref<Button> InventoryMenuButton;
    Ref<Button> ServicesButton;
    Ref<Button> BackButton;
    Ref<Button> CloseButton;
    /// How many items the player has not looked at yet.
    Ref<Sprite> NewItemCountSprite;
    Ref<Label> NewItemCountText;
    /// Runs once, at the next Close.
    Callback<> OnCloseCallBack;

    void SetupMenus();
    void OpenShipMenu();
    void OpenBuyItemsMenu();
    void OpenPlayerInventoryMenu();
    void OpenServicesMenu(bool saveMusic);
    void OpenShopMenu();
    /// The inventory for a mission, with only these items and no other tab.
    void LoadInventoryWithItems(const std::vector<std::string>& items);
    /// The same, as a step of the HUD's queue of screens, which goes on when the menu closes.
    void LoadInventoryWithItemsQueued(const std::vector<std::string>& items);
    /// The inventory over the item shop's stock, whose cards are numbered standard first.
    void LoadShopInventoryMenu(int index, E_INVENTORY_TYPE inventoryType, bool buyItemBG);
    void ToggleBackButtonVisibility(bool showBackButton, bool showCloseButton);
    /// The tab bar, the back button and the close button together.
    void ToggleTabButtons(bool state);
    void SetBackButtonOnClick(Callback<> onClick);
    void Close();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Page>
    Ref<Page> SetupMenu(const Ref<Page>& prefab);
    void SetPanelAnchors(SceneObject& page) const;
    void DisplayNumNewItems(const std::string& itemID);
    static void SetButtonSelected(Button* button, ButtonState state);
    /// The chosen tab is disabled and the rest can be clicked.
    void SelectTab(const Button* chosen);
    void ShowTabMenu();
    void HidePages();
    void SetTabBarX(float x);
    void TryClose();
    void TryShowMessageForMissionItem();
};

} // namespace skerrow
