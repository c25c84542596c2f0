/*
 * Lets cards and slots query and command the inventory, the HUD and the controller's carried item.
 * Nothing is stored here: calls look their target up again, so a closed or replaced screen is
 * noticed. The lookups yield null when there is no inventory, and the commands aimed at one then
 * do nothing.
 */
#include "game/hud/cards/CardScreens.h"

#include "engine/scene/Scene.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/UIMenuTab.h"
#include "game/hud/cards/UIBrinkoDragDrop.h"
#include "game/hud/controller/ProcessControllerInput.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/screens/inventory/UIInventory.h"
#include "game/screens/story/UIDabloonUpgradeMenu.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow::CardScreens {

namespace {

bool CanEquipFrom(const UIInventory& inventory) {
    return inventory.InventoryType == E_INVENTORY_TYPE::MISSION || inventory.InventoryType == E_INVENTORY_TYPE::SELL;
}

} // namespace

// HudInventory also returns inventories that are put away, hence the check that it is active. If
// it is hidden, the scene is searched for another one.
Ref<UIInventory> ShownInventory() {
    const Ref<UIInventory> inventory = HudInventory();
    if (inventory && inventory->Self().IsActiveInScene())
        return inventory;
    return Scene::Find<UIInventory>();
}

// The menu tab's own inventory goes first; the wider search, inactive objects included, runs only
// if the HUD, its tab or that inventory is absent.
Ref<UIInventory> HudInventory() {
    if (InGameHUD::Instance && InGameHUD::Instance->MenuTab)
        if (const Ref<UIInventory> inventory =
                TryGetComponentInChildren<UIInventory>(InGameHUD::Instance->MenuTab->Self()))
            return inventory;
    return Scene::Find<UIInventory>(Inactive::Include);
}

bool IsEquippingMenuOpen() {
    if (const Ref<UIInventory> inventory = ShownInventory())
        return CanEquipFrom(*inventory);
    return false;
}

// A visible inventory decides alone: if its type does not allow equipping, the answer is false
// even with the dabloon menu open.
bool CanLiftFromSlots() {
    // The harbour's inventory waits, put away, under the HUD while the dabloon upgrade is open.
    if (const Ref<UIInventory> inventory = ShownInventory())
        return CanEquipFrom(*inventory);
    return InGameHUD::Instance && InGameHUD::Instance->Panel_DabloonMenu &&
           InGameHUD::Instance->Panel_DabloonMenu->Self().IsActiveInScene();
}

void ReloadInventoryWith(const std::vector<std::string>& itemIds) {
    if (InGameHUD::Instance && InGameHUD::Instance->MenuTab)
        InGameHUD::Instance->MenuTab->LoadInventoryWithItems(itemIds);
}

void CenterInventoryOn(const std::string& itemId) {
    if (const Ref<UIInventory> inventory = ShownInventory())
        inventory->CenterOnCard(itemId);
}

// The static reference may be set while its object is inactive, so being set is not enough to
// count as carrying.
bool IsControllerCarrying() {
    const Ref<UIBrinkoDragDrop>& carried = ProcessControllerInput::ControllerMovingItem;
    return carried && carried->Self().IsActiveInScene();
}

void Refuse(std::string_view message) {
    UIModalWindow::OpenWindow(message, false, true);
    PlaySoundEffect(E_GAME_SFX::NOT_ENOUGH_MONEY);
}

} // namespace skerrow::CardScreens
