/*
 * Decides whether a tool tip may open now, and opens and counts it if so.
 * BrinkoToolTip::TryShowToolTip holds the common path and asks the subclass, through virtual
 * calls, for its kind, its limit and its delay. The services and inventory kinds put a condition
 * of their own in front of that path. The count lives in each object, so the objects from one
 * CreateAll call share nothing with those from another.
 */
#include "game/hud/tutorial/BrinkoToolTip.h"

#include "engine/base/OneOfEach.h"
#include "game/core/statics/Menus.h"
#include "game/hud/tutorial/UIToolTipBasic.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {
namespace {

class BrinkoToolTip_Ship : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::SHIP; }
};

class BrinkoToolTip_ShipInspection : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::SHIP_INSPECTION; }
};

class BrinkoToolTip_Shop : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::SHOP; }
};

class BrinkoToolTip_ShopInventory : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::SHOP_INVENTORY; }
};

class BrinkoToolTip_Services : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::SERVICES; }
    // The tip opens while the count is 0 to 4; the fifth showing brings it to 5 and ends it.
    int MAX_TIMES_TO_SHOW() const override { return 5; }
    /// Not while the story shows its own menu.
    Ref<UIToolTipBasic> TryShowToolTip() override {
        const Ref<StoryMission> story =
            MissionManager::Instance ? MissionManager::Instance->GetLoadedStoryMission() : nullptr;
        // Returning null here leaves the count alone, so a showing held back by the story is not
        // used up. With no mission manager or no loaded story mission the base path runs.
        return story && story->ShowMenu() ? nullptr : BrinkoToolTip::TryShowToolTip();
    }
};

class BrinkoToolTip_Inventory : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::INVENTORY; }
    Ref<UIToolTipBasic> TryShowToolTip() override {
        const std::vector<std::string> owned = PlayerProfile::LoadedProfile->PlayerInventory.GetOwnedItems();
        // An empty inventory gives false. The tip then stays closed and its count unchanged, so it
        // can still open once something can be equipped.
        const bool canEquipAny =
            std::ranges::any_of(owned, [](const std::string& id) { return BrinkoStatics::CanTryEquipItem(id); });
        return canEquipAny ? BrinkoToolTip::TryShowToolTip() : nullptr;
    }
};

class BrinkoToolTip_ProjectileToPosition : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::PROJECTILE_TO_POSITION; }
};

class BrinkoToolTip_Crafting : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::CRAFTING; }
};

class BrinkoToolTip_DailyQuests : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::DAILY_QUESTS; }
};

class BrinkoToolTip_OpenChests : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::OPEN_CHESTS; }
};

// UICaptainsLog::GoToPage asks for this kind on the first page, and only while the button to the
// next page shows.
class BrinkoToolTip_CaptainsLog_Page0 : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::CAPTAINS_LOG_PAGE0; }
};

// Asked for when the log turns to page index 1, its second page.
class BrinkoToolTip_CaptainsLog_Page1 : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::CAPTAINS_LOG_PAGE1; }
};

class BrinkoToolTip_Dabloons_Fleet_Repair : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::DABLOONS_FLEET_REPAIR; }
};

class BrinkoToolTip_Dabloons_Upgrade : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::DABLOONS_UPGRADE; }
};

class BrinkoToolTip_PickAndDeliver : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::PICK_AND_DELIVER; }
};

class BrinkoToolTip_DabloonUpgradeMenu : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::DABLOON_UPGRADE_MENU; }
};

class BrinkoToolTip_StructureCaptainsLog : public BrinkoToolTip {
    ToolTipType ToolTip() const override { return ToolTipType::STRUCTURE_CAPTAINS_LOG; }
};

} // namespace

std::vector<std::unique_ptr<BrinkoToolTip>> BrinkoToolTip::CreateAll() {
    // The classes above are local to this file, so a new kind must join this list as well or no
    // object of it will exist.
    return OneOfEach<BrinkoToolTip, BrinkoToolTip_Ship, BrinkoToolTip_ShipInspection, BrinkoToolTip_Shop,
                     BrinkoToolTip_ShopInventory, BrinkoToolTip_Services, BrinkoToolTip_Inventory,
                     BrinkoToolTip_ProjectileToPosition, BrinkoToolTip_Crafting, BrinkoToolTip_DailyQuests,
                     BrinkoToolTip_OpenChests, BrinkoToolTip_CaptainsLog_Page0, BrinkoToolTip_CaptainsLog_Page1,
                     BrinkoToolTip_Dabloons_Fleet_Repair, BrinkoToolTip_Dabloons_Upgrade, BrinkoToolTip_PickAndDeliver,
                     BrinkoToolTip_DabloonUpgradeMenu, BrinkoToolTip_StructureCaptainsLog>();
}

Ref<UIToolTipBasic> BrinkoToolTip::TryShowToolTip() {
    const auto& profile = PlayerProfile::LoadedProfile;
    // The limit is tested before the window opens: with the default of 1, a count of 0 passes and
    // a count of 1 stops here.
    if (!profile || !profile->ShouldShowToolTip || NumTimesShown >= MAX_TIMES_TO_SHOW())
        return nullptr;
    const Ref<UIToolTipBasic> window = UIToolTipBasic::OpenWindow(ToolTip().Name, static_cast<float>(INTERACT_DELAY()));
    // A window that failed to open is not counted, so the tip can be tried again.
    if (window)
        Increment();
    return window;
}

} // namespace skerrow
