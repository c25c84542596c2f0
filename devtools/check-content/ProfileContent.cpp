// What saved profiles need of the content.

#include "engine/assets/ContentCheck.h"
#include "game/core/managers/GameManager.h"
#include "game/items/ShipItem.h"
#include "game/missions/Mission.h"
#include "game/profile/Blueprint.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/save/SaveXml.h"
#include "game/progression/wheel/BrinkoPrize.h"
#include "game/ship/PlayerPerk.h"
#include "game/ship/Ship.h"

#include <map>

namespace skerrow {

namespace {

/// Saves join ids into texts with these, and split them again on reading.
constexpr std::string_view SaveSeparators = "#$,";

void ExpectSavable(ContentCheck& check, const Object& owner, std::string_view id) {
    check.Expect(!id.empty() && SaveDocument::IsXmlText(id) && id.find_first_of(SaveSeparators) == id.npos, owner,
                 fmt::format("the id '{}' must be a text without '#', '$' or ',' for saves to hold it", id));
}

const ContentRule idsSurviveSaves("Saved ids", [](ContentCheck& check) {
    for (const auto& item : ShipItem::AllItems())
        ExpectSavable(check, *item, item->ID);
    for (const auto& ship : Ship::AllShips())
        ExpectSavable(check, *ship, ship->ID);
    for (const auto& prize : BrinkoPrize::AllPrizes())
        ExpectSavable(check, *prize, prize->ID);
    for (const auto& mission : Mission::AllMissions())
        ExpectSavable(check, *mission, mission->ID);
    for (const auto& perk : PlayerPerkUtility::AllPerks())
        ExpectSavable(check, *perk, perk->ProductID);
    for (const auto& blueprint : Blueprint::AllBlueprints())
        ExpectSavable(check, *blueprint, blueprint->BlueprintID());
});

const ContentRule aNewProfileSailsWithItsItems("Starting profile", [](ContentCheck& check) {
    std::map<E_SLOT_TYPE, int> wanted;
    for (const std::string_view id : PlayerProfile::StartingItemIds) {
        const auto item = ShipItem::GetItemById(id);
        check.Expect(item && item->ItemType != E_ITEM_TYPE::CONSUMABLE, "Items/",
                     fmt::format("a new profile starts with '{}', which must be an item that can be held", id));
        if (item)
            ++wanted[item->SlotType()];
    }
    for (const auto& [slotType, count] : wanted)
        check.Expect(Ship::GetNumOfSlotsByTag(GameManager::StartingShipID, slotType) >= count, "Ships/Player",
                     fmt::format("the starting ship needs {} {} slots for the items that a new profile starts with",
                                 count, slotType));
});

} // namespace

} // namespace skerrow
