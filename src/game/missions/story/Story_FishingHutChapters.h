#pragma once

#include "engine/base/Enum.h"
#include "game/missions/story/StoryMissionKinds.h"

#include <array>

// The chapters at the southern fishing hut.
namespace skerrow {

class IDamageable;
class MissionKillZone_Advanced;
class SceneObject;
class StoryMissionGiver;

ENUM(E_STORY_STATE, WAITING, STARTED, COMPLETED);

/// The fishermen of the southern hut call the player over.
class Story_SummonToFishingHut : public StoryMission_DelayedStart {
    REFLECTED(Story_SummonToFishingHut);

public:
    static inline const std::array<std::string, 4> FriendlyStoryGivers{"npc_north", "npc_south", "npc_east",
                                                                       "npc_west"};

    /// The giver whose menu ends the chapter.
    std::string StoryGiverId = FriendlyStoryGivers[0];
    Ref<SceneObject> BargeVisualPrefab;
    Ref<SceneObject> SpawnedVisualBarge;
    Ref<Waypoint> Point;

    std::string GetDescription() const override;
    void CompleteMission() override;

protected:
    void InitializeStory() override;

private:
    void OnStoryMenuOpened();
};

/// Crab monsters come for the southern hut. Driving them off is what opens the huts' side missions.
class Story_KillCrabMonster : public StoryMission_DelayedStart {
    REFLECTED(Story_KillCrabMonster);

public:
    /// Seconds from the first crab sunk to the fishermen's thanks.
    static constexpr float THANK_YOU_MESSAGE_DELAY = 12;

    Ref<MissionKillZone_Advanced> MonsterCampPrefab;
    Ref<SceneObject> BargeVisualPrefab;
    Ref<SceneObject> SpawnedVisualBarge;
    Ref<MissionKillZone_Advanced> MissionZone;
    Ref<StoryMissionGiver> StoryGiver;
    Ref<Waypoint> Point;
    E_STORY_STATE StoryState = E_STORY_STATE::WAITING;

    void Initialize() override;
    std::string GetDescription() const override;
    void CompleteMission() override;

protected:
    void InitializeStory() override;
    std::string GetPortraitIconName() const override;

private:
    static constexpr float HutWaitSeconds = 0.5f;

    /// Shuts the hut and brings the crabs, before the attack begins.
    void PrepareHut();
    void SpawnCamp();
    void OnEnemyKilled(IDamageable& killed);
    void ShowThankYouMessage();
    void ThankThePlayer();
};

/// A barge moored beside the giver, where the chapters' visitors lie.
Ref<SceneObject> MoorVisualBarge(const Ref<SceneObject>& kind, const SceneObject& giver);

} // namespace skerrow
