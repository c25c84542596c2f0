/*
 * Runs the harbour frame by switching one page on at a time and matching the tabs, music and
 * corner buttons to it. The openers share a pattern: activate the frame, hide the pages, show the
 * wanted one, mark its tab, then choose between back and close. Activating comes first because
 * OnEnable resets the tab bar and the buttons, which would undo choices made earlier. OnDisable
 * restores the HUD controls, hides the pages and saves the profile. Close hands the frame to the
 * HUD for closing and then runs a callback that was left for that moment.
 */
#include "game/hud/UIMenuTab.h"

#include "engine/base/Lists.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/BrinkoLightManager.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/BrinkoMessage.h"
#include "game/hud/InGameHUD.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/UIUnlockLocaleButton.h"
#include "game/screens/inventory/UIInventory.h"
#include "game/screens/services/UIServicesMenu.h"
#include "game/screens/services/UIShopMenu.h"
#include "game/screens/ships/UIShipInspection.h"
#include "game/screens/ships/UIShipMenu.h"
#include "game/screens/shop/UIBuyItemsMenu.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

#include <algorithm>

namespace skerrow {
namespace {

constexpr float MusicTransition = 0.5f;

/// The player's items in the order that the inventory tab shows them: by rarity, then by price.
std::vector<PlayerItem> OwnedItemsInShowingOrder() {
    std::vector<std::pair<PlayerItem, const ShipItem*>> owned;
    // Entries whose ID matches no known item are left out, so the result can be shorter than the
    // inventory.
    for (const PlayerItem& entry : PlayerProfile::LoadedProfile->PlayerInventory.PlayerItems)
        if (const ShipItem* item = ShipItem::GetItemById(entry.ID))
            owned.emplace_back(entry, item);
    // The stable sort keeps items of equal rarity and price in the inventory's order, so their
    // places do not change between two openings.
    std::ranges::stable_sort(owned, [](const auto& a, const auto& b) {
        if (a.second->ItemRarity != b.second->ItemRarity)
            return a.second->ItemRarity < b.second->ItemRarity;
        return a.second->Cost.CompareTo(b.second->Cost) < 0;
    });
    std::vector<PlayerItem> entries;
    for (const auto& [entry, item] : owned)
        entries.push_back(entry);
    return entries;
}

} // namespace

REFLECT(UIMenuTab, Component,
        FIELDS(MenuHolder, Grid, ShipMenu, BuyItemsMenu, InventoryMenu, ServicesMenu, ShopMenu, ShipMenuButton,
               ShopMenuButton, InventoryMenuButton, ServicesButton, BackButton, CloseButton, NewItemCountSprite,
               NewItemCountText),
        OPERATIONS(OpenShipMenu, OpenBuyItemsMenu, OpenPlayerInventoryMenu, OpenShopMenu, Close));

// Each field is read as a template and overwritten with the page made from it, so this has to run
// once, before any page is opened. A second run would take the live pages for templates.
void UIMenuTab::SetupMenus() {
    ShipMenu = SetupMenu(ShipMenu);
    // SetupMenu has just switched the page off, so the search has to include inactive objects to
    // find the inspection view.
    if (ShipMenu)
        if (UIShipInspection* inspection = ShipMenu->Self().GetInChildren<UIShipInspection>(Inactive::Include))
            inspection->TabMenu = this;
    InventoryMenu = SetupMenu(InventoryMenu);
    BuyItemsMenu = SetupMenu(BuyItemsMenu);
    ShopMenu = SetupMenu(ShopMenu);
    ServicesMenu = SetupMenu(ServicesMenu);
    // The HUD gets the panels of the new pages, which exist only from here on.
    if (InGameHUD* hud = InGameHUD::Instance) {
        if (BuyItemsMenu)
            hud->Panel_ShopMenu = BuyItemsMenu->Self().Get<Panel>();
        if (InventoryMenu)
            hud->Panel_ItemMenu = InventoryMenu->Self().Get<Panel>();
    }
}

template <class Page>
Ref<Page> UIMenuTab::SetupMenu(const Ref<Page>& prefab) {
    if (!prefab || !MenuHolder)
        return nullptr;
    const Ref<Page> page = TryAddChild<Page>(*MenuHolder, &prefab->Self());
    if (!page)
        return nullptr;
    page->Self().SetActive(false);
    SetPanelAnchors(page->Self());
    return page;
}

void UIMenuTab::SetPanelAnchors(SceneObject& page) const {
    Panel* panel = page.Get<Panel>();
    if (!panel)
        return;
    // The page hangs under MenuHolder but takes its bounds from the frame's own widget, and is
    // laid out at once rather than on a later pass.
    panel->AnchorTo = Self().Get<Widget>();
    panel->LayOutNow();
}

void UIMenuTab::OnCreate() {
    Inventory::OnItemNewUpdated.Add(this, &UIMenuTab::DisplayNumNewItems);
    // Content may leave out any of the buttons; those that are absent are simply not bound.
    const auto bind = [this](const Ref<Button>& button, void (UIMenuTab::*open)()) {
        if (button)
            button->Clicked.Set(this, open);
    };
    bind(ShipMenuButton, &UIMenuTab::OpenShipMenu);
    bind(ShopMenuButton, &UIMenuTab::OpenBuyItemsMenu);
    bind(InventoryMenuButton, &UIMenuTab::OpenPlayerInventoryMenu);
    bind(CloseButton, &UIMenuTab::TryClose);
    bind(BackButton, &UIMenuTab::OpenBuyItemsMenu);
    if (ServicesButton)
        ServicesButton->Clicked.Set(this, [this] { OpenServicesMenu(false); });
    // No tab is chosen yet, so all of them start out clickable.
    SelectTab(nullptr);
}

void UIMenuTab::OnEnable() {
    // Closing fades the frame out, so its opacity has to be put back before it shows again.
    if (Panel* panel = Self().Get<Panel>())
        panel->Alpha = 1;
    ToggleBackButtonVisibility(false, true);
    GameManager::TogglePause(true);
    // A mission's inventory hides the tabs; this brings them back for the next ordinary opening.
    if (Grid)
        SetChildrenActive(Grid->Self(), true);
    if (InGameHUD* hud = InGameHUD::Instance) {
        hud->ToggleMapButtonState(false);
        hud->ToggleBiomeButtonState();
        hud->ToggleHudInfoState(false);
    }
    if (InGameCamera* camera = InGameCamera::Instance())
        camera->SetShouldRender(false);
    if (InGameHUD* hud = InGameHUD::Instance) {
        hud->ToggleShipTurnButtons(false);
        hud->ToggleContainers(false);
    }
    if (BrinkoMessage* message = BrinkoMessage::Instance())
        message->TurnOffMessage();
    if (Grid)
        Grid->Reposition();
    DisplayNumNewItems("");
    BrinkoAnalyticsManager::ScreenVisit("MenuTabNoAds");
}

// Undoes what opening and using the frame changed. The tab bar also goes back to its usual place,
// which a mission's inventory moves, and the profile is saved before the mission manager's
// listeners hear that the menu has closed.
void UIMenuTab::OnDisable() {
    if (InGameHUD* hud = InGameHUD::Instance) {
        hud->ToggleShipTurnButtons(true);
        hud->ToggleContainers(true);
        if (hud->UnlockLocaleButton)
            hud->UnlockLocaleButton->Self().SetActive(false);
    }
    if (NewItemCountSprite)
        NewItemCountSprite->Self().SetActive(false);
    BrinkoLightManager::OnLightToggledEvent.Raise(E_LIGHT_TYPE::NONE);
    SelectTab(nullptr);
    PlayerProfile::SaveProfile();
    HidePages();
    SetTabBarX(TabBarX);
    if (MissionManager::Instance)
        MissionManager::Instance->OnShopMenuClosed.Raise();
}

// Does nothing when the frame is already showing, so changing tabs does not go through the opening
// again.
void UIMenuTab::ShowTabMenu() {
    if (!Self().IsActiveInScene())
        Self().SetActive(true);
}

void UIMenuTab::HidePages() {
    if (MenuHolder)
        SetChildrenActive(*MenuHolder, false);
}

void UIMenuTab::SetTabBarX(float x) {
    if (!Grid)
        return;
    const Vec3 at = Grid->Self().LocalPosition();
    Grid->Self().SetLocalPosition({x, at.y, at.z});
}

// The disabled state doubles as the mark of the chosen tab: its hit box is off, so it cannot be
// clicked again, and its particles play. Normal reverses both. Any other state changes only the
// button itself.
void UIMenuTab::SetButtonSelected(Button* button, ButtonState state) {
    if (!button)
        return;
    button->SetState(state);
    HitBox* box = button->Self().Get<HitBox>();
    ParticleEmitter* sparkle = button->Self().GetInChildren<ParticleEmitter>(Inactive::Include);
    if (state == ButtonState::Disabled) {
        if (box)
            box->SetEnabled(false);
        if (sparkle)
            sparkle->Play();
    } else if (state == ButtonState::Normal) {
        if (box)
            box->SetEnabled(true);
        if (sparkle)
            sparkle->Stop();
    }
}

// Passing null, or a button that is not one of the four, leaves every tab clickable.
void UIMenuTab::SelectTab(const Button* chosen) {
    for (Button* tab : {ShipMenuButton.Get(), ShopMenuButton.Get(), InventoryMenuButton.Get(), ServicesButton.Get()})
        if (tab)
            SetButtonSelected(tab, tab == chosen ? ButtonState::Disabled : ButtonState::Normal);
}

void UIMenuTab::OpenShipMenu() {
    GameManager::TogglePause(true);
    ShowTabMenu();
    PlayMusicTrack(E_GAME_MUSIC::SHIP_PURCHASE, MusicTransition);
    PlayButtonPush();
    HidePages();
    if (ShipMenu)
        ShipMenu->Activate(false);
    SelectTab(ShipMenuButton);
    ToggleBackButtonVisibility(false, true);
}

void UIMenuTab::OpenBuyItemsMenu() {
    GameManager::TogglePause(true);
    ShowTabMenu();
    PlayMusicTrack(E_GAME_MUSIC::SHOP, MusicTransition);
    HidePages();
    if (BuyItemsMenu)
        BuyItemsMenu->OpenShop();
    PlayButtonPush();
    SelectTab(ShopMenuButton);
    ToggleBackButtonVisibility(false, true);
}

void UIMenuTab::OpenPlayerInventoryMenu() {
    if (!InventoryMenu || !PlayerProfile::LoadedProfile)
        return;
    // While a mission's inventory is up, the request is dropped before the music or the page
    // changes, so the mission's list is not replaced by the list for selling.
    if (InventoryMenu->Self().IsActiveInScene() && InventoryMenu->InventoryType == E_INVENTORY_TYPE::MISSION)
        return;
    GameManager::TogglePause(true);
    ShowTabMenu();
    PlayMusicTrack(E_GAME_MUSIC::INVENTORY, MusicTransition);

    const std::vector<PlayerItem> entries = OwnedItemsInShowingOrder();
    std::vector<std::string> ids;
    int index = 0;
    // The inventory opens at the last new item in showing order. With new items at 1 and 4 it
    // opens at 4; with none it opens at 0.
    for (int i = 0; i < CountOf(entries); ++i) {
        ids.push_back(entries[i].ID);
        if (entries[i].IsNew)
            index = i;
    }

    HidePages();
    PlayButtonPush();
    InventoryMenu->OpenInventory(index, ids, E_INVENTORY_TYPE::SELL, false);
    SelectTab(InventoryMenuButton);
    ToggleBackButtonVisibility(false, true);
}

void UIMenuTab::OpenServicesMenu(bool saveMusic) {
    ShowTabMenu();
    PlayMusicTrack(E_GAME_MUSIC::INVENTORY, MusicTransition, saveMusic);
    PlayButtonPush();
    HidePages();
    SetActiveIfPresent(ServicesMenu, true);
    SelectTab(ServicesButton);
    ToggleBackButtonVisibility(false, true);
}

// This page lies one step below the services, so their tab stays marked and cannot be clicked. The
// back button therefore replaces the close button and is pointed at the services page, in place of
// any earlier target.
void UIMenuTab::OpenShopMenu() {
    ShowTabMenu();
    PlayMusicTrack(E_GAME_MUSIC::INVENTORY, MusicTransition);
    PlayButtonPush();
    HidePages();
    SetActiveIfPresent(ShopMenu, true);
    SelectTab(ServicesButton);
    ToggleBackButtonVisibility(true, false);
    SetBackButtonOnClick({this, [this] { OpenServicesMenu(false); }});
}

// The index counts through the joined list. With 8 standard and 3 special items, index 8 is the
// first special one, so the order of joining must match the numbering of the shop's cards. The
// frame is not activated here; the caller must already have it open.
void UIMenuTab::LoadShopInventoryMenu(int index, E_INVENTORY_TYPE inventoryType, bool buyItemBG) {
    if (!InventoryMenu)
        return;
    std::vector<std::string> items;
    if (BuyItemsMenu) {
        items = BuyItemsMenu->StandardItemNames;
        items.insert(items.end(), BuyItemsMenu->SpecialItemNames.begin(), BuyItemsMenu->SpecialItemNames.end());
    }
    InventoryMenu->SetBGTexture(buyItemBG);
    HidePages();
    InventoryMenu->OpenInventory(index, items, inventoryType, false);
    ToggleBackButtonVisibility(true, false);
    SetBackButtonOnClick({this, &UIMenuTab::OpenBuyItemsMenu});
}

void UIMenuTab::LoadInventoryWithItems(const std::vector<std::string>& items) {
    if (!InventoryMenu)
        return;
    GameManager::TogglePause(true);
    PlayMusicTrack(E_GAME_MUSIC::INVENTORY, MusicTransition);
    ShowTabMenu();
    // Has to follow ShowTabMenu, since OnEnable switches every tab on.
    if (Grid)
        SetChildrenActive(Grid->Self(), false);
    SetActiveIfPresent(InventoryMenuButton, true);
    SetTabBarX(0);

    // Repeated IDs keep their first place: a, b, a becomes a, b. The list is searched for each ID,
    // which suits short lists.
    std::vector<std::string> distinct;
    for (const std::string& id : items)
        if (!Contains(distinct, id))
            distinct.push_back(id);
    HidePages();
    InventoryMenu->OpenInventory(0, distinct, E_INVENTORY_TYPE::MISSION, false);
    ToggleBackButtonVisibility(false, true);

    if (Grid) {
        Grid->SkipHidden = true;
        if (InventoryMenuButton) {
            UiInput::SetHovered(&InventoryMenuButton->Self());
            InventoryMenuButton->Self().SetActive(false);
        }
        Grid->Reposition();
    }
}

void UIMenuTab::LoadInventoryWithItemsQueued(const std::vector<std::string>& items) {
    LoadInventoryWithItems(items);
    // The callback waits for the next Close, which shows the inventory tab again and lets the HUD
    // go on to its next queued screen. Without it the queue would not be continued from here.
    OnCloseCallBack = {this, [this] {
                           SetActiveIfPresent(InventoryMenuButton, true);
                           if (InGameHUD::Instance)
                               InGameHUD::Instance->TryShowNextMethod();
                       }};
}

void UIMenuTab::ToggleBackButtonVisibility(bool showBackButton, bool showCloseButton) {
    SetActiveIfPresent(BackButton, showBackButton);
    SetActiveIfPresent(CloseButton, showCloseButton);
}

void UIMenuTab::ToggleTabButtons(bool state) {
    SetActiveIfPresent(Grid, state);
    ToggleBackButtonVisibility(state, state);
}

// Replaces the button's earlier action. The callback is captured by value, because the click comes
// long after this call has returned.
void UIMenuTab::SetBackButtonOnClick(Callback<> onClick) {
    if (BackButton)
        BackButton->Clicked.Set(this, [onClick] { onClick(); });
}

// The whole count is read afresh from the profile, so the ID is not needed and OnEnable can pass
// an empty one. With no new items, or no profile, the badge is hidden.
void UIMenuTab::DisplayNumNewItems(const std::string& /*itemID*/) {
    if (!NewItemCountSprite)
        return;
    const int count =
        PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->PlayerInventory.GetNewItemCount() : 0;
    NewItemCountSprite->Self().SetActive(count >= 1);
    if (count >= 1 && NewItemCountText)
        NewItemCountText->Text = std::to_string(count);
}

// The close button comes through here so that a mission's inventory can ask first. Calling Close
// directly skips that question.
void UIMenuTab::TryClose() {
    PlayButtonPush();
    if (InventoryMenu && InventoryMenu->Self().IsActiveInScene() &&
        InventoryMenu->InventoryType == E_INVENTORY_TYPE::MISSION)
        TryShowMessageForMissionItem();
    else
        Close();
}

// The first required item that is not equipped opens the question and ends the loop, so at most
// one window appears. The frame then stays open, and Close runs only through the window's
// callback. Empty slots are passed over, and without a mission manager nothing counts as required.
void UIMenuTab::TryShowMessageForMissionItem() {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile;
    for (const Ref<ShipItem>& item : InventoryMenu->VisibleItems()) {
        if (!item)
            continue;
        const bool required =
            MissionManager::Instance && MissionManager::Instance->IsItemRequiredForMission(item.Get());
        const bool equipped = profile && profile->IsItemEquipped(item->SlotType(), item->ID);
        BrinkoDebug::Log(fmt::format("check {0} required= {1} equipped= {2}", item->ItemName, required, equipped));
        if (required && !equipped) {
            UIModalWindow_Glow::OpenWindow("You must equip the weapon to complete the mission. Are you sure you want "
                                           "to exit without equipping?",
                                           {this, &UIMenuTab::Close}, {}, true, true, false);
            return;
        }
    }
    Close();
}

void UIMenuTab::Close() {
    if (InGameHUD* hud = InGameHUD::Instance) {
        hud->CloseTabMenus();
        hud->ToggleMapButtonState(true);
        hud->ToggleHudInfoState(true);
    }
    // The callback is taken out before it runs. It therefore runs once, and if it opens another
    // screen that sets a new callback, that one is not wiped.
    if (const Callback<> onClose = std::exchange(OnCloseCallBack, {}))
        onClose();
    if (InGameCamera* camera = InGameCamera::Instance())
        camera->SetShouldRender(true);
}

} // namespace skerrow
