#pragma once

#include "game/progression/rewards/UIOpenChest.h"

namespace skerrow {

class UIOpenChest_IAP;

/// Opens a chest that was won in play, or any chest whose cards the HUD hands over.
class UIOpenChest_Game : public UIOpenChest {
    REFLECTED(UIOpenChest_Game);

public:
    ChestRewardsData ChestReward;
    /// The chests still to open when the screen was reached from a chest menu.
    std::vector<E_ITEM_RARITY> Chests;
    bool IsInBuyChestMenu = false;
    Ref<UIOpenChest_IAP> IAPChestMenu;

    void SetReward(const ChestRewardsData& data) override { ChestReward = data; }
    /// The way in from the HUD's queue, after SetReward.
    void OpenMenu(bool showChestMesh) override;
    /// The way in from a chest menu, which opens the game chests that the inventory holds, one by one.
    void OpenFromChestMenu(bool showChestMesh);
    void OpenChest() override;
    ChestRewardsData GiveRewards() override;
    void OnMenuClosed() override;
    void NextChest();
    void OnUnopenedChestButtonIAPClick();
    void OnUnopenedChestButtonGameClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnAllCardsSetup() override;

private:
    void ShowChestModel(bool showChestMesh);
    void RefreshUnopenedChests();
    void FillQueue();
    /// Fresh cards for the first queued chest.
    void PrepareFirstQueued();
    void LeaveScreen();
};

} // namespace skerrow
