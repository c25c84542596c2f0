#pragma once

#include "engine/assets/Asset.h"

#include <functional>
#include <optional>

namespace skerrow {

class PlayerProfile;
class Ship;

/// One band of the ships that the story hands out, in order. The number in the table's name orders the tables.
class ShipLookupTable : public Asset {
    REFLECTED(ShipLookupTable);

public:
    static inline const std::string Folder = "ShipTables/";

    std::vector<std::string> ShipIDs;

    /// Loaded afresh at each call.
    static std::vector<Ref<ShipLookupTable>> GetAllTables();
    /// By the first number in each name, keeping the given order among equals; a name without digits is left out.
    using NameOf = std::function<std::string(const ShipLookupTable&)>;
    static std::vector<Ref<ShipLookupTable>> InOrder(std::vector<Ref<ShipLookupTable>> tables,
                                                     const NameOf& nameOf = &ShipLookupTable::AssetName);
    /// The first ship of the tables, in order, that the profile does not own.
    static Ref<Ship> FindFirstUnownedShip();
    static Ref<Ship> FindFirstUnownedShip(const std::vector<Ref<ShipLookupTable>>& tables,
                                          const PlayerProfile& profile);

    /// One place for each id, empty where the id names no ship.
    std::vector<Ref<Ship>> GetShips() const;

    static std::optional<int> OrderNumber(std::string_view name);
};

} // namespace skerrow
