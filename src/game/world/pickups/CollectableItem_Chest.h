#pragma once

#include "game/items/ItemEnums.h"
#include "game/world/pickups/CollectableItem.h"

#include <functional>
#include <memory>

namespace skerrow {

class ShipItem;

/// A chest for the hull to bump into. Its rewards are shown when it is taken; it never expires.
class CollectableItem_Chest : public CollectableItem {
    REFLECTED(CollectableItem_Chest);

public:
    E_ITEM_RARITY ChestRarity = E_ITEM_RARITY::COMMON;
    /// Set by the spawner.
    std::vector<Ref<ShipItem>> RewardsToGive;
    /// Raised when the chest is taken, then cleared.
    Event<> OnChestCollectedEvent;
    /// Raised a second after its rewards were shown, then cleared. Whoever listens then is taken along when the chest
    /// is collected, so that the copy can go out again meanwhile with listeners of its own.
    std::shared_ptr<Event<>> OnChestRewardsShownEvent = std::make_shared<Event<>>();
    /// A chest found at sea is held in the inventory until its screen opens it, so that a game closed meanwhile keeps
    /// it to open later. A boss's chest is not: its cards are its boss's, and until they are taken the boss stands
    /// again in the next run with its chest. True again once the copy is back in its pool.
    bool HeldUntilOpened = true;
    /// Runs once, just before the cards of this use are given; cleared when the copy goes back to its pool.
    std::function<void()> BeforeRewardsGiven;

    static Color GetVFXColor(E_ITEM_RARITY rarity);
    void OnCollected() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine StashAfterLifetime() override;

private:
    int Uses = 0;
};

/// A key of a rarity that the player's level allows, drawn anew each time it comes out.
class CollectableItem_Key : public CollectableItem {
    REFLECTED(CollectableItem_Key);

public:
    /// One mesh for each rarity, in their order.
    Ref<SceneObject> MeshHolder;
    E_ITEM_RARITY KeyRarity = E_ITEM_RARITY::COMMON;

    void OnCollected() override;

protected:
    void OnEnable() override;
};

} // namespace skerrow
