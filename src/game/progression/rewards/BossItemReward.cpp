/*
 * Picks what a beaten boss gives and drops it as a chest. SpawnReward finds the asset for the boss
 * type, and SpawnChest chooses a row by the lowest level at which the player has yet to beat that
 * boss. Collecting the chest starts a routine that waits until the boss's item is in the
 * inventory, and only then is the kill recorded and announced. The other static methods search the
 * same loaded assets for items by boss, difficulty, rarity or id.
 */
#include "game/progression/rewards/BossItemReward.h"

#include "engine/assets/Resources.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/tutorial/NotificationText.h"
#include "game/items/ShipItem.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BrinkoRewards.h"
#include "game/world/pickups/CollectableItem_Chest.h"

namespace skerrow {
namespace {

constexpr float ChestScale = 1.5f;

// The order of the list decides which item counts as the boss's own. Empty entries and consumables
// are passed over, and the result is null if nothing else is there.
Ref<ShipItem> FirstNonConsumable(const std::vector<Ref<ShipItem>>& items) {
    for (const Ref<ShipItem>& item : items)
        if (item && !item->IsConsumable())
            return item;
    return nullptr;
}

E_ITEM_RARITY RarityOfChest(E_COLLECTABLE_ITEM chest) {
    switch (chest) {
    case E_COLLECTABLE_ITEM::CHEST_UNCOMMON: return E_ITEM_RARITY::UNCOMMON;
    case E_COLLECTABLE_ITEM::CHEST_RARE: return E_ITEM_RARITY::RARE;
    case E_COLLECTABLE_ITEM::CHEST_LEGENDARY: return E_ITEM_RARITY::LEGENDARY;
    // Covers the common chest and any other collectable passed in.
    default: return E_ITEM_RARITY::COMMON;
    }
}

} // namespace

REFLECT_RECORD(BossRewardData, FIELDS(BossName, ChestType, Level, NotificationId, Items));
REFLECT_RECORD(ItemRewardData, FIELDS(Level, CanAddPreviousRewards, ItemIDs));
REFLECT(BossItemReward, Asset, FIELDS(BossType, BossData));

std::vector<std::string> BossRewardData::GetIds() {
    return NotificationText::GetIds();
}

std::vector<Ref<ShipItem>> ItemRewardData::Items() const {
    std::vector<Ref<ShipItem>> items;
    // Ids that match no item are dropped, so the result can be shorter than ItemIDs and its
    // positions need not line up with it.
    for (const std::string& id : ItemIDs)
        if (const Ref<ShipItem> item = ShipItem::GetItemById(id))
            items.push_back(item);
    return items;
}

namespace {

std::vector<Ref<BossItemReward>> allItems = Resettable(allItems);

} // namespace

const std::vector<Ref<BossItemReward>>& BossItemReward::AllItems() {
    // Loaded on first use and then kept. If nothing was found, the next call tries again.
    if (allItems.empty())
        allItems = Resources::LoadAll<BossItemReward>(Folder);
    return allItems;
}

Ref<ShipItem> BossItemReward::GetRewardItemByLevel(E_BOSS_TYPE bossType, E_QUEST_DIFFICULTY difficulty) {
    const auto found = std::ranges::find_if(
        AllItems(), [&](const Ref<BossItemReward>& reward) { return reward && reward->BossType == bossType; });
    if (found == AllItems().end()) {
        Log::Error("{0}.{1} no data found for boss {2}", "BossItemReward", "GetRewardItemByLevel", bossType);
        return nullptr;
    }
    // The difficulty is used directly as a row number, unlike RowForLevel, which compares Level.
    // The rows must therefore stand in order of difficulty. A negative value turns into a huge one
    // here and fails the range test below.
    const auto index = static_cast<size_t>(ToInt(difficulty));
    const std::vector<BossRewardData>& rows = (*found)->BossData;
    if (index >= rows.size() || rows[index].Items.empty()) {
        Log::Error("{0}.{1} no items at {3} for boss {2}", "BossItemReward", "GetRewardItemByLevel", bossType,
                   difficulty);
        return nullptr;
    }
    // Can still be null, without a log entry, when the row holds only consumables.
    return FirstNonConsumable(rows[index].Items);
}

Ref<BossItemReward> BossItemReward::GetBossItemByBossType(E_BOSS_TYPE bossType) {
    // If two assets name the same boss, the first one loaded wins.
    for (const Ref<BossItemReward>& reward : AllItems())
        if (reward && reward->BossType == bossType)
            return reward;
    Log::Error("BossItemReward.GetBossItemByBossType No boss reward of boss type {0}", bossType);
    return nullptr;
}

// An item listed in several rows or by several bosses appears once for each listing.
std::vector<Ref<ShipItem>> BossItemReward::GetAllBossItemsOfRarity(E_ITEM_RARITY rarity) {
    std::vector<Ref<ShipItem>> items;
    for (const Ref<BossItemReward>& reward : AllItems())
        for (const BossRewardData& row : reward->BossData)
            for (const Ref<ShipItem>& item : row.Items)
                if (item && item->ItemRarity == rarity && !item->IsConsumable())
                    items.push_back(item);
    return items;
}

// Grouped by rarity, from common up to legendary; an item of any other rarity is left out.
std::vector<Ref<ShipItem>> BossItemReward::GetAllBossItems() {
    std::vector<Ref<ShipItem>> items;
    for (const E_ITEM_RARITY rarity :
         {E_ITEM_RARITY::COMMON, E_ITEM_RARITY::UNCOMMON, E_ITEM_RARITY::RARE, E_ITEM_RARITY::LEGENDARY})
        std::ranges::copy(GetAllBossItemsOfRarity(rarity), std::back_inserter(items));
    return items;
}

// Ignores case. Consumables are not in the list searched, so their ids give false even when a boss
// drops them. The list is built anew on each call, which matters if this is called often.
bool BossItemReward::IsBossItem(std::string_view itemId) {
    const std::string wanted = ToLower(itemId);
    return std::ranges::any_of(GetAllBossItems(),
                               [&](const Ref<ShipItem>& item) { return ToLower(item->ID) == wanted; });
}

void BossItemReward::SpawnReward(E_BOSS_TYPE bossType, Vec3 spawnPosition, Vec3 targetPosition) {
    if (const Ref<BossItemReward> reward = GetBossItemByBossType(bossType))
        reward->SpawnChest(spawnPosition, targetPosition);
}

// Takes the first row whose Level is at least the one asked for, so rows should ascend. With rows
// at 1, 5 and 10, level 4 gets the row for 5, while level 12 finds none and falls back to the
// first. The pointer leads into BossData and is null only when there are no rows.
const BossRewardData* BossItemReward::RowForLevel(int bossLevel) const {
    for (const BossRewardData& row : BossData)
        if (row.Level >= bossLevel)
            return &row;
    return BossData.empty() ? nullptr : &BossData.front();
}

void BossItemReward::SpawnChest(Vec3 spawnPosition, Vec3 targetPosition) {
    PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    if (!profile || !BrinkoObjectManager::Instance)
        return;
    const int bossLevel = profile->GetLowestUndefeatedBossLevel(BossType);
    const BossRewardData* row = RowForLevel(bossLevel);
    // Having no rows is an error only at level 1 or above, where the chest's kind and contents
    // come from the row. Below 1, meaning no level is left to beat, neither is read from it.
    if (!row && bossLevel >= 1) {
        Log::Error("BossItemReward.SpawnChest: no rows for boss {0}", BossType);
        return;
    }
    const E_COLLECTABLE_ITEM kind = bossLevel < 1 ? E_COLLECTABLE_ITEM::CHEST_COMMON : row->ChestType;
    const Ref<CollectableItem_Chest> chest = BrinkoObjectManager::Instance->GetCollectable<CollectableItem_Chest>(kind);
    if (!chest)
        return;
    // The height is dropped to 0 whatever the spawn point's was, and the chest is turned half a
    // circle about the vertical axis.
    chest->Self().SetPose(WithY(spawnPosition, 0), FromEuler(0, 180, 0));
    chest->Self().SetLocalScale(Vec3(ChestScale));
    chest->ChestRarity = RarityOfChest(kind);
    // A boss with no level left pays a chest filled by the player's level; otherwise the row's
    // items are shuffled into it.
    chest->RewardsToGive = bossLevel < 1 ? BrinkoRewards::PopulateChest(profile->PlayerLevel)
                                         : BrinkoRewards::ShuffleRewardsNewArray(row->Items);
    // The boss counts as beaten once its cards are taken; a game left before then meets it again, with its chest,
    // rather than holding a chest that would deal other cards.
    chest->HeldUntilOpened = false;
    chest->SetTargetPosition(targetPosition);
    chest->SpawnType = E_COLLECTABLE_SPAWN_TYPE::ARC_TO_POSITION;
    const Ref<BossItemReward> self(this);
    // The handler keeps its own copy of the rewards as they stand now, so RewardsToGive must be
    // set before this line.
    chest->OnChestCollectedEvent.Add(chest.Get(), [self, items = chest->RewardsToGive] {
        // The routine runs on the GameManager, so the wait for the item is not tied to the chest.
        if (GameManager::Instance() && self)
            GameManager::Instance()->StartRoutine(
                Callback(items, skerrow::Callback<>(self, [self] { self->SaveBossKillState(); })));
    });
    // Also for a common chest of a boss beaten at every level, which shows its first row's text.
    const std::string notification = row ? row->NotificationId : std::string();
    // The handler copies the id, so it does not depend on the row when the rewards are shown.
    if (!notification.empty())
        chest->OnChestRewardsShownEvent->Add(
            chest.Get(), [notification] { NotificationText::TryShowNotificationText(notification); });
    // Activated last, once its contents, flight target and handlers are all in place.
    chest->Self().SetActive(true);
}

// The profile is updated before the event is raised, so listeners that look at it find the kill
// already recorded.
void BossItemReward::SaveBossKillState() const {
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->KillBoss(BossType);
    if (MissionManager::Instance)
        MissionManager::Instance->OnBossChestCollected.Raise(BossType);
}

// The items are taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
Routine BossItemReward::Callback(std::vector<Ref<ShipItem>> items, skerrow::Callback<> whenFinished) {
    const Ref<ShipItem> bossItem = FirstNonConsumable(items);
    // Looks once a frame until the item is owned. There is no wait if the rewards hold no lasting
    // item or the player owns it already, and the wait ends if the profile is unloaded. The
    // callback runs in each of these cases.
    while (PlayerProfile::LoadedProfile && bossItem &&
           !PlayerProfile::LoadedProfile->PlayerInventory.OwnsItem(bossItem.Get()))
        co_await NextFrame();
    if (whenFinished)
        whenFinished();
}

} // namespace skerrow
