#pragma once

#include "engine/base/Enum.h"
#include "game/missions/Mission.h"

namespace skerrow {

class Waypoint;

ENUM(E_FETCH_STATE, PICKUP, EQUIPPING, DELIVER);

/// Sends the player to a far hut for an item, which must be stowed in a slot and brought back to the hut that asked
/// for it. The item is lent: however the mission ends, it is taken back and what it displaced goes back in its slot.
class Mission_Fetch : public Mission {
    REFLECTED(Mission_Fetch);

public:
    // The readers of the saved text, which the profile also uses when it drops an expired fetch.
    static std::string GetItemIDToFetchFromSave(const SavedMissionData& data) { return data.InfoField(0); }
    static E_FETCH_STATE GetFetchStateFromSave(const SavedMissionData& data);
    static std::string GetPreviousItemIDFromSave(const SavedMissionData& data) { return data.InfoField(2); }

    static constexpr std::string_view DefaultFetchItemID = "fetch_goldtooth";

    std::string FetchItemID{DefaultFetchItemID};
    E_FETCH_STATE FetchState = E_FETCH_STATE::PICKUP;
    /// The far hut where the item waits; while it is brought back after a restore, the mission's own hut.
    Ref<MissionGiverBase> Target;
    /// On the far hut, then on the giver.
    Ref<Waypoint> Pointer;
    /// What the slot held before the item first went in; empty for an empty slot.
    std::string PreviousItemID;

    std::string MessageName() const override { return "Fetch"; }
    std::string GetDescription() const override;
    float GetProgress() const override;
    std::string GetProgressString() const override;
    void SetMissionRewards(bool isHighReward, bool highNumberRewards) override;
    /// Only where another idle hut lies 35 to 150 away.
    bool CanBeOfferedBy(const MissionGiver& giver) const override;
    void Initialize() override;
    void OnMissionCancelled() override;
    SavedMissionData GenerateSaveData() const override;
    void SetData(const SavedMissionData& data) override;

    /// Hands the item over at the far hut.
    void GiveItem();

private:
    void DrawFetchItem();
    void OnReached(MissionGiverBase& giver);
    void OnPreItemEquipped(int slotIndex, const std::string& previousItemId);
    void OnFetchItemEquipped(const std::string& itemId);
    void ReturnToGiver();
    void RemoveItem();
    void RegisterEventsForMission();
    void UnregisterEventsForMission();
    void PointAt(MissionGiverBase& target);
    void RemovePointer();
};

} // namespace skerrow
