#pragma once

#include "engine/scene/Component.h"
#include "game/profile/Currency.h"
#include "game/world/IDiscoverable.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class Interaction;
class ShopInventoryData;

/// Finds room beside a shop for a newly chosen ship.
class ShopSpawnVolume : public Component {
    REFLECTED(ShopSpawnVolume);

public:
    static constexpr int MAX_NUM_TRIES = 20;

    float RadiusIncreaseAmount = 0.1f;
    Ref<SceneObject> ShopCenter;

    /// A point this far from land and enemies: the ship's own place if that will do, or else one close by.
    Vec3 FindEmptyPointInBounds(float radius) const;
};

/// A harbour. While the ship lies in its trigger it is the game manager's CurrentShop, and offers the services menu.
class ShopAccessVolume : public Component, public IDiscoverable {
    REFLECTED(ShopAccessVolume);

public:
    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::NONE;
    /// What it costs to make the locale a place to start from.
    Currency UnlockPrice{.Gold = 500};
    /// The model, whose place is the shop's on the maps.
    Ref<SceneObject> ShopTransform;
    std::string SpriteName = "Shop";
    Ref<SceneObject> TargetCircle;
    Ref<ShopInventoryData> ShopInventory;
    /// Leaves the shop when the player spawns, with the locale added to its name.
    Ref<SceneObject> GenericTriggerVolume;
    /// A story giver's hut, which the shop puts up at SpawnOffset from its locale's start island.
    Ref<SceneObject> MissionHutTemplate;
    Vec3 SpawnOffset{0};

    std::vector<std::string> StandardItemsNames;
    std::vector<std::string> SpecialItemNames;
    Ref<ShopSpawnVolume> SpawnVolume;
    Ref<Interaction> InteractionComp;

    Currency UnlockCost() const { return UnlockPrice; }
    Ref<SceneObject> ShopMeshTransform() const { return ShopTransform; }

    void OnPlayerEnteredTrigger();
    void OnPlayerExitedTrigger();
    void OnInteract();

    /// The stock changes only when its time is up.
    void TryRefreshShopInventory() { RefreshInventory(false); }
    void ForceRefreshInventory() { RefreshInventory(true); }
    void UpdateShopItemsUI();
    /// Takes a bought special item off the shelf, and reopens the shop on the card before it.
    void RemoveSpecialItem(const std::string& itemID);

    bool ShouldSave() const override { return true; }
    bool HasBeenDiscovered() const override { return Discovered; }
    void SetHasBeenDiscovered(bool discovered) override { Discovered = discovered; }
    Vec3 WorldPosition() const override { return Self().Position(); }
    void Discover() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Routine Open();
    void PlaceStoryHut();
    void OnPlayerSpawned();
    void RefreshInventory(bool force);
    Vec3 MapPosition() const;

    bool Discovered = false;
};

} // namespace skerrow
