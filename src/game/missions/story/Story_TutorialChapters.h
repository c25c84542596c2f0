#pragma once

#include "game/missions/kinds/Mission_Collect.h"
#include "game/missions/story/StoryMissionKinds.h"

namespace skerrow {

class BrinkoLootEntity;
class ShipItem;

/// Upgrade an item with dabloons at the pirates' cove.
class Story_DabloonUpgrade : public StoryMission_DelayedStart {
    REFLECTED(Story_DabloonUpgrade);

public:
    /// On the cove.
    Ref<Waypoint> MyWaypoint;

    void Initialize() override;
    void CompleteMission() override;
    std::string GetDescriptionForCaptainsLog() const override {
        return "Upgrade an item with dabloons at the pirates cove.";
    }

protected:
    void InitializeStory() override;

private:
    void RemoveWaypoint();
};

/// Sail to the shop and equip the new items.
class Story_EquipTutorialItems : public StoryMission_DelayedStart {
    REFLECTED(Story_EquipTutorialItems);

public:
    static constexpr float SecondsUntilDone = 120;

    /// The items to equip; empty entries count as not equipped.
    std::vector<Ref<ShipItem>> Items;
    /// On the shop.
    Ref<Waypoint> Point;

    /// Points at the inventory instead of the services while no new item is equipped.
    bool ShowMenu() const override;
    void CompleteMission() override;

    bool AnyItemsEquipped() const;

protected:
    void InitializeStory() override;

private:
    void GoToShop();
    void OnShopMenuClosed();
    void RemoveWaypoint();
};

/// Find the tutorial gold boat of the dabloon island and collect its chest.
class Story_FindTutorialGoldBoat : public StoryMission_DelayedStart {
    REFLECTED(Story_FindTutorialGoldBoat);

public:
    Ref<BrinkoLootEntity> GoldBoat;
    /// On the boat.
    Ref<Waypoint> Point;

    /// Passed over while the dabloon island holds no gold boat afloat.
    bool ShouldSkip() const override { return !FindTutorialGoldBoat(); }
    void Initialize() override;
    void CompleteMission() override;

    /// Logs an error when there is none.
    Ref<BrinkoLootEntity> FindTutorialGoldBoat() const;

protected:
    void InitializeStory() override;

private:
    void OnCollected(E_MISSION_COLLECT_TYPE type, int amount);
    void RemoveWaypoint();
};

} // namespace skerrow
