/*
 * Turns running missions into saved records and back, and undoes what expired test and fetch
 * missions lent to the player. Restoring looks each record up by ID and fills a copy of the
 * mission it finds. The removal methods check the mission's kind first and ignore records of
 * another kind.
 */
#include "game/profile/PlayerProfile.h"

#include "game/core/managers/GameManager.h"
#include "game/items/ShipItem.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/missions/kinds/Mission_Fetch.h"
#include "game/missions/kinds/Mission_TestItem.h"
#include "game/missions/kinds/Mission_TestShip.h"
#include "game/ship/Ship.h"

namespace skerrow {

void PlayerProfile::SaveStory(std::string_view missionId, bool didComplete) {
    SavedStory.CurrentStoryID = missionId;
    SavedStory.DidComplete = didComplete;
    // Once CanStartMissions is true it is not worked out again, so later stories cannot lock side
    // missions. Without a MissionManager it stays false until a later call finds one.
    if (!SavedStory.CanStartMissions && MissionManager::Instance)
        SavedStory.CanStartMissions =
            MissionManager::Instance->HasCompletedStoryMission(StoryMission::UnlockSideMissionStoryID);
}

std::vector<Held<Mission>> PlayerProfile::GiveMissionFromSave() const {
    std::vector<Held<Mission>> missions;
    // Over a copy, since a mission may save the active missions while it is restored.
    for (const SavedMissionData& record : std::vector(SavedMissions)) {
        if (const Mission* original = Mission::GetMissionById(record.ID)) {
            // SetData must write to a copy, or one player's progress would end up in the shared
            // original. A record whose ID finds no mission is left out of the result.
            missions.push_back(CopyAsset(*original));
            missions.back()->SetData(record);
        }
    }
    return missions;
}

void PlayerProfile::SaveActiveMissions(const std::vector<Held<Mission>>& missions) {
    std::vector<SavedMissionData> records;
    for (const auto& mission : missions)
        if (mission)
            records.push_back(mission->GenerateSaveData());
    // Replaced in one step at the end, so the former list stays whole if GenerateSaveData throws.
    SavedMissions = std::move(records);
}

bool PlayerProfile::OwnsCollectables(const std::vector<E_STORY_COLLECTABLE>& collectables) const {
    // An empty list counts as owned.
    return std::ranges::all_of(collectables, [this](E_STORY_COLLECTABLE each) { return OwnsCollectable(each); });
}

void PlayerProfile::RemoveItemMissions(const SavedMissionData& expired) {
    if (As<Mission_TestItem>(Mission::GetMissionById(expired.ID)))
        TakeBackLentItem(Mission_TestItem::GetItemIDToTestFromSave(expired),
                         Mission_TestItem::GetPreviousItemIDFromSave(expired));
}

void PlayerProfile::RemoveFetchMissions(const SavedMissionData& expired) {
    if (As<Mission_Fetch>(Mission::GetMissionById(expired.ID)))
        TakeBackLentItem(Mission_Fetch::GetItemIDToFetchFromSave(expired),
                         Mission_Fetch::GetPreviousItemIDFromSave(expired));
}

// This runs on a half-read profile, perhaps during another's run, so it must not save, raise events or equip a ship.
void PlayerProfile::TakeBackLentItem(const std::string& lentId, const std::string& previousId) {
    // The lent item's index is looked up before the item is taken, while it can still be in the
    // loadout. If the previous item is unknown, this step is skipped and the lent one is still
    // taken.
    if (const auto previous = ShipItem::GetItemById(previousId))
        GiveItem(NextShipID, previous->SlotType(), previousId, GetSlotIndex(NextShipID, previous->SlotType(), lentId));
    if (PlayerInventory.OwnsItem(lentId))
        PlayerInventory.TakeItem(lentId, 1, *this, NextShipID);
}

void PlayerProfile::RemoveShipMissions(const SavedMissionData& expired) {
    Mission* mission = Mission::GetMissionById(expired.ID);
    if (!As<Mission_TestShip>(mission))
        return;
    const auto tested = Ship::GetPlayerShip(Mission_TestShip::GetShipIDToTestFromSave(expired));
    if (!tested)
        return;
    std::string previousId = Mission_TestShip::GetPreviousShipIDFromSave(expired);
    // The ship used before the test may have left the catalogue, so the starting ship stands in
    // for it.
    if (!Ship::GetPlayerShip(previousId))
        previousId = GameManager::StartingShipID;

    // Must come before RemoveShip and the change of NextShipID: once the tested ship is gone,
    // GetPlayerShip would return an empty loadout to copy.
    CopyLoadout(GetPlayerShip(NextShipID), previousId);
    if (As<Mission_TestUnownedShip>(mission))
        RemoveShip(tested);
    NextShipID = previousId;
}

} // namespace skerrow
