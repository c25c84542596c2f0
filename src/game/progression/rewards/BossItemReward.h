#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/bosses/BossType.h"
#include "game/core/pools/PoolIds.h"
#include "game/items/ItemEnums.h"
#include "game/progression/quests/DailyQuest.h"

#include <string>
#include <vector>

namespace skerrow {

class ShipItem;

/// The chest of one boss level.
struct BossRewardData {
    RECORD(BossRewardData);

    std::string BossName;
    E_COLLECTABLE_ITEM ChestType = E_COLLECTABLE_ITEM::CHEST_COMMON;
    int Level = 1;
    /// A one-time text shown with the chest's rewards.
    std::string NotificationId;
    std::vector<Ref<ShipItem>> Items;

    static std::vector<std::string> GetIds();
};

/// Items that a player of a level earns, by id.
struct ItemRewardData {
    RECORD(ItemRewardData);

    int Level = 1;
    bool CanAddPreviousRewards = false;
    std::vector<std::string> ItemIDs;

    /// The items of ItemIDs in order; ids of no item are left out.
    std::vector<Ref<ShipItem>> Items() const;
};

/// What one kind of boss leaves: a chest for each of its levels 1, 10 and 20.
class BossItemReward : public Asset {
    REFLECTED(BossItemReward);

public:
    static inline const std::string Folder = "BossRewards/";

    E_BOSS_TYPE BossType = E_BOSS_TYPE::BROADSIDE;
    /// Levels 1, 10 and 20 in that order, by difficulty.
    std::vector<BossRewardData> BossData;

    static const std::vector<Ref<BossItemReward>>& AllItems();
    /// The first item of the level's row that is not a consumable.
    static Ref<ShipItem> GetRewardItemByLevel(E_BOSS_TYPE bossType, E_QUEST_DIFFICULTY difficulty);
    static Ref<ShipItem> GetLevel1RewardItem(E_BOSS_TYPE bossType) {
        return GetRewardItemByLevel(bossType, E_QUEST_DIFFICULTY::EASY);
    }
    static Ref<ShipItem> GetLevel10RewardItem(E_BOSS_TYPE bossType) {
        return GetRewardItemByLevel(bossType, E_QUEST_DIFFICULTY::MEDIUM);
    }
    static Ref<ShipItem> GetLevel20RewardItem(E_BOSS_TYPE bossType) {
        return GetRewardItemByLevel(bossType, E_QUEST_DIFFICULTY::HARD);
    }
    static Ref<BossItemReward> GetBossItemByBossType(E_BOSS_TYPE bossType);
    /// Every row's items of the rarity that are not consumables, repeats kept.
    static std::vector<Ref<ShipItem>> GetAllBossItemsOfRarity(E_ITEM_RARITY rarity);
    static std::vector<Ref<ShipItem>> GetAllBossItems();
    static bool IsBossItem(std::string_view itemId);

    /// Throws the boss's chest from where it fell towards the target.
    static void SpawnReward(E_BOSS_TYPE bossType, Vec3 spawnPosition, Vec3 targetPosition);

    void SpawnChest(Vec3 spawnPosition, Vec3 targetPosition);
    E_BOSS_TYPE GetBossType() const { return BossType; }
    const std::vector<BossRewardData>& GetBossRewards() const { return BossData; }
    /// Records the defeat and tells the missions.
    void SaveBossKillState() const;
    /// Waits until the player owns the chest's boss item, then runs the action.
    static Routine Callback(std::vector<Ref<ShipItem>> items, skerrow::Callback<> whenFinished);

    /// The row of the player's lowest undefeated level, or the first row.
    const BossRewardData* RowForLevel(int bossLevel) const;
};

} // namespace skerrow
