#pragma once

#include "game/missions/Mission.h"

namespace skerrow {

class IDamageable;
class ShipItem;

/// Lends the player an item to try out on enemies for a day: each kill while it is equipped counts. However the
/// mission ends, the item goes back, and what it displaced returns to its slot.
class Mission_TestItem : public Mission {
    REFLECTED(Mission_TestItem);

public:
    // The readers of the saved text, which the profile also uses when it drops an expired test.
    static std::string GetItemIDToTestFromSave(const SavedMissionData& data) { return data.InfoField(0); }
    static std::string GetPreviousItemIDFromSave(const SavedMissionData& data) { return data.InfoField(1); }

    /// The items that this mission may lend.
    std::vector<std::string> ItemPool;
    std::string ItemIDToTest = "Ship ID Here";
    /// What the slot held before the item first went in; empty for an empty slot.
    std::string PreviousItemID;

    std::string MessageName() const override { return "Testing"; }
    std::string MissionInfo() const override;
    std::string GetDescription() const override;
    void SetMissionRewards(bool isHighReward, bool highNumberRewards) override;
    void Initialize() override;
    void OnMissionCancelled() override;
    void CompleteMission() override;
    SavedMissionData GenerateSaveData() const override;
    void SetData(const SavedMissionData& data) override;

    Ref<ShipItem> ItemToTest() const;

protected:
    int NumDaysToComplete() const override { return 1; }
    bool DetermineIsAvailable(bool isHighReward) const override;

private:
    /// The pool's items that the ship does not carry now.
    std::vector<std::string> UnequippedPoolItems() const;
    bool FoundPooledUnequippedItem() const;
    void GiveItem();
    void RemoveItem();
    void OnEnemyKilled(IDamageable& unit);
    void OnPreItemEquipped(int slotIndex, const std::string& previousItemId);
    void UseIcon();
};

} // namespace skerrow
