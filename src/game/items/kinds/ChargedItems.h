#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

class ProgressBar;

/// An active item that charges while its slot is held and fires when it is let go.
class Item_HoldToCharge : public ShipItem {
    REFLECTED(Item_HoldToCharge);

public:
    /// Seconds of holding for a full charge.
    float TimeToMaxCharge = 1;
    E_POOL_VFX ChargeVFX = E_POOL_VFX::POWER_STONE_CHARGE;
    /// 0 to 1.
    float ChargeLevel = 0;
    Ref<UIBrinkoDragDropItem> ItemSlot;
    /// The meter over the slot.
    Ref<ProgressBar> ProgressBar;
    bool IsHolding = false;

    /// 0 until the charge is full, then 1.
    float AdjustedChargeLevel() const { return std::floor(ChargeLevel); }

    void OnItemEnd() override;
    std::string GetItemStatsForCard() const override;

protected:
    void ProcessActiveSlotPressed(bool pressed) override;

private:
    void ChargeItem();
    Routine ChargeItemRoutine();
};

/// Fires a beam from the bow that is wide and strong only when the charge was full.
class Item_PowerStone : public Item_HoldToCharge {
    REFLECTED(Item_PowerStone);

public:
    /// Seconds the beam lasts.
    float Duration = 3;
    FloatRange LineWidthRange{1, 3};

    void Fire() override;
};

} // namespace skerrow
