#pragma once

#include "game/bosses/BossType.h"
#include "game/missions/story/Story_KillEnemyInChunk.h"

// The chapters of the eight camp bosses.
namespace skerrow {

class BossGate;

/// Sends the player to one camp boss's lair and completes once the lair is cleared.
// PENDING: the wait for the boss's chest before completing, and the crab's trident screen.
class Story_KillBoss : public Story_KillEnemyInChunk {
    REFLECTED(Story_KillBoss);

public:
    virtual E_BOSS_TYPE BossType() const = 0;

protected:
    /// The captain's log shows the defeat on its second page.
    void OnPostEnemyKilled() override;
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
SKERROW_BOSS_CHAPTER(Crab, BOSS_CRAB, CRAB);
SKERROW_BOSS_CHAPTER(Mortar, BOSS_MORTAR, MORTAR);
SKERROW_BOSS_CHAPTER(Snake, BOSS_SNAKE, SNAKE);
SKERROW_BOSS_CHAPTER(Shark, BOSS_SHARK, SHARK);
SKERROW_BOSS_CHAPTER(FlyingDragon, BOSS_DRAGON_FLYING, DRAGON_FLYING);
SKERROW_BOSS_CHAPTER(WaterDragon, BOSS_DRAGON_WATER, DRAGON_WATER);

#undef SKERROW_BOSS_CHAPTER

/// Sends the player to a camp boss's gate; touching the gate's button completes it.
class Story_FindBossGate : public StoryMission_DistanceCheck {
    REFLECTED(Story_FindBossGate);

public:
    /// Whose gate.
    E_BOSS_TYPE BossType = E_BOSS_TYPE::BROADSIDE;

    /// The gate of the chapter's boss in the world, else anywhere in the scene.
    Ref<BossGate> FindGate() const;
    void OnInteract();

protected:
    void InitializeStory() override;
};

} // namespace skerrow
