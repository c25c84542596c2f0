#pragma once

#include "game/missions/story/StoryMissionKinds.h"
#include "game/world/chunks/IslandModifier.h"

namespace skerrow {

class BrinkoEnemy;
class IDamageable;
class IslandTrigger;

/// A chapter that sends the player to one special island and completes once every enemy on it has been sunk.
class Story_KillEnemyInChunk : public StoryMission_DistanceCheck {
    REFLECTED(Story_KillEnemyInChunk);

public:
    /// Taken when the player arrives.
    std::vector<Ref<BrinkoEnemy>> Enemies;
    bool HasKillList = false;

    virtual float CompleteMissionDelay() const { return 0.25f; }
    /// The island slot that the chapter clears.
    virtual E_ISLAND_MODIFIER Modifier() const { return E_ISLAND_MODIFIER::NONE; }

    /// The slot of the chapter's modifier that is in no locale yet; logs an error when there is none.
    Ref<IslandTrigger> GetIslandTrigger() const;

protected:
    void InitializeStory() override;
    void FoundTarget_DistanceCheck() override;

    virtual void OnEnemyKilled(IDamageable& killed);
    virtual void DelayedCompleteMission();
    /// The chapter's reaction to the end of the fight, just before it completes.
    virtual void OnPostEnemyKilled() {}

    /// The kill accounting: true once no listed enemy is left.
    bool CountKill(IDamageable& killed);
    void StopCountingKills();
};

/// The last chapter: the final boss.
class Story_KillFinalBoss : public Story_KillEnemyInChunk {
    REFLECTED(Story_KillFinalBoss);

public:
    E_ISLAND_MODIFIER Modifier() const override { return E_ISLAND_MODIFIER::FINAL_BOSS; }
};

} // namespace skerrow
