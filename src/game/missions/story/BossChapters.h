#pragma once

#include "game/bosses/BossType.h"
#include "game/missions/story/Story_KillEnemyInChunk.h"

// The chapters of the eight camp bosses.
namespace skerrow {

class BossGate;
class UITridentScreen;

/// Sends the player to one camp boss's lair, and completes once the lair is cleared and the boss's chest taken, in
/// either order.
class Story_KillBoss : public Story_KillEnemyInChunk {
    REFLECTED(Story_KillBoss);

public:
    virtual E_BOSS_TYPE BossType() const = 0;

    /// This boss's chest has been taken in this run.
    bool HasCollectedChest() const { return ChestCollected; }
    void CompleteMission() override;

protected:
    /// A lair already won at the player's level is gone from the world, so the chapter is done without it.
    void InitializeStory() override;
    void FoundTarget_DistanceCheck() override;
    void DelayedCompleteMission() override;
    /// The captain's log shows the defeat on its second page.
    void OnPostEnemyKilled() override;

private:
    void OnBossChestCollected(E_BOSS_TYPE type);
    void ListenForChest();

    bool ChestCollected = false;
    bool LairCleared = false;
};

#define SKERROW_BOSS_CHAPTER(Kind, Slot, Boss)                                                                         \
    class Story_KillBoss_##Kind : public Story_KillBoss {                                                              \
        REFLECTED(Story_KillBoss_##Kind);                                                                              \
                                                                                                                       \
    public:                                                                                                            \
        E_ISLAND_MODIFIER Modifier() const override {                                                                  \
            return E_ISLAND_MODIFIER::Slot;                                                                            \
        }                                                                                                              \
        E_BOSS_TYPE BossType() const override {                                                                        \
            return E_BOSS_TYPE::Boss;                                                                                  \
        }                                                                                                              \
    }

SKERROW_BOSS_CHAPTER(Broadside, BOSS_BROADSIDE, BROADSIDE);
SKERROW_BOSS_CHAPTER(BulletHell, BOSS_BULLET, BULLET_HELL);
SKERROW_BOSS_CHAPTER(Mortar, BOSS_MORTAR, MORTAR);
SKERROW_BOSS_CHAPTER(Snake, BOSS_SNAKE, SNAKE);
SKERROW_BOSS_CHAPTER(Shark, BOSS_SHARK, SHARK);
SKERROW_BOSS_CHAPTER(FlyingDragon, BOSS_DRAGON_FLYING, DRAGON_FLYING);
SKERROW_BOSS_CHAPTER(WaterDragon, BOSS_DRAGON_WATER, DRAGON_WATER);

#undef SKERROW_BOSS_CHAPTER

/// The giant crab guards the last piece of the trident: its screen follows the chapter, and comes again in a later
/// run for a captain who left before it gave the trident.
class Story_KillBoss_Crab : public Story_KillBoss {
    REFLECTED(Story_KillBoss_Crab);

public:
    static constexpr float TridentScreenDelay = 8;

    Ref<UITridentScreen> TridentScreenPrefab;

    E_ISLAND_MODIFIER Modifier() const override { return E_ISLAND_MODIFIER::BOSS_CRAB; }
    E_BOSS_TYPE BossType() const override { return E_BOSS_TYPE::CRAB; }
    void CompleteMission() override;

protected:
    void OnPostCompletedMission() override;

private:
    void ScheduleTridentScreen();
    void SpawnTridentScreen();
};

/// Sends the player to a camp boss's gate; touching the gate's button completes it.
class Story_FindBossGate : public StoryMission_DistanceCheck {
    REFLECTED(Story_FindBossGate);

public:
    /// Whose gate.
    E_BOSS_TYPE BossType = E_BOSS_TYPE::BROADSIDE;

    /// Its button answers the chapter until the chapter is done.
    Ref<BossGate> Gate;

    /// The gate of the chapter's boss in the world, else anywhere in the scene.
    Ref<BossGate> FindGate() const;
    void OnInteract();
    void CompleteMission() override;

protected:
    void InitializeStory() override;
};

} // namespace skerrow
