/*
 * Puts the ship tables in order and finds the next ship a player could get. The tables are sorted
 * by the number in their names, and their ships are then looked up by ID and compared with the
 * profile.
 */
#include "game/ship/ShipLookupTable.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Reflect.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

#include <charconv>

namespace skerrow {

REFLECT(ShipLookupTable, Asset, FIELDS(ShipIDs));

std::optional<int> ShipLookupTable::OrderNumber(std::string_view name) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto first = std::ranges::find_if(name, isDigit);
    if (first == name.end())
        return std::nullopt;
    // Only the first run of digits counts: Table12_v3 gives 12.
    const auto last = std::find_if_not(first, name.end(), isDigit);
    int number = 0;
    // The end is reckoned from the first digit, as the run may reach the end of the name, where
    // there is no character to point at. A number too large for an int gives no order.
    const auto [end, error] = std::from_chars(&*first, &*first + (last - first), number);
    if (error != std::errc())
        return std::nullopt;
    return number;
}

std::vector<Ref<ShipLookupTable>> ShipLookupTable::InOrder(std::vector<Ref<ShipLookupTable>> tables,
                                                           const NameOf& nameOf) {
    // Must precede the sort, whose key dereferences both the table and its number.
    std::erase_if(tables, [&](const Ref<ShipLookupTable>& table) { return !table || !OrderNumber(nameOf(*table)); });
    // Compares numbers, not text, so 10 follows 9. Tables with equal numbers keep their order.
    std::ranges::stable_sort(tables, {},
                             [&](const Ref<ShipLookupTable>& table) { return *OrderNumber(nameOf(*table)); });
    return tables;
}

std::vector<Ref<ShipLookupTable>> ShipLookupTable::GetAllTables() {
    return InOrder(Resources::LoadAll<ShipLookupTable>(Folder));
}

std::vector<Ref<Ship>> ShipLookupTable::GetShips() const {
    std::vector<Ref<Ship>> ships;
    ships.reserve(ShipIDs.size());
    // An unknown ID leaves a null entry, so positions match ShipIDs and callers must test each
    // ship.
    for (const std::string& id : ShipIDs)
        ships.push_back(Ship::GetPlayerShip(id));
    return ships;
}

Ref<Ship> ShipLookupTable::FindFirstUnownedShip(const std::vector<Ref<ShipLookupTable>>& tables,
                                                const PlayerProfile& profile) {
    for (const Ref<ShipLookupTable>& table : tables)
        for (const Ref<Ship>& ship : table->GetShips())
            if (ship && !profile.OwnsShip(ship->ID))
                return ship;
    return nullptr;
}

Ref<Ship> ShipLookupTable::FindFirstUnownedShip() {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    // Null means either that no profile is loaded or that no unowned ship was found.
    return profile ? FindFirstUnownedShip(GetAllTables(), *profile) : nullptr;
}

} // namespace skerrow
