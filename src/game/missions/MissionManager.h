#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/missions/kinds/Mission_Collect.h"

namespace skerrow {

class IDamageable;
class ITriggerableEvent;
class Mission;
class MissionGiver;
class ShopAccessVolume;

/// Runs the player's missions and the story.
class MissionManager : public Component {
    REFLECTED(MissionManager);

public:
    /// Empty outside the sea scene.
    static inline Ref<MissionManager> Instance;

    static inline Event<IDamageable&> OnEnemyKilled;
    /// Carries the item's id.
    Event<const std::string&> OnFetchItemEquipped;

    // PENDING: missions and chapters.
    static bool IsInitialized() { return false; }
    static void SaveActiveMissions() {}
    static bool IsLoadedStoryMission(std::string_view /*id*/) { return false; }
    bool IsItemRequiredForMission(std::string_view /*id*/) const { return false; }
    bool HasCompletedStoryMission(std::string_view /*id*/) const { return false; }
    static bool IsStoryMissionActive(std::string_view /*id*/) { return false; }
    Event<> OnMissionProgressChanged;

    static inline Event<MissionGiver&> OnGiverReached;
    static inline Event<ShopAccessVolume&> OnShopReached;
    static inline Event<> OnShopMenuOpened;
    static inline Event<ITriggerableEvent&> OnEnvironmentTriggerActivated;

    // What the pickups report.
    static inline Event<E_MISSION_COLLECT_TYPE, int> OnCollected;
    static inline Event<int> OnTridentGlowBallCollected;
    /// Carries the instance id of the pickup's object, by which a mission knows its own.
    static inline Event<ObjectId> OnCollectedWorld;

    /// The first running mission of that kind.
    template <class T>
    Ref<T> HasActiveMission() const {
        for (const Ref<Mission>& mission : ActiveMissions())
            if (T* found = As<T>(mission.Get()))
                return found;
        return nullptr;
    }
    // PENDING: the running missions.
    std::vector<Ref<Mission>> ActiveMissions() const { return {}; }
    static void Initialize() {}
    static void CleanupStoryMissionsBeforePlayerSpawn() {}
    static bool IsCurrentStoryMissionBefore(std::string_view /*id*/) { return true; }
};

} // namespace skerrow
