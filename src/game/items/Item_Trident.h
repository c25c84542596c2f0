#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

class TridentWeapon;
class UITridentProgress;

/// The weapon that the story's three pieces make, and the only one that finishes the final boss. It fills up with
/// glow balls, is raised once the boss is down to half its health, charges, and is spent when it strikes.
class Item_Trident : public ShipItem {
    REFLECTED(Item_Trident);

public:
    static constexpr int GlowBallsNeeded = 50;

    Ref<TridentWeapon> TridentPrefab;
    Ref<UITridentProgress> ProgressPrefab;
    Ref<UIBrinkoDragDropItem> ItemSlot;
    /// Over the ship, once raised.
    Ref<TridentWeapon> Trident;
    /// The count on the slot.
    Ref<UITridentProgress> ProgressTracker;
    bool IsCharged = false;
    TimedAction BossHealthCheckEvent;
    bool IsBossBelowHalfHealth = false;

    bool CanShowCost() const override { return false; }
    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    void Fire() override;

private:
    static constexpr float SlotDelay = 0.25f;
    static constexpr float CheckPeriod = 1;

    void InitializeSlot();
    /// After the HUD has laid its bars out again: a counter that went with its old slot is made again on the new one.
    void FollowSlot();
    void OnCollected(int amount);
    void StartCheckingForBossHalfHealth();
    void CheckForBossBelowHalfHealth();
    void OnTridentReady();
    void OnTridentLaunched();
    void RaiseTrident();
    void ShowSlotFill(float fill) const;
    /// 0 to 1, of the balls needed.
    float Progress() const;
    /// Full while the trident is out of reach, and falling as the balls come in.
    float SlotFill() const;

    TimedAction SlotEvent;
    /// The balls gathered, kept here rather than only on the counter, which lives and dies with the HUD's slot.
    int Collected = 0;
    bool Fired = false;
};

} // namespace skerrow
