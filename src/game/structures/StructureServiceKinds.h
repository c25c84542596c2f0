#pragma once

#include "game/hud/radar/RadarController.h"
#include "game/items/ItemEnums.h"
#include "game/profile/Currency.h"
#include "game/ship/TargetTypes.h"
#include "game/structures/StructureService.h"
#include "game/structures/Structure_Stronghold.h"

namespace skerrow {

class BrinkoFriend;
class HealthWindowSettings;

/// Refills one of a stronghold's stores.
class StructureService_Ammo : public StructureService {
    REFLECTED(StructureService_Ammo);

public:
    E_STRONGHOLD_AMMO_TYPE AmmoType = E_STRONGHOLD_AMMO_TYPE::BOTTOM;
    int AmmoCount = 20;

    int GetAmmoCount() const { return AmmoCount; }
    int GetQty() const override { return AmmoCount; }
    std::string GetRewardText() const override;
    std::string GetUnownedDescription() const override;
    void GiveResource(Structure& owner) override;
};

/// A forge level: owned, it opens the anvil for items of its rarity; its collection gives the forged item.
class StructureService_Blacksmith : public StructureService {
    REFLECTED(StructureService_Blacksmith);

public:
    E_ITEM_RARITY ForgeRarity = E_ITEM_RARITY::COMMON;
    E_ITEM_RARITY CraftingRarity = E_ITEM_RARITY::UNCOMMON;

    std::string GetUnownedDescription() const override;
    std::string GetOwnedInfoText() const override { return "Enter"; }
    void GiveResource(Structure& owner) override;
    std::string GetResourceSpriteName(const Structure& owner) const override;
};

/// A payout in one currency: a bank's gold, or a vessel's gems.
class StructureService_Currency : public StructureService {
    REFLECTED(StructureService_Currency);

public:
    E_CURRENCY_TYPE CurrencyType = E_CURRENCY_TYPE::GOLD;
    int CurrencyAmount = 0;

    int GetQty() const override { return CurrencyAmount; }
    std::string GetRewardText() const override;
    std::string GetUnownedDescription() const override;
    std::string GetServiceOwnedCompleteMessage() const override;
    void GiveResource(Structure& owner) override;
    Color GetCurrencyColor() const;
    /// "Gold" whatever the amount; "Emerald" or "Emeralds" and the like.
    std::string CurrencyName() const;
};

/// A friendly ship that joins the player's fleet.
class StructureService_Friendly : public StructureService {
    REFLECTED(StructureService_Friendly);

public:
    Ref<BrinkoFriend> FriendToSpawn;

    std::string GetUnownedDescription() const override;
    std::string GetServiceOwnedCompleteMessage() const override { return "+1 " + OwnedProperties.CollectName; }
    void GiveResource(Structure& owner) override;
};

/// A delivery of goods.
class StructureService_Goods : public StructureService {
    REFLECTED(StructureService_Goods);

public:
    E_ENTITY_SIZE Size = E_ENTITY_SIZE::SMALL;
    int GoodsAmount = 0;

    int GetQty() const override { return GoodsAmount; }
    std::string GetRewardText() const override;
    std::string GetUnownedDescription() const override;
    std::string GetServiceOwnedCompleteMessage() const override;
    void GiveResource(Structure& owner) override;
    Color GetGoodsColor() const;
};

/// Mends the ship and every friendly ship as soon as it is bought; its collection gives nothing more.
class StructureService_Heal : public StructureService {
    REFLECTED(StructureService_Heal);

public:
    Ref<HealthWindowSettings> HealthConfig;

    std::string GetUnownedDescription() const override;
    void OnServiceTimerStarted() override;

private:
    Routine Heal(Ref<HealthWindowSettings> config);
};

/// A lighthouse's radar.
class StructureService_Radar : public StructureService {
    REFLECTED(StructureService_Radar);

public:
    RadarSettings Radar;

    std::string GetUnownedDescription() const override;
    void GiveResource(Structure& owner) override;
};

/// Places an object by the structure, such as a lighthouse's repair ship.
class StructureService_SpawnPrefab : public StructureService {
    REFLECTED(StructureService_SpawnPrefab);

public:
    Ref<SceneObject> PrefabToSpawn;
    /// The child of the structure at which it is placed; the structure itself when it has none of that name.
    std::string SpawnTransformName;

    std::string GetUnownedDescription() const override;
    void GiveResource(Structure& owner) override;
};

} // namespace skerrow
