#pragma once

#include "game/items/ItemEnums.h"

namespace skerrow {

/// Reports what happens in the game to the analytics service.
class BrinkoAnalyticsManager {
public:
    // PENDING: every event
    static void GameOver() {}
    static void ScreenVisit(std::string_view /*screenName*/) {}
    static void LevelUp() {}
    static void ItemAcquired(E_ITEM_SOURCE, std::string_view /*itemID*/) {}
    static void ShipAcquired(E_ITEM_SOURCE, std::string_view /*shipID*/) {}

    static void GameStart() {}
};

} // namespace skerrow
