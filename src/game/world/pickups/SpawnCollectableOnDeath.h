#pragma once

#include "game/core/data/Ranges.h"
#include "game/core/pools/PoolIds.h"
#include "game/ship/TargetTypes.h"
#include "game/world/pickups/CollectableItem.h"

namespace skerrow {

class BrinkoAIEntity;
class DestructableObject;

/// Drops pickups where its unit dies, once, and then removes itself.
class SpawnCollectableOnDeath : public Component {
    REFLECTED(SpawnCollectableOnDeath);

public:
    Ref<BrinkoAIEntity> Entity;
    bool DidSpawnCollectable = false;

    virtual void SpawnCollectable() = 0;

protected:
    void OnCreate() override;
    /// Where the unit's pickups appear.
    Vec3 DropPosition() const;
    /// Where a chest or a key appears: the drop position, or the open water nearest it when the unit dies over land
    /// or among the posts of a hut on stilts, as a galleon sailing past them may, for a chapter may need what lies
    /// there and no ship can come.
    Vec3 AfloatDropPosition() const;

private:
    void OnEntityKilled();
};

/// One chest of a fixed kind.
class SpawnCollectableOnDeath_Chest : public SpawnCollectableOnDeath {
    REFLECTED(SpawnCollectableOnDeath_Chest);

public:
    E_COLLECTABLE_ITEM Chest = E_COLLECTABLE_ITEM::CHEST_COMMON;
    E_COLLECTABLE_SPAWN_TYPE SpawnType = E_COLLECTABLE_SPAWN_TYPE::ARC_TOWARDS_PLAYER;
    /// Set by a story mission, and told when the chest is taken.
    Callback<> OnCollected;

    void SpawnCollectable() override;
    /// The first chest's: it counts for missions.
    void OnChestCollected();
};

/// One chest that grows with the player's level.
class SpawnCollectableOnDeath_ChestAdvanced : public SpawnCollectableOnDeath {
    REFLECTED(SpawnCollectableOnDeath_ChestAdvanced);

public:
    E_COLLECTABLE_SPAWN_TYPE SpawnType = E_COLLECTABLE_SPAWN_TYPE::ARC_TOWARDS_PLAYER;

    void SpawnCollectable() override;
};

/// A heap of goods.
class SpawnCollectableOnDeath_Goods : public SpawnCollectableOnDeath {
    REFLECTED(SpawnCollectableOnDeath_Goods);

public:
    E_COLLECTABLE_ITEM CollectableToSpawn = E_COLLECTABLE_ITEM::NONE;
    int NumGoodsToSpawn = 0;
    int GoodsValue = 0;

    void SpawnCollectable() override;
};

/// One row of a health drop's table: players above its level get its kind, chance and amount.
struct RandomHealthSpawn {
    RECORD(RandomHealthSpawn);

    RandomHealthSpawn() = default;
    explicit RandomHealthSpawn(int level) : Level(level) {}

    int Level = 0;
    E_COLLECTABLE_ITEM HealthToSpawn = E_COLLECTABLE_ITEM::HEALTH_SMALL;
    /// From a ship at full health to one with none.
    FloatRange SpawnChanceRange{0.25f, 0.75f};
    IntRange HealthRangeToGive{100, 300};

    float GetLerpedSpawnChance(float healthFraction) const;
    int GetLerpedHealthChance(float healthFraction) const;
};

/// Health scrap, by a chance that grows as the ship's health falls.
class SpawnCollectableOnDeath_Health : public SpawnCollectableOnDeath {
    REFLECTED(SpawnCollectableOnDeath_Health);

public:
    bool AlwaysSpawn = false;
    std::vector<RandomHealthSpawn> HealthSpawns;
    /// The row for the player's level when the unit woke.
    RandomHealthSpawn ChosenHealthSpawn;

    void SpawnCollectable() override;
    bool ShouldSpawnCollectable() const;
    int CalculateHealthToGive() const;
    void SpawnHealth(Vec3 position);

protected:
    void OnCreate() override;
};

/// A key.
class SpawnCollectableOnDeath_Key : public SpawnCollectableOnDeath {
    REFLECTED(SpawnCollectableOnDeath_Key);

public:
    void SpawnCollectable() override;
};

/// A ring of glow balls, more for a larger unit.
class SpawnCollectableOnDeath_TridentGlowBall : public SpawnCollectableOnDeath {
    REFLECTED(SpawnCollectableOnDeath_TridentGlowBall);

public:
    E_ENTITY_SIZE SpawnSize = E_ENTITY_SIZE::DEFAULT;

    void SpawnCollectable() override;
    void SpawnGlowBallAt(Vec3 position);
};

/// Drops pickups where its prop breaks, once, and then removes itself.
class SpawnCollectableOnDestroy : public Component {
    REFLECTED(SpawnCollectableOnDestroy);

public:
    Ref<DestructableObject> Destructable;
    bool DidSpawnCollectable = false;

    virtual void SpawnCollectable() = 0;

protected:
    void OnCreate() override;

private:
    void OnDestructableKilled();
};

/// A small heap of scrap.
class SpawnCollectableOnDestroy_Health : public SpawnCollectableOnDestroy {
    REFLECTED(SpawnCollectableOnDestroy_Health);

public:
    int HealthToGive = 100;

    void SpawnCollectable() override;
};

} // namespace skerrow
