/*
 * Manages which ships the player owns, which one is current and what each carries. NextShipID
 * names the current ship, and PlayerShips holds one entry per owned ship with item ids by slot.
 * Buying or being given a ship adds the entry first and then goes through ChangeShip, which
 * refuses ships that aren't owned. Item queries come in two sorts: some read the saved loadout,
 * while others prefer the ship in play and fall back on the saved one.
 */
#include "game/profile/PlayerProfile.h"

#include "game/core/managers/GameManager.h"
#include "game/items/ShipItem.h"
#include "game/missions/MissionManager.h"
#include "game/services/Achievements.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/BrinkoServicesManager.h"
#include "game/ship/Ship.h"

namespace skerrow {

namespace {

using Ids = std::vector<std::string>;

// The pointer leads into the vector, so it must not be kept across adding or removing a ship.
const PlayerShip* FindShip(const std::vector<PlayerShip>& ships, std::string_view shipId) {
    // An entry without an id is a ship that the catalogue no longer has.
    return shipId.empty() ? nullptr : FindIf(ships, [&](const PlayerShip& ship) { return ship.ShipId == shipId; });
}

// Dropping unknown items closes the gaps, so a position in the result need not match the slot
// index.
std::vector<Ref<ShipItem>> LookUpKnown(const Ids& itemIds) {
    std::vector<Ref<ShipItem>> items = ShipItem::GetItemsByIds(itemIds);
    std::erase_if(items, [](const auto& item) { return !item; });
    return items;
}

/// Puts first what must not be lost when the next ship has fewer slots: mission items, and then any item.
Ids InOrderOfNeed(const Ids& passives) {
    Ids required, others;
    for (const std::string& id : passives) {
        const bool isRequired = MissionManager::IsMissionItem(id);
        (isRequired ? required : others).push_back(id);
    }
    // Ids the catalogue doesn't know go last, and the rest keep their order. With m a mission item
    // and x unknown, [a, x, m, b] splits into [m] and [a, x, b], which becomes [a, b, x], and the
    // result is [m, a, b, x].
    std::ranges::stable_partition(others, [](const std::string& id) { return ShipItem::GetItemById(id) != nullptr; });
    if (required.empty())
        return others;
    // On this path an id repeated among the others is added once.
    for (const std::string& id : others)
        if (!Contains(required, id))
            required.push_back(id);
    return required;
}

} // namespace

PlayerShip PlayerProfile::GetPlayerShip(std::string_view shipId) const {
    if (const PlayerShip* ship = FindShip(PlayerShips, shipId))
        return *ship;
    Log::Info("Doesn't own ship: {}", shipId);
    // A ship that isn't owned yields an empty PlayerShip, so callers can read its slots without a
    // null check.
    return {};
}

bool PlayerProfile::OwnsShip(std::string_view shipId) const {
    return FindShip(PlayerShips, shipId) != nullptr;
}

// The ship argument is left as it was when the answer is false.
bool PlayerProfile::OwnsShip(std::string_view shipId, Ref<Ship>& ship) const {
    if (!OwnsShip(shipId)) {
        Log::Info("Player does NOT own ship {}", shipId);
        return false;
    }
    ship = Ship::GetPlayerShip(shipId);
    return true;
}

void PlayerProfile::GiveShip(const Ship* ship) {
    if (!ship) {
        Log::Error("Failed to give player ship because the ship is NULL");
    } else if (OwnsShip(ship->ID)) {
        Log::Error("Failed to give player ship {}. Player already owns this.", ship->ID);
    } else {
        Log::Info("PlayerProfile.GiveShip: giving {} to player", ship->ID);
        PlayerShips.emplace_back(ship->ID);
        // Set only when an entry was really added, not on the two refusals above.
        PlayerShipsUpdated = true;
    }
}

void PlayerProfile::PurchaseShip(const Ship* ship) {
    // Leaving early for an owned ship prevents a second charge and a second count towards the
    // achievement.
    if (!ship || OwnsShip(ship->ID))
        return;
    BrinkoServicesManager::IncrementAchievement(Achievements::ShipsBought, 1);
    // Given first, because paying saves: a crash just then must not leave the price paid and no ship.
    GiveShip(ship);
    PlayerInventory.TakeCurreny(ship->ShipCost);
    ChangeShip(ship);
    BrinkoAnalyticsManager::ShipAcquired(E_ITEM_SOURCE::PURCHASE_CURRENCY, ship->ID);
}

void PlayerProfile::GiveShipForMission(const Ship* ship) {
    if (!ship || OwnsShip(ship->ID))
        return;
    GiveShip(ship);
    ChangeShip(ship);
    BrinkoAnalyticsManager::ShipAcquired(E_ITEM_SOURCE::MISSION, ship->ID);
}

void PlayerProfile::ChangeShip(const Ship* ship) {
    if (!ship) {
        Log::Error("The ship passed in is NULL.");
        return;
    }
    if (!OwnsShip(ship->ID)) {
        Log::Error("PlayerProfile.ChangeShip: Player doesn't own ship {}", ship->ID);
        return;
    }
    // Taken by value before NextShipID moves on, since the old ship is found through that id.
    PlayerShip previous = GetPlayerShip(NextShipID);
    // Reorders this local value's passives, so that the most needed ones are offered to the new
    // ship's slots first.
    previous.GiveItems(E_SLOT_TYPE::PASSIVE, InOrderOfNeed(previous.GetItemsBySlot(E_SLOT_TYPE::PASSIVE)));
    NextShipID = ship->ID;
    CopyLoadout(previous, NextShipID);
    // Clearing comes after the copy and spares the current ship, so that the other ships don't
    // keep the same items fitted.
    for (PlayerShip& other : PlayerShips)
        if (other.ShipId != NextShipID)
            other.RemoveAllItems();
    // Raised on each successful change, including mission ships and a plain switch, so listeners
    // can't take it as proof of a purchase.
    GameManager::OnShipPurchased.Raise();
}

void PlayerProfile::CopyLoadout(const PlayerShip& from, std::string_view toShipId) {
    for (E_SLOT_TYPE slotType : EnumValues<E_SLOT_TYPE>())
        GiveItems(toShipId, slotType, from.GetItemsBySlot(slotType));
}

void PlayerProfile::RemoveShip(const Ship* ship) {
    if (!ship) {
        Log::Error("PlayerProfile.RemoveShip: ship is null!");
    } else if (!OwnsShip(ship->ID)) {
        Log::Error("PlayerProfile.RemoveShip doesn't own ship {}", ship->ID);
    } else {
        std::erase_if(PlayerShips, [&](const PlayerShip& owned) { return owned.ShipId == ship->ID; });
        Log::Info("PlayerProfile.RemoveShip: Success? True {}", ship->ShipName);
    }
}

bool PlayerProfile::GiveItem(std::string_view shipId, E_SLOT_TYPE slotType, std::string_view itemId, int index) {
    return GetPlayerShip(shipId).GiveItemAtIndex(slotType, itemId, index);
}

void PlayerProfile::GiveItems(std::string_view shipId, E_SLOT_TYPE slotType, const Ids& itemIds) {
    // The position in the list is the slot index. The result of GiveItem is ignored, so one
    // refused item does not stop those after it.
    for (int i = 0; i < CountOf(itemIds); ++i)
        GiveItem(shipId, slotType, itemIds[i], i);
}

int PlayerProfile::GetSlotIndex(std::string_view shipId, E_SLOT_TYPE slotType, std::string_view itemId) const {
    return IndexOf(GetPlayerShip(shipId).GetItemsBySlot(slotType), itemId);
}

bool PlayerProfile::RemoveItem(std::string_view shipId, E_SLOT_TYPE slotType, std::string_view itemId) {
    return GetPlayerShip(shipId).RemoveItem(slotType, itemId);
}

bool PlayerProfile::RemoveItem(std::string_view shipId, E_SLOT_TYPE slotType, int index) {
    return GetPlayerShip(shipId).RemoveItem(slotType, index);
}

// Covers ships the player isn't using, too, so the item can't turn up again after a later change
// of ship.
void PlayerProfile::RemoveItemFromAllShips(E_SLOT_TYPE slotType, std::string_view itemId) {
    for (PlayerShip& ship : PlayerShips)
        ship.RemoveAllOfItem(slotType, itemId);
}

void PlayerProfile::RemoveItemsFromShips(std::string_view shipId) {
    GetPlayerShip(shipId).RemoveAllItems();
}

std::vector<Ref<ShipItem>> PlayerProfile::GetCurrentShipSavedLoadout(E_SLOT_TYPE slotType) const {
    // Unlike GetItems, this reads the saved loadout even while a ship is in play, and it doesn't
    // filter out unknown items, so check entries for null.
    return ShipItem::GetItemsByIds(GetPlayerShip(NextShipID).GetItemsBySlot(slotType));
}

bool PlayerProfile::IsItemSavedInLoadout(std::string_view itemId) const {
    const auto item = ShipItem::GetItemById(itemId);
    // GetSlotIndex gives a negative index when the item isn't in that slot type.
    return item && GetSlotIndex(NextShipID, item->SlotType(), itemId) >= 0;
}

std::vector<Ref<ShipItem>> PlayerProfile::GetItems(std::string_view shipId, E_SLOT_TYPE slotType) const {
    // With a ship in play, shipId is ignored and the live loadout is returned, whichever ship was
    // asked for.
    if (const auto ship = GameManager::GetPlayer(false))
        return ship->GetItemsBySlot(slotType);
    return LookUpKnown(GetPlayerShip(shipId).GetItemsBySlot(slotType));
}

std::vector<Ref<ShipItem>> PlayerProfile::GetAllItems(std::string_view shipId) const {
    if (const auto ship = GameManager::GetPlayer(false))
        return ship->GetAllItems();
    return LookUpKnown(GetPlayerShip(shipId).GetAllItems());
}

bool PlayerProfile::IsItemEquipped(E_SLOT_TYPE slotType, std::string_view itemId) const {
    // Goes through GetItems, so it can differ from IsItemSavedInLoadout until the live ship and
    // the profile agree.
    return !itemId.empty() && std::ranges::any_of(GetItems(NextShipID, slotType),
                                                  [&](const auto& item) { return item && item->ID == itemId; });
}

void PlayerProfile::RefreshShipInventory() {
    const auto ship = GameManager::GetPlayer(false);
    if (!LoadedProfile || !ship)
        return;
    // Looks up the live ship's own ID rather than NextShipID, which may already name another ship.
    // It reads LoadedProfile, not the object it is called on.
    const PlayerShip saved = LoadedProfile->GetPlayerShip(ship->ID);
    // Each slot type is overwritten, so live changes that were not saved are lost.
    for (E_SLOT_TYPE slotType : EnumValues<E_SLOT_TYPE>())
        ship->SetItems(slotType, saved.GetItemsBySlot(slotType));
}

} // namespace skerrow
