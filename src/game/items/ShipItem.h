#pragma once

#include "engine/assets/Asset.h"
#include "game/items/ItemEnums.h"
#include "game/profile/Currency.h"
#include "game/ship/SlotType.h"
#include "game/ship/StatusEffectData.h"

namespace skerrow {

/// An entry of the item catalogue or, copied, an item in a ship's slot.
// PENDING: everything but what the profile asks of the catalogue.
class ShipItem : public Asset {
    REFLECTED(ShipItem);

public:
    static const std::vector<Ref<ShipItem>>& AllItems();
    /// The empty text and "empty" name no item.
    static Ref<ShipItem> GetItemById(std::string_view id);

    std::string ID;
    std::string ItemName;
    std::string IconName;
    E_ITEM_TYPE ItemType{};
    E_ITEM_RARITY ItemRarity{};
    Currency Cost;
    /// 0 is no limit.
    int MaxEquipCount = 0;

    IntRange DamageRange;
    FloatRange AttackRange;
    StatusEffectList StatusEffects;
    float CooldownTimer = 0;

    int BaseDamage() const { return DamageRange.Average(); }
    float MaxRange() const { return AttackRange.RangeEnd; }
    virtual void Init() {}
    virtual void OnItemBegin(int /*slotIndex*/) {}
    virtual void OnItemEnd() {}
    virtual void OnOwningSlotPressed(bool /*isPressed*/) {}
    virtual E_SLOT_TYPE SlotType() const;
    Currency SellCost() const { return Cost / 2; }
    bool CanShowCooldown = true;
    float CooldownTime() const { return 1; }
    void HideRangeIndicator() {}
};

} // namespace skerrow
