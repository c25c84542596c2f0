#pragma once

#include "game/missions/kinds/Mission_Collect.h"
#include "game/world/pickups/CollectableItem.h"

namespace skerrow {

class TrailRibbon;

/// A pickup that flies to whoever comes near enough, and pays a moment after it is taken.
class CollectableItem_MoveToPlayer : public CollectableItem {
    REFLECTED(CollectableItem_MoveToPlayer);

public:
    /// What it is worth; set by the spawner.
    int Amount = 0;
    /// How often a timed-out pickup blinks before it goes.
    int NumTimesToBlink = 10;
    /// The wait between blinks, from RangeEnd down to RangeStart.
    FloatRange BlinkRange{0.05f, 0.25f};
    Ref<TrailRibbon> TrailRendComp;
    /// The flight to a collector has begun.
    bool IsMoving = false;

    /// Pays what the pickup is worth. It is given the values that held when the pickup was taken.
    virtual void GiveReward(int amount) = 0;
    /// Whether the pickup heeds contacts at all.
    virtual bool DetermineCanInteract() const { return true; }
    virtual void OnMoveStart();
    void OnCollected() override;

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine StashAfterLifetime() override;

    /// Lets the pickup be seen again after a blink that its flight cut short.
    void ShowRenderer() const;

private:
    Routine MoveToTarget(Ref<Body> target);
    void SetTrailVisible(bool visible) const;
};

/// Gold, for the ship or a gold perk boat.
class CollectableItem_Coin : public CollectableItem_MoveToPlayer {
    REFLECTED(CollectableItem_Coin);

public:
    bool CanBeCollectedByEntity(const Collider& other) const override;
    void GiveReward(int amount) override;
};

/// Trade goods, for the ship or a goods perk boat. They tumble as they fly out.
class CollectableItem_Goods : public CollectableItem_MoveToPlayer {
    REFLECTED(CollectableItem_Goods);

public:
    IntRange RotationSpeed{1, 7};

    float CollectSFXVolume() const override { return 4; }
    bool CanBeCollectedByEntity(const Collider& other) const override;
    void GiveReward(int amount) override;
    void OnLanded() override;

protected:
    void OnEnable() override;
};

/// Scrap that mends the ship over ten seconds. It waits a few seconds before it can be taken, and a ship at full
/// health leaves it lying.
class CollectableItem_Health : public CollectableItem_MoveToPlayer {
    REFLECTED(CollectableItem_Health);

public:
    static constexpr int NUM_HEAL_STEPS = 10;

    /// Plays once the pickup may be taken.
    Ref<ParticleEmitter> ParticleSystemComp;
    bool SpawnDelayCompleted = false;

    bool DetermineCanInteract() const override;
    void GiveReward(int amount) override;
    /// Sets it drifting.
    void SetVelocityTowardsDirection(Vec3 dir, float speed, float drag, float angularDrag);
    void Player_OnHit(int damage);

protected:
    void OnEnable() override;
    void OnDisable() override;
    Routine StashAfterLifetime() override;

private:
    void CompleteSpawnDelay();

    /// The ship whose hits it hears while it is out.
    Ref<Ship> HitShip;
    int Uses = 0;
};

/// A creature that a collect mission asks for. It ignores the ship unless such a mission runs.
class CollectableItem_Creature : public CollectableItem_MoveToPlayer {
    REFLECTED(CollectableItem_Creature);

public:
    E_MISSION_COLLECT_TYPE CreatureType = E_MISSION_COLLECT_TYPE::CRAB;

    bool DetermineCanInteract() const override;
    void OnMoveStart() override;
    void GiveReward(int amount) override;

protected:
    void OnEnable() override;
    Routine StashAfterLifetime() override;
};

/// A spark of the trident's power.
class CollectableItem_TridentGlowBall : public CollectableItem_MoveToPlayer {
    REFLECTED(CollectableItem_TridentGlowBall);

public:
    void GiveReward(int amount) override;

protected:
    Routine StashAfterLifetime() override;
};

/// A bottle that a side mission has set adrift.
class CollectableItem_WorldMission : public CollectableItem_MoveToPlayer {
    REFLECTED(CollectableItem_WorldMission);

public:
    void GiveReward(int amount) override;

protected:
    Routine StashAfterLifetime() override;
};

} // namespace skerrow
