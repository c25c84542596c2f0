/*
 * Lends the player an item from a pool and counts the kills made while it is equipped.
 * SetMissionRewards chooses the item, Initialize lends it and hooks the events, and OnEnemyKilled
 * adds progress until the mission completes. The player's death expires the mission. Completion
 * and cancellation both go through RemoveItem, which unhooks the equip and death listeners and
 * gives back the loan along with whatever it displaced.
 */
#include "game/missions/kinds/Mission_TestItem.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/UIMenuTab.h"
#include "game/items/ShipItem.h"
#include "game/missions/MissionManager.h"
#include "game/missions/kinds/MissionLoans.h"
#include "game/missions/kinds/MissionProgress.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

namespace skerrow {

REFLECT(Mission_TestItem, Mission, FIELDS(ItemPool));

Ref<ShipItem> Mission_TestItem::ItemToTest() const {
    return ShipItem::GetItemById(ItemIDToTest);
}

std::string Mission_TestItem::MissionInfo() const {
    const Ref<ShipItem> item = ItemToTest();
    // An id that matches no item is shown as it stands, so the description still names something.
    return item ? item->ItemName : ItemIDToTest;
}

std::vector<std::string> Mission_TestItem::UnequippedPoolItems() const {
    const Ref<Ship> player = GameManager::GetPlayer();
    std::vector<std::string> free;
    // Without a player ship nothing can be checked and the list stays empty, which callers read as
    // nothing free.
    for (const std::string& id : ItemPool)
        if (player && !player->IsItemEquipped(std::string_view(id)))
            free.push_back(id);
    return free;
}

bool Mission_TestItem::FoundPooledUnequippedItem() const {
    // The first two checks are shortcuts: with no player or an empty pool, the list would come
    // back empty anyway.
    return GameManager::GetPlayer() && !ItemPool.empty() && !UnequippedPoolItems().empty();
}

bool Mission_TestItem::DetermineIsAvailable(bool isHighReward) const {
    return Mission::DetermineIsAvailable(isHighReward) && FoundPooledUnequippedItem();
}

void Mission_TestItem::UseIcon() {
    if (const Ref<ShipItem> item = ItemToTest())
        IconName = item->IconName;
}

void Mission_TestItem::SetMissionRewards(bool isHighReward, bool highNumberRewards) {
    Mission::SetMissionRewards(isHighReward, highNumberRewards);
    const std::vector<std::string> free = UnequippedPoolItems();
    // An item not yet on the ship is preferred: with two in the pool and the first equipped, the
    // second is taken. If none is free, any from the pool will do, and an empty pool leaves
    // ItemIDToTest as it was.
    if (!free.empty())
        ItemIDToTest = GetRandom(free);
    else if (!ItemPool.empty())
        ItemIDToTest = GetRandom(ItemPool);
    UseIcon();
}

void Mission_TestItem::Initialize() {
    GiveItem();
    MissionManager::OnEnemyKilled.Add(this, &Mission_TestItem::OnEnemyKilled);
    MissionManager::Instance->OnPreMissionItemEquipped.Add(this, &Mission_TestItem::OnPreItemEquipped);
    GameManager::OnPlayerKilled.Add(this, &Mission_TestItem::Expire);
}

void Mission_TestItem::GiveItem() {
    const Ref<InGameHUD> hud = InGameHUD::Instance;
    // With no HUD there is no queue to wait in, so the item is handed over at once.
    if (!hud) {
        PlayerProfile::LoadedProfile->PlayerInventory.GiveItemForMission(ItemIDToTest, 1);
        return;
    }
    // With a HUD the loan is made only when this entry's turn comes, so the mission can run for a
    // while before the item is in the inventory. The paths that open no menu call
    // TryShowNextMethod themselves, to avoid holding up the entries behind them.
    hud->QueueMethod({this,
                      [this, hud] {
                          // Ended while it waited for its turn: there is nothing to lend any more.
                          if (HasEnded())
                              return hud->TryShowNextMethod();
                          PlayerProfile::LoadedProfile->PlayerInventory.GiveItemForMission(ItemIDToTest, 1);
                          if (hud->MenuTab)
                              hud->MenuTab->LoadInventoryWithItemsQueued({ItemIDToTest});
                          else
                              hud->TryShowNextMethod();
                      }},
                     true);
}

void Mission_TestItem::OnPreItemEquipped(int /*slotIndex*/, const std::string& previousItemId) {
    PreviousItemID = previousItemId;
    // Only the first equip is recorded. A later one would replace the id of the item that has to
    // go back in the slot.
    MissionManager::Instance->OnPreMissionItemEquipped.Remove(this, &Mission_TestItem::OnPreItemEquipped);
    MissionManager::SaveActiveMissions();
}

void Mission_TestItem::OnEnemyKilled(IDamageable& /*unit*/) {
    const Ref<Ship> player = GameManager::GetPlayer();
    // Any enemy counts, but only if the item is equipped at the moment of the kill: three kills
    // with it and two without make a progress of 3.
    if (!player || !player->IsItemEquipped(std::string_view(ItemIDToTest)))
        return;
    if (!AddProgress(*this, 1))
        return;
    // Unhooked first, so that no further kill is counted while the mission completes.
    MissionManager::OnEnemyKilled.Remove(this, &Mission_TestItem::OnEnemyKilled);
    CompleteMission();
}

// The loan goes back before the pay, so that the reward screen shows a ship without it.
void Mission_TestItem::CompleteMission() {
    // Guards the loan as well as the pay: a second call would otherwise try to return the item
    // again.
    if (HasEnded())
        return;
    RemoveItem();
    Mission::CompleteMission();
}

void Mission_TestItem::OnMissionCancelled() {
    MissionManager::OnEnemyKilled.Remove(this, &Mission_TestItem::OnEnemyKilled);
    RemoveItem();
}

void Mission_TestItem::RemoveItem() {
    // The equip listener goes before the loan is returned, so nothing that happens to the slot
    // from here on can overwrite PreviousItemID.
    if (MissionManager::Instance)
        MissionManager::Instance->OnPreMissionItemEquipped.Remove(this, &Mission_TestItem::OnPreItemEquipped);
    // Once the loan is settled, a death must no longer expire the mission.
    GameManager::OnPlayerKilled.Remove(this, &Mission_TestItem::Expire);
    ReturnLentItem(ItemIDToTest, PreviousItemID);
}

std::string Mission_TestItem::GetDescription() const {
    return fmt::format("In {} day, Kill {} enemies using the {}.", NumDaysToComplete(), RequiredAmount, MissionInfo());
}

SavedMissionData Mission_TestItem::GenerateSaveData() const {
    SavedMissionData data = Mission::GenerateSaveData();
    // The item comes first, then what it displaced. The second field is empty if the slot was
    // empty or the item has not been equipped yet.
    data.MissionInfo = fmt::format("{}#{}", ItemIDToTest, PreviousItemID);
    Log::Info("Test Mission Save: {}", data.MissionInfo);
    return data;
}

void Mission_TestItem::SetData(const SavedMissionData& data) {
    Mission::SetData(data);
    CancelNearExpiration();
    ItemIDToTest = GetItemIDToTestFromSave(data);
    PreviousItemID = GetPreviousItemIDFromSave(data);
    // A save without an item id gets one from the whole pool, with no check of what is already
    // equipped.
    if (ItemIDToTest.empty() && !ItemPool.empty())
        ItemIDToTest = GetRandom(ItemPool);
    UseIcon();
    // Nothing is lent here: GiveItem runs only from Initialize, so a restored mission does not
    // hand out a second copy.
    MissionManager::OnEnemyKilled.Add(this, &Mission_TestItem::OnEnemyKilled);
    GameManager::OnPlayerKilled.Add(this, &Mission_TestItem::Expire);
}

} // namespace skerrow
