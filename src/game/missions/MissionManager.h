#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/bosses/BossType.h"
#include "game/missions/MissionDifficulty.h"
#include "game/missions/StoryMission.h"
#include "game/missions/kinds/Mission_Collect.h"

namespace skerrow {

class BrinkoAIEntity;
class IDamageable;
class ITriggerableEvent;
class Mission_Fetch;
class MissionGiver;
class MissionGiverBase;
class ShipItem;
class ShopAccessVolume;

/// Owns the running missions, side missions and the current chapter of the story, and the offers the player has
/// picked at a hut. It is also the missions' event hub: kills, pickups, slots, menus and the world tell the running
/// missions what happened through its events.
class MissionManager : public Component {
    REFLECTED(MissionManager);

public:
    /// Empty outside the sea scene.
    static inline Ref<MissionManager> Instance;

    /// In the order given or restored.
    std::vector<Held<Mission>> ActiveMissions;
    /// Picked at a hut, given when its menu closes.
    std::vector<Held<Mission>> QueuedMissions;
    /// Offers that one hut shows.
    int MAX_NUM_MISSIONS = 2;
    /// Open while the final boss rests; the trident fires only then.
    bool CanActivateTrident = false;
    /// Escorts that a chapter keeps across its steps.
    std::vector<Ref<BrinkoAIEntity>> MissionAI;

    // The hub.
    Event<> OnMissionAccepted;
    Event<> OnMissionRemoved;
    Event<> OnStoryMissionStarted;
    static inline Event<MissionGiverBase&> OnGiverReached;
    static inline Event<ShopAccessVolume&> OnShopReached;
    static inline Event<E_MISSION_COLLECT_TYPE, int> OnCollected;
    /// Carries the instance id of the pickup's object, by which a mission knows its own.
    static inline Event<ObjectId> OnCollectedWorld;
    static inline Event<IDamageable&> OnEnemyKilled;
    /// The slot's index and the item's id, before the slot takes it.
    Event<int, const std::string&> OnPreMissionItemEquipped;
    Event<const std::string&> OnPostItemEquipped;
    /// Carries the item's id.
    Event<const std::string&> OnFetchItemEquipped;
    static inline Event<ITriggerableEvent&> OnEnvironmentTriggerActivated;
    Event<> OnMissionProgressChanged;
    static inline Event<> OnShopMenuOpened;
    Event<> OnShopMenuClosed;
    Event<> OnStoryMenuOpened;
    Event<> OnStoryMenuClosed;
    Event<> OnPiratesCoveMenuClosed;
    Event<E_BOSS_TYPE> OnBossChestCollected;
    Event<> OnFinalBossFightStarted;
    static inline Event<int> OnTridentGlowBallCollected;
    Event<> OnTridentActivated;

    /// Whether a run's missions have been restored.
    static bool IsInitialized() { return Instance && Instance->Initialized; }
    /// Restores the saved missions and gives the current chapter, once the ship has spawned.
    static void Initialize();

    // Offers and side missions.
    std::vector<Held<Mission>> RequestMissionPool(MissionGiver& giver);
    void AddQueuedMission(Mission& mission);
    void RemoveQueuedMission(Mission& mission);
    bool IsQueuedMission(const Mission& mission) const;
    void ClearQueuedMission() { QueuedMissions.clear(); }
    void GiveQueuedMissions();
    void GiveMission(Mission* toGive);
    /// Takes it from the running missions and tells its giver; neither destroys nor saves.
    void RemoveMission(Mission* toRemove);
    /// Ends it without reward, and writes the file. A mission that has already ended is left alone.
    void CancelMission(Mission* toCancel);
    void RemoveAllSideMissions();
    /// Copies the running missions' records into the profile, without writing the file.
    static void SaveActiveMissions();
    void ThrowMissionProgressNotification();

    // Lookups.
    Ref<Mission> GetTimedMission() const;
    bool HasAnySideMissions() const;
    template <class T>
    Ref<T> HasActiveMission() const {
        for (const Held<Mission>& mission : ActiveMissions)
            if (T* found = As<T>(mission))
                return found;
        return nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> GetAllStoryMissions();
    bool IsItemRequiredForMission(const ShipItem* item) const;
    bool IsItemRequiredForMission(std::string_view id) const;
    /// The same asked of the manager in play; false while there is none.
    static bool IsMissionItem(std::string_view id) { return Instance && Instance->IsItemRequiredForMission(id); }
    bool IsShipRequiredForMission(std::string_view id) const;
    /// The fetch mission whose pickup is the giver with that id, handing the item over first if it is still due.
    Ref<Mission_Fetch> IsMissionGiverPickup(ObjectId id) const;
    Ref<Mission> DoesGiverHaveActiveMissions(ObjectId giverId) const;

    // The story.
    void GiveStoryMission(Mission* toGive);
    void GiveStoryMission(std::string_view missionID);
    Ref<StoryMission> GetLoadedStoryMission() const;
    /// Done, as the profile's story state tells: the chain up to the saved chapter.
    static std::vector<Ref<StoryMission>> GetCompletedStoryMissions();
    static bool HasCompletedStoryMission(std::string_view id);
    static bool HasCompletedStoryMission(const StoryMission* mission);
    bool IsCurrentStoryMission(const StoryMission* storyMission) const;
    static bool IsLoadedStoryMission(std::string_view id);
    bool IsSavedStoryMission(std::string_view id) const;
    bool IsSavedStoryMission(const StoryMission* mission) const;
    /// Whether the chapter is still to come: not running, and not done.
    static bool IsCurrentStoryMissionBefore(std::string_view id);
    /// Lets each done chapter prepare the world build.
    static void CleanupStoryMissionsBeforePlayerSpawn();
    static bool IsStoryMissionActive(std::string_view id);

protected:
    void OnCreate() override;

private:
    void InitializeRun();
    void GiveSavedMissions();
    /// Keeps the first restored chapter that is not done, and only that one.
    void DropStaleChapters();
    std::vector<E_MISSION_DIFFICULTY> GetUniqueMissionDifficulties() const;
    void StartStory();
    static Ref<StoryMission> GetSavedStoryMission();
    void DropDestroyedMissions();
    bool IsRunning(const Mission& mission) const;

    bool Initialized = false;
};

template <class T>
std::vector<Ref<T>> MissionManager::GetAllStoryMissions() {
    std::vector<Ref<T>> found;
    for (const Ref<StoryMission>& chapter : StoryMission::GetOrderedStoryMissions())
        if (T* kind = As<T>(chapter))
            found.push_back(kind);
    return found;
}

} // namespace skerrow
