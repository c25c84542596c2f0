#pragma once

#include "engine/scene/Component.h"
#include "game/items/ItemEnums.h"
#include "game/world/WorldLocale.h"
#include "game/world/chunks/IslandModifier.h"
#include "game/world/volumes/IActivate.h"

namespace skerrow {

/// One of the sea's fixed places for an island, which becomes its first child. The island is hidden while the ship is
/// far away, and its placeholders turn into enemies and props when it is first needed.
class IslandTrigger : public Component, public IActivate {
    REFLECTED(IslandTrigger);

public:
    /// An UNCOMMON island keeps only the enemies nearer than this.
    static constexpr float CloseGuardDistance = 8;

    E_WORLD_LOCALE IslandLocale = E_WORLD_LOCALE::NONE;
    E_ISLAND_MODIFIER IslandModifier = E_ISLAND_MODIFIER::NONE;
    /// A building site's name in the MapTextLookup.
    int MapNameIndex = -1;
    E_ITEM_RARITY IslandRarity = E_ITEM_RARITY::COMMON;
    bool CanGiveDabloonReward = true;

    /// Chosen as a building site of this world.
    bool ShouldStay = false;
    Ref<SceneObject> IslandGO;
    /// The placeholders have been spawned.
    bool IsInitialized = false;
    int TotalEnemies = 0;
    int TotalTowers = 0;

    /// Hides a newly placed island. Only a plain one waits for the ship before it spawns its placeholders.
    void Initialize();
    /// Takes the first child as the island.
    void Setup();
    /// Lets the next activation spawn placeholders again.
    void ResetTrigger() { IsInitialized = false; }

    bool IsActive() const override;
    void Activate() override;
    void Deactivate() override;

    void SpawnDummies();
    void SetEnemyTotals();
    /// The last enemy of an island with towers pays a dabloon.
    void OnEnemyDefeated();
    void GiveDabloonsReward();

    // These thin out placeholders, and so come before SpawnDummies.
    /// Leaves only the enemies close to the island.
    void DestroyAllEnemiesInRange();
    void DeleteAllButOneCampEnemies();
    void DestroyGoldBoat();
    void DestroyAllEnemies();
    void DestroyDummies();

private:
    Ref<SceneObject> FindIsland();
};

} // namespace skerrow
