#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace skerrow {

class IDamageable;
class ITriggerableEvent;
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
    static void Initialize() {}
    static void CleanupStoryMissionsBeforePlayerSpawn() {}
    static bool IsCurrentStoryMissionBefore(std::string_view /*id*/) { return true; }
};

} // namespace skerrow
