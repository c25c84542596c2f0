#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

/// What the kinds of armour share: their ratings add up on the ship for as long as they are equipped.
class ArmorItem : public ShipItem {
    REFLECTED(ArmorItem);

public:
    /// The fraction of each hit that is turned away.
    float ArmorRating = 0.25f;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    std::string GetItemStatsForCard() const override;

protected:
    ArmorItem() = default;

private:
    bool IsWorn = false;
};

/// Plain plating.
class Item_ShipArmor : public ArmorItem {
    REFLECTED(Item_ShipArmor);
};

/// Plating that also makes the ship faster.
class Item_ShipArmor_Legendary : public ArmorItem {
    REFLECTED(Item_ShipArmor_Legendary);

public:
    float SpeedBoost = 0.2f;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    std::string GetItemStatsForCard() const override;
};

/// Plating that glitters all over the hull. Status effects and lava look for its id, and spare the ship.
class Item_MagicArmor : public Item_ShipArmor {
    REFLECTED(Item_MagicArmor);

public:
    Ref<ParticleEmitter> ParticlePrefab;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;

private:
    void SpawnParticle();

    Ref<SceneObject> SpawnedParticle;
};

} // namespace skerrow
