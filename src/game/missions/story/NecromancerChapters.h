#pragma once

#include "game/core/data/TimedActions.h"
#include "game/missions/story/Story_KillEnemyInChunk.h"

// The two chapters of the necromancer's fleet: the escort to the undead portal, and the chase to the dwarf portal.
namespace skerrow {

class BrinkoAIEntity;
class GameEvent;
class IShip;
class SceneObject;
class SplineMover;
class SplinePath;
class UIPiratesCoveMenu;

/// What both chapters do with the necromancer's ships.
struct NecromancerFleet {
    /// The fleet keeps 80 % of the pace of the player's ship.
    static constexpr float SpeedShare = 0.8f;

    /// The unit that carries the necromancer's health bar: on the third child of the ship's first child.
    static Ref<BrinkoAIEntity> GetEntity(const SceneObject& unit);
    /// Gone without a trace: no death effects, no bar, no reward.
    static void Vanish(BrinkoAIEntity& unit);
    static float PlayerPace();
    /// The first point of the path, in the world.
    static Vec3 StartOf(const SplinePath& path);
};

/// The necromancer flees along a path from the dwarf portal's island at a little below the player's pace, spins at
/// its end, and goes through the portal when the player catches up; its guards on the island are left to sink.
class Story_ChaseNecromancer : public Story_KillEnemyInChunk {
    REFLECTED(Story_ChaseNecromancer);

public:
    static constexpr float CatchDistance = 3.5f;
    static constexpr float StartCheckSeconds = 1;
    static constexpr float CatchCheckSeconds = 4;
    static constexpr float HealthBarSeconds = 30;
    static constexpr float MoverSeconds = 3;

    Ref<SplineMover> Necromancer;
    Ref<SplinePath> MediumWorldPath;
    Ref<GameEvent> OnNecromancerPortalUsed;

    Ref<SplineMover> necromancerMover;
    Ref<SplinePath> path;
    Ref<BrinkoAIEntity> FakeHealthBarEntity;
    Ref<Waypoint> necromancerWaypoint;
    TimedAction FleetStartMoveEvent;
    TimedAction FleetTeleportEvent;

    E_ISLAND_MODIFIER Modifier() const override { return E_ISLAND_MODIFIER::DWARF_PORTAL; }
    void CompleteMission() override;

    void SpawnNecromancer();
    void StartAttackSequence();

protected:
    /// Reaching the island, or a restore that finds it reached, brings the necromancer when the run has not.
    void FoundTarget_DistanceCheck() override;
    void OnShowDescription() override;

private:
    void WaitForPlayerAtStart();
    void OnPathEnd();
    void WaitForPlayerAtEnd();
    void RemoveNecromancerWaypoint();
    bool PlayerIsWithin(Vec3 place) const;
};

/// The necromancer asks at the human pirates' cove for an escort to the undead portal. Its fleet sails only while
/// the player keeps close, ambushes drain its health bar, and the player's guns hit harder meanwhile; at the portal
/// the fleet vanishes, and the vultures that it leaves behind must be sunk.
class Story_Necromancer_Escort : public Story_KillEnemyInChunk {
    REFLECTED(Story_Necromancer_Escort);

public:
    static constexpr std::string_view NECROMANCER_ICON_SPRITENAME = "Necromancer";
    static constexpr float FollowDistance = 4;
    static constexpr float PortalClosedSeconds = 14;
    static constexpr float ArrivalMessageSeconds = 10;
    static constexpr float LeaveSeconds = 4;
    static constexpr float ReleaseSeconds = 4.5f;
    static constexpr float HealthBarSeconds = 30;
    static constexpr float CompletionMessageSeconds = 5;
    static constexpr float BoostDamage = 1.2f;
    static constexpr float BoostCooldown = 0.2f;
    static constexpr float AmbushShare = 0.4f;
    static constexpr int AmbushHits = 6;

    Ref<SceneObject> necromancerFleet;
    Ref<SplinePath> necromancerPath;
    Ref<GameEvent> OnPortalClosed;
    std::string GrimeyResponseToNecromancer;
    std::string DefeatVulturesNotificationID;

    Ref<SplinePath> path;
    Ref<SceneObject> shipHolder;
    TimedAction FleetDistanceCheckEvent;
    Ref<Waypoint> point;
    Ref<UIPiratesCoveMenu> coveMenu;
    /// Restored after the fleet had arrived.
    bool checkpoint = false;
    /// The fleet reached the end of its path this run.
    bool FleetArrived = false;
    Ref<BrinkoAIEntity> FakeHealthBarEntity;

    E_ISLAND_MODIFIER Modifier() const override { return E_ISLAND_MODIFIER::UNDEAD_PORTAL; }
    Ref<IShip> PlayerShip() const;

    std::string GetDescriptionForCaptainsLog() const override;
    SavedMissionData GenerateSaveData() const override;
    void SetData(const SavedMissionData& data) override;
    void TeleportEnemiesToPlayer() override;
    void CompleteMission() override;

    void ShowStoryDialogue();
    void SpawnMissionAI();
    void SetupAISpline(SceneObject& fleet);
    Routine ReduceShipHealth();
    void StartAttackSequence();
    void SpawnEnemies();
    void ActivateEnemies();
    void GivePassiveBoost();
    void TakePassiveBoost();

protected:
    void InitializeStory() override;
    void FoundTarget_DistanceCheck() override;
    void OnShowDescription() override { SetHasShownMessage(true); }

private:
    std::vector<Ref<BrinkoEnemy>> PortalEnemies() const;
    void StartEscort();
    void PlaceAmbushes();
    void CheckFleetDistance();
    void OnArrivalMessageShown();
    void LeavePortal();
    void ReleasePortalIsland();
    Ref<SplineMover> FleetMover() const;
};

} // namespace skerrow
