#pragma once

#include "game/missions/story/StoryMissionKinds.h"
#include "game/profile/Currency.h"
#include "game/world/chunks/IslandModifier.h"

// Chapters that begin a while after they are given and end once the player has been somewhere and done one thing.
namespace skerrow {

class Barge;
class SceneObject;
class TeleportVolume;
class UIWizardTowerMenu;

/// Visit a story giver's hut and hear it out.
class Story_FindHumanSkullHut : public StoryMission_DelayedStart {
    REFLECTED(Story_FindHumanSkullHut);

public:
    Ref<Waypoint> Point;

    void CompleteMission() override;

protected:
    void InitializeStory() override {}
    void InitializeStoryTimerExpired() override;
};

/// Answer the summons of the nearest pirates' cove.
class Story_SummonedByPiratesCove : public StoryMission_DelayedStart {
    REFLECTED(Story_SummonedByPiratesCove);

public:
    Ref<Waypoint> Point;

    void CompleteMission() override;

protected:
    void InitializeStory() override;
};

/// Tow a crystal ball to the wizard's tower, where its pages pay a bag of gems.
class Story_DeliverCrystalBall : public StoryMission_DelayedStart {
    REFLECTED(Story_DeliverCrystalBall);

public:
    /// The page that pays, and the page that tells what comes next.
    static constexpr int GemsPage = 1;
    static constexpr int InfoPage = 2;

    Ref<Barge> BargePrefab;
    /// The load shown on the barge.
    Ref<SceneObject> BargeVisualPrefab;
    Ref<UIWizardTowerMenu> MenuToSpawn;
    Currency RewardCurrency{0, 8, 4, 2, 1};
    Ref<Waypoint> Point;
    Ref<Barge> SpawnedBarge;

    void Initialize() override;
    void SetData(const SavedMissionData& data) override;
    void CompleteMission() override;

protected:
    void InitializeStory() override;

private:
    void SpawnBarge();
    void WizardTowerOnOnInteractEvent();
    void OnWizardPageLoaded(SceneObject& page, int index);
    void PayGems(SceneObject& page);
};

/// Sail through a portal to its twin.
class Story_UsePortal : public StoryMission_DelayedStart {
    REFLECTED(Story_UsePortal);

public:
    /// Nearer than this to the first portal, the ship needs no waypoint.
    static constexpr float WaypointDistance = 15;

    E_WORLD_LOCALE FirstPortalLocale = E_WORLD_LOCALE::NONE;
    E_WORLD_LOCALE SecondPortalLocale = E_WORLD_LOCALE::NONE;
    E_ISLAND_MODIFIER FirstPortalIslandModifier = E_ISLAND_MODIFIER::NONE;
    E_ISLAND_MODIFIER SecondPortalIslandModifier = E_ISLAND_MODIFIER::NONE;
    Ref<TeleportVolume> FirstPortal;
    Ref<TeleportVolume> SecondPortal;
    Ref<Waypoint> Point;

    void CompleteMission() override;

protected:
    void InitializeStory() override {}
    /// A restored chapter has seen its start message in an earlier run, and links the portals here instead.
    void InitializeStoryTimerExpired() override;
    void OnMessageShownCallback() override;
    void OnPostCompletedMission() override;

    virtual void GetPortals();
    virtual void SetupPortals(bool canTeleport);
    virtual void PortalUsed(TeleportVolume& used);
};

} // namespace skerrow
