#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

class HealingAura;
class IBrinkoAI;

/// A large repair in steps one second apart. It is not spent at full health.
class Item_BurstHeal : public ShipItem {
    REFLECTED(Item_BurstHeal);

public:
    int HealthToGive = 100;
    int NumSteps = 6;

    void Fire() override;
    std::string GetItemStatsForCard() const override;
};

/// A small repair once a cooldown, while the ship is damaged.
class Item_HealOverTime : public ShipItem {
    REFLECTED(Item_HealOverTime);

public:
    int HealAmount = 5;

    void OnItemBegin(int idx) override;
    bool GetTargets() override;
    void Fire() override;
    std::string GetItemStatsForCard() const override;
};

/// A small repair once a cooldown, needed or not.
class Item_ShipRepair : public ShipItem {
    REFLECTED(Item_ShipRepair);

public:
    /// For each firing, whatever the cooldown.
    int HealthPointsPerSecond = 5;

    void Fire() override;
};

/// Repairs the ship and every friend in range, whenever one of those friends is damaged.
class Item_HealEntitiesInRange : public ShipItem {
    REFLECTED(Item_HealEntitiesInRange);

public:
    int HealAmount = 1;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    bool GetTargets() override;
    void Fire() override;
    std::string GetItemStatsForCard() const override;

private:
    bool IsFriendInRange(const IBrinkoAI* unit) const;

    /// The ring of the current equip, which marks the friends that it reaches.
    Ref<HealingAura> HealingAuraComp;
};

} // namespace skerrow
