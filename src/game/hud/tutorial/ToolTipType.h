/*
 * Defines the kinds of tool tip as constants of one class, each wrapping a fixed name. The
 * BrinkoToolTip subclasses each return one of them, and the name inside it is what opens the
 * matching window.
 */
#pragma once

#include "game/core/data/SmartEnum.h"

namespace skerrow {

/// Names a kind of tool tip. The name is its key in the profile and ends the path of its screen.
class ToolTipType : public SmartEnum<ToolTipType> {
public:
    // Only declared here, since the class is incomplete inside its own body; the constexpr
    // definitions follow below it.
    static const ToolTipType SHIP, SHIP_INSPECTION, SHOP, SHOP_INVENTORY, SERVICES, INVENTORY, PROJECTILE_TO_POSITION,
        CRAFTING, DAILY_QUESTS, OPEN_CHESTS, CAPTAINS_LOG_PAGE0, CAPTAINS_LOG_PAGE1, DABLOONS_FLEET_REPAIR,
        DABLOONS_UPGRADE, PICK_AND_DELIVER, DABLOON_UPGRADE_MENU, STRUCTURE_CAPTAINS_LOG;

private:
    // Private, so other code can copy the kinds below but not construct a new one from a name.
    constexpr explicit ToolTipType(std::string_view name) : SmartEnum(name) {}
};

// The text need not match the constant's name: SHIP holds "Ships" and DAILY_QUESTS holds
// "DailyQuest". Changing a text cuts the link to whatever a profile has already saved under the
// old one.
inline constexpr ToolTipType ToolTipType::SHIP{"Ships"};
inline constexpr ToolTipType ToolTipType::SHIP_INSPECTION{"Ship_Inspection"};
inline constexpr ToolTipType ToolTipType::SHOP{"Shop"};
inline constexpr ToolTipType ToolTipType::SHOP_INVENTORY{"Shop_Inventory"};
inline constexpr ToolTipType ToolTipType::SERVICES{"Services"};
inline constexpr ToolTipType ToolTipType::INVENTORY{"Inventory"};
inline constexpr ToolTipType ToolTipType::PROJECTILE_TO_POSITION{"Projectile_To_Position"};
inline constexpr ToolTipType ToolTipType::CRAFTING{"Crafting"};
inline constexpr ToolTipType ToolTipType::DAILY_QUESTS{"DailyQuest"};
inline constexpr ToolTipType ToolTipType::OPEN_CHESTS{"OpenChest"};
inline constexpr ToolTipType ToolTipType::CAPTAINS_LOG_PAGE0{"CaptainsLog_Page_0"};
inline constexpr ToolTipType ToolTipType::CAPTAINS_LOG_PAGE1{"CaptainsLog_Page_1"};
inline constexpr ToolTipType ToolTipType::DABLOONS_FLEET_REPAIR{"Dabloons_Fleet_Repair"};
inline constexpr ToolTipType ToolTipType::DABLOONS_UPGRADE{"Dabloons_Upgrade"};
inline constexpr ToolTipType ToolTipType::PICK_AND_DELIVER{"PickAndDeliver"};
inline constexpr ToolTipType ToolTipType::DABLOON_UPGRADE_MENU{"DabloonUpgradeMenu"};
inline constexpr ToolTipType ToolTipType::STRUCTURE_CAPTAINS_LOG{"Structure_Captains_Log"};

} // namespace skerrow
