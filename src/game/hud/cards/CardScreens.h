#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace skerrow {

class UIInventory;

/// The screens that cards and slots hand their items to, wherever the player is.
namespace CardScreens {

/// The main menu's inventory, or else the harbour's, shown or not.
Ref<UIInventory> HudInventory();
/// The inventory that the player sees, if any.
Ref<UIInventory> ShownInventory();
/// Whether a screen is open on which items can be equipped: an inventory for a mission or the player's own stock.
bool IsEquippingMenuOpen();
/// Whether a slot's item may be lifted: on such an inventory, or, with none in sight, onto the dabloon upgrade.
bool CanLiftFromSlots();
/// Shows the mission inventory again with only these items.
void ReloadInventoryWith(const std::vector<std::string>& itemIds);
void CenterInventoryOn(const std::string& itemId);
/// Whether a gamepad is carrying an item.
bool IsControllerCarrying();
/// Tells the player in a window why a card or slot will not take an item, with the refusal sound.
void Refuse(std::string_view message);

} // namespace CardScreens

} // namespace skerrow
