#pragma once

#include "game/bosses/BossType.h"
#include "game/items/ItemEnums.h"
#include "game/ship/SlotType.h"
#include "game/world/WorldLocale.h"
#include "platform/services/AnalyticsLog.h"

namespace skerrow {

/// The analytics service's own names for screens that every game has.
ENUM(E_STANDARD_SCREEN, MainMenu, Map, Credits, Lose, Inventory, Pause);

/// Every event that the game counts. A screen calls ScreenVisit once each time it opens.
class BrinkoAnalyticsManager {
public:
    static void ScreenVisit(std::string_view screenName);
    static void ScreenVisit(E_STANDARD_SCREEN screen);
    static void GameStart();
    /// Also reports how far each achievement has come.
    static void GameOver();
    static void LevelUp();
    static void AchievementStep(int currentProgress, std::string_view achievementID);
    static void AchievementUnlocked(std::string_view achievementID);
    static void StoreOpened(std::string_view screenName);
    static void StoreItemClick(std::string_view itemID, std::string_view itemName, std::string_view screenName);
    static void ItemAcquired(E_ITEM_SOURCE source, std::string_view itemID);
    static void AdOffer(bool isRewardAd, std::string_view network);
    static void AdStart(bool isRewardAd, std::string_view network);
    static void AdComplete(bool isRewardAd, std::string_view network);

    static void StructureAcquired(std::string_view structureID);
    static void MissionAcquired(std::string_view missionID);
    static void MissionCancelled(std::string_view missionID);
    static void CompleteMission(std::string_view missionID);
    static void PrizeAcquired(std::string_view prizeID);
    static void LocaleAcquired(E_WORLD_LOCALE locale);
    static void ShipAcquired(E_ITEM_SOURCE source, std::string_view shipID);
    static void ChestAcquired(E_ITEM_SOURCE source, E_ITEM_RARITY rarity, int count);
    static void BossDefeated(E_BOSS_TYPE bossType);

    // All empty while no profile is loaded.
    static AnalyticsLog::Fields GetBasicPlayerInfo();
    static std::string InventoryItemsToString();
    static std::string OwnedShipsToString();
    static std::string GetEquippedItems(E_SLOT_TYPE slotType);
};

} // namespace skerrow
