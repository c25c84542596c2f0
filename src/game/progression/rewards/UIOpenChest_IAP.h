#pragma once

#include "game/progression/rewards/UIOpenChest.h"

namespace skerrow {

class UIOpenChest_Game;

/// Opens the chests kept in the inventory, such as those won on the prize wheel, one after another.
class UIOpenChest_IAP : public UIOpenChest {
    REFLECTED(UIOpenChest_IAP);

public:
    Ref<Button> BackButton;
    /// Set while the current chest waits to be opened.
    bool CanOpenChest = true;
    std::vector<E_ITEM_RARITY> Chests;
    Ref<UIOpenChest_Game> GameChestMenu;

    /// Fills the queue from the inventory and shows the first chest.
    void OpenMenu(bool showChestMesh) override;
    void OpenChest() override;
    ChestRewardsData GiveRewards() override;
    void SetReward(const ChestRewardsData&) override {}
    void OnMenuClosed() override;
    void NextChest();
    /// The back button: leaves whatever the queue holds.
    void CloseMenu();
    void OnUnopenedChestButtonIAPClick();
    void OnUnopenedChestButtonGameClick();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void RefreshUnopenedChests(bool showFirstChest);
    void ReturnToMenus();
    Routine CollectAndGoOn();
};

} // namespace skerrow
