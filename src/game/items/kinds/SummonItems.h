#pragma once

#include "engine/audio/AudioClip.h"
#include "game/items/ShipItem.h"

namespace skerrow {

class BrinkoFriend;
class BrinkoFriend_Summon;
class PointToDirection;
class SharkBiteAnimController;
class WorldDraggable;

/// Calls up a creature from a portal astern, which fights beside the ship until its time is up and then sinks back.
/// It goes in the summon slot, and its cooldown waits until the creature is gone.
class Item_SummonFriendly : public ShipItem {
    REFLECTED(Item_SummonFriendly);

public:
    Ref<BrinkoFriend_Summon> SummonToSpawn;
    AudioClip SummonClip;
    float RiseDuration = 2;
    float SinkDuration = 3;
    /// Seconds that the creature fights.
    float Lifetime = 60;
    float TimeBeforeKill = 0;
    Ref<BrinkoFriend_Summon> SpawnedSummon;
    /// How deep under the water it rises from and sinks to.
    float SpawnHeight = -3;
    float TimeBeforeSink = 1;

    E_SLOT_TYPE SlotType() const override { return E_SLOT_TYPE::SUMMON; }
    void OnItemEnd() override;
    std::string GetItemStatsForCard() const override;
    void Fire() override;

private:
    void SpawnSummon();
    Ref<ParticleEmitter> SpawnPortalVFX(Vec3 position) const;
    void OnSummonKilled();
    void EndLifetime(Ref<BrinkoFriend_Summon> summon);
    Routine Sink(Ref<BrinkoFriend_Summon> summon);
};

/// Brings a friendly ship to sail with the player, one at a time.
class Item_SpawnFriendlyAI : public ShipItem {
    REFLECTED(Item_SpawnFriendlyAI);

public:
    Ref<BrinkoFriend> FriendToSpawn;
    Ref<BrinkoFriend> SpawnedFriend;

    void OnItemEnd() override;
    std::string GetItemStatsForCard() const override;
    void Fire() override;
    bool IsFriendlyAlive() const;
};

/// Drops a decoy astern that draws fire until its time runs out.
class Item_Decoy : public ShipItem {
    REFLECTED(Item_Decoy);

public:
    Ref<BrinkoFriend> FriendToSpawn;
    float Lifetime = 30;

    std::string GetItemStatsForCard() const override;
    void Fire() override;
};

/// An arrow at the ship's bow that points to the nearest island with a camp boss, while that island is off screen.
class Item_BossFinder : public ShipItem {
    REFLECTED(Item_BossFinder);

public:
    Ref<PointToDirection> PointToTarget;
    std::vector<Ref<SceneObject>> BossCamps;
    TimedAction FindBossEvent;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    std::string GetItemStatsForCard() const override;

private:
    void UpdatePointer();
    void ShowArrow(bool shown) const;
};

/// Sends a shark to a spot that the player drags on the water, where it takes the first enemy it meets.
class Item_SharkBite : public ShipItem {
    REFLECTED(Item_SharkBite);

public:
    /// Seconds that the marker can be dragged before the shark comes.
    static constexpr float MarkerSeconds = 3;

    Ref<SharkBiteAnimController> BiteControllerPrefab;
    Ref<SharkBiteAnimController> BiteController;

    void OnItemEnd() override;
    void Fire() override;

private:
    void SpawnDraggable();
    void SpawnShark();

    Ref<WorldDraggable> Marker;
    TimedAction SharkEvent;
};

} // namespace skerrow
