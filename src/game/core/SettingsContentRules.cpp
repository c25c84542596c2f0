#include "engine/assets/ContentCheck.h"
#include "game/core/GameManager.h"
#include "game/items/ShipItem.h"
#include "game/ship/PlayerPerk.h"
#include "game/ship/Ship.h"

// What a new profile and an idle boost take for granted of the settings.
namespace skerrow {
namespace {

/// Every new profile is given these, and sails with them from its first run.
constexpr std::string_view StartingItems[] = {"Cannon", "Shotgun_Tutorial"};

const ContentRule firstShipTakesItsItems("Starting ship", [](ContentCheck& check) {
    const Ship* starter = Ship::GetPlayerShip(GameManager::StartingShipID);
    if (!starter)
        return; // The ship rules report it.
    int passives = 0;
    for (const std::string_view id : StartingItems) {
        const std::optional<E_ITEM_TYPE> type = ShipItem::GetItemType(id);
        check.Expect(type && *type != E_ITEM_TYPE::CONSUMABLE, "Items/",
                     fmt::format("the starting item '{}' must exist and not be used up", id));
        passives += ShipItem::GetItemSlotType(id) == E_SLOT_TYPE::PASSIVE;
    }
    check.Expect(starter->GetNumSlotsByType(E_SLOT_TYPE::PASSIVE) >= passives, *starter,
                 "needs a passive slot for each starting item");
});

const ContentRule idleBoostsChangeNothing("Idle boosts", [](ContentCheck& check) {
    for (const E_PERK_TYPE type : {E_PERK_TYPE::XP, E_PERK_TYPE::GOODS, E_PERK_TYPE::GOLD})
        if (const PlayerPerk* perk = PlayerPerkUtility::GetPerkByType(type))
            check.Expect(perk->DefaultValue == 1, *perk, "a boost that is not running must multiply by 1");
});

} // namespace
} // namespace skerrow
