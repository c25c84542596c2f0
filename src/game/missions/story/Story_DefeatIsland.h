#pragma once

#include "game/missions/GameEvent.h"
#include "game/missions/kinds/Mission_Collect.h"
#include "game/missions/story/Story_KillEnemyInChunk.h"

namespace skerrow {

class BrinkoNotifyDistanceToTarget;
class BrinkoNotifyIsOnScreen;
class UIPiratesCoveMenu;

/// The first chapter, which teaches dabloons. The first mate sends the player to the human pirates' cove, whose menu
/// sends them on to the dabloon island. The island pays its dabloon once its gold boat's chest has been collected
/// and its enemies sunk, in either order; from then on the coves and the fishing giver offer dabloon upgrades.
class Story_DefeatIsland : public Story_KillEnemyInChunk {
    REFLECTED(Story_DefeatIsland);

public:
    /// Within this of the island with work left, the player is warned on leaving it.
    static constexpr float WarningNearDistance = 7;
    static constexpr float WarningFarDistance = 11;

    /// Raised when the player reaches the island.
    Ref<GameEvent> SpawnEnemiesEvent;

    Ref<skerrow::IslandTrigger> IslandTrigger;
    Ref<SceneObject> IslandTransform;
    Ref<SceneObject> PirateCoveTransform;
    Ref<UIPiratesCoveMenu> CoveMenu;
    /// On the cove.
    Ref<Waypoint> CurrentWaypoint;
    Ref<BrinkoNotifyDistanceToTarget> BrinkoNotifyDistance;
    /// On the necromancer's smoke.
    Ref<BrinkoNotifyIsOnScreen> NotifyIsOnScreen;
    bool GoldBoatCollected = false;
    std::string CurrentCaptainsLogProgress;

    E_ISLAND_MODIFIER Modifier() const override { return E_ISLAND_MODIFIER::DABLOON_ISLAND; }
    std::string GetDescriptionForCaptainsLog() const override;
    void Initialize() override;
    void CompleteMission() override;

protected:
    void InitializeStory() override {}
    void FoundTarget_DistanceCheck() override;
    void OnEnemyKilled(IDamageable& killed) override;
    /// The chapter completes through GiveDabloons instead.
    void DelayedCompleteMission() override {}
    void OnCleanupBeforePlayerSpawn() override;
    /// Again once the run's HUD stands, which may come after the world's cleanup.
    void OnPostCompletedMission() override { ShowDabloonUpgradeButtons(); }

private:
    bool IsTargetAt(const SceneObject* place) const;
    void OnGoldBoatCollected(E_MISSION_COLLECT_TYPE type, int amount);
    void SetMissionTargetIsland();
    void WatchNecromancerSmoke();
    void OnNecromancerSmokeVisible();
    void SetUpWarningMessage();
    void OnNearIsland();
    void OnLeftIsland();
    void GiveDabloons();
    void RemoveCoveWaypoint();
    void StopWarnings();
    static void ShowDabloonUpgradeButtons();
};

} // namespace skerrow
