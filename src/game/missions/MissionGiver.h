#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Statics.h"
#include "game/core/data/Ranges.h"
#include "game/missions/MissionDifficulty.h"
#include "game/missions/MissionGiverBase.h"

namespace skerrow {

class IntVariable;
class MissionAudioLookup;
class Mission;
class Mission_Fetch;
class StringVariable;
class UIFollowTarget;

ENUM(E_MISSION_GIVER_STATE, MISSION, STORY);

class MissionGiver;

/// How a hut shows on the maps in one of its states.
struct MissionGiverMapData {
    RECORD(MissionGiverMapData);

    Ref<StringVariable> MapSpriteName;
    Ref<IntVariable> BigMapSize;
    Ref<IntVariable> MinimapSize;

    void ChangeMap(const MissionGiver& giver) const;
};

/// A hut that offers side missions: idle in STORY, busy in MISSION while it calls the player or owns a mission.
class MissionGiver : public MissionGiverBase {
    REFLECTED(MissionGiver);

public:
    /// Every hut of the scene, filled again from the scene when a search finds it empty.
    static inline std::vector<Ref<MissionGiver>> AllMissionGivers = Resettable(AllMissionGivers, {});

    static void Register(MissionGiver& giver);

    // Searches among idle huts of the current locale, by flat distance.
    /// A random idle hut from 15 to 45 away, or none.
    static Ref<MissionGiver> GetNeatestOffscreenFromPosition(Vec3 inPosition);
    static std::vector<Ref<MissionGiver>> FindNearestInRange(Vec3 center, FloatRange range);
    /// Never the current giver, and at most all huts but one; without any in range, any at all.
    static std::vector<Ref<MissionGiver>> FindAmountInRange(Vec3 center, int amount, FloatRange range);
    /// Farther for harder missions; none when there is no other hut.
    static Ref<MissionGiver> FindInRangeByDifficulty(Vec3 center, int amount, FloatRange range,
                                                     E_MISSION_DIFFICULTY difficulty);
    /// The nearest registered hut, idle or not.
    static Ref<MissionGiver> FindNeatestFromPosition(Vec3 inPosition);

    Ref<MissionAudioLookup> AudioLookup;
    MissionGiverMapData StoryMapData;
    MissionGiverMapData MissionMapData;
    /// The current offer.
    std::vector<Held<Mission>> Missions;

    E_MISSION_GIVER_STATE State() const { return CurrentState; }
    bool IsAvailable() const { return CurrentState == E_MISSION_GIVER_STATE::STORY; }

    void ChangeState(E_MISSION_GIVER_STATE newState);
    /// Keeps a whole offer, else draws a new one.
    void GiveNewMissions();
    /// Draws a new offer and shows it.
    void GenerateNewMission();
    void OpenMissionMenu();
    void StartSummonPlayer();
    void StopSummonPlayer();
    void SetupExclamationPoint();
    /// Returns the summon marker, and forgets it.
    void StashExclamationPoint();
    void PlayMissionComplete();

    void OnClickCallback() override;
    void OnPlayerEnteredTrigger() override;
    void OnMissionAccepted(ObjectId instanceID) override;
    void OnMissionGiven() override;
    void OnMissionFinished() override;

protected:
    void OnCreate() override;

private:
    static std::vector<Ref<MissionGiver>>& FilledRegistry();
    static E_WORLD_LOCALE SearchLocale(Vec3 center);

    void Cleanup();
    Ref<Mission_Fetch> HasFetchMission() const;

    E_MISSION_GIVER_STATE CurrentState = E_MISSION_GIVER_STATE::STORY;
    Ref<UIFollowTarget> FollowTarget;
};

} // namespace skerrow
