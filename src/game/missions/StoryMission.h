#pragma once

#include "game/core/data/TimedActions.h"
#include "game/missions/Mission.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class GameEvent;
class Waypoint;

/// A chapter of the story. The chapters form one chain, linked by NextMission from the first to the last; exactly
/// one runs at a time, as a copy among the running missions.
class StoryMission : public Mission {
    REFLECTED(StoryMission);

public:
    /// Hints for the player, by the locale that they are in.
    struct HintByLocale {
        RECORD(HintByLocale);

        E_WORLD_LOCALE Locale = E_WORLD_LOCALE::ORC;
        std::vector<std::string> Hints;
        /// -1 until the first hint. Asking for a hint moves it on, even on a constant chapter.
        mutable int Index = -1;

        /// The next hint, round and round.
        std::string GetNextHint() const;
        void ResetIndex() { Index = -1; }
    };

    static inline const std::string FirstMissionId = "dabloon_defeat_island";
    /// Its completion allows side missions.
    static inline const std::string UnlockSideMissionStoryID = "kill_crab_monster";
    static inline const std::string CaptureStructureMissionId = "capture_tutorial_structure";
    static inline const std::string KillUndeadEnemiesId = "kill_undead_enemies";
    static inline const std::string FinalMissionId = "kill_final_boss";

    /// Whether the chapter under way is the one in which the undead rise.
    static bool IsUndeadChapterOn();
    /// None for an id that names no chapter.
    static Ref<StoryMission> GetStoryMission(std::string_view id);
    static Ref<StoryMission> GetNextStoryMission(std::string_view id);
    /// The chain from its first chapter, in order.
    static std::vector<Ref<StoryMission>> GetOrderedStoryMissions();
    /// -1 for an id outside the chain.
    static int GetStoryIndex(std::string_view id);

    /// None for the last chapter.
    Ref<StoryMission> NextMission;
    /// The story giver that the chapter belongs to.
    std::string HutID = "ID of hut where I get the mission";
    float Delay = 40;
    /// The battle-pass rank that the captain's log shows as the chapter's reward.
    IntRange RankRange{1, 4};
    Ref<GameEvent> InitializedEvent;
    Ref<GameEvent> CompletedEvent;
    /// Raised at the start of every later run, once the chapter is done.
    Ref<GameEvent> PostCompletedEvent;
    std::string Description;
    std::string SpecificInfo;
    /// The thanks that some chapters show when they are done.
    std::string MissionComplete;
    std::vector<HintByLocale> HintLookup;

    /// The chapter's task is under way.
    bool IsActive() const { return Active; }
    bool HasShownMessage() const { return ShownMessage; }

    /// A chapter that answers true is passed over by the chain.
    virtual bool ShouldSkip() const { return false; }
    virtual std::string GetDescriptionForCaptainsLog() const = 0;
    virtual std::string GetDisplayName() const { return DisplayName; }
    /// While the running chapter answers true, the services tool tip stays hidden.
    virtual bool ShowMenu() const { return false; }
    virtual void TeleportEnemiesToPlayer() {}
    virtual void TutorialPopup() {}

    std::string GetDescription() const override { return Description; }
    void Initialize() override;
    void OnMissionCancelled() override {}
    void CompleteMission() override;

    /// A hint for the giver the player is at, else for the locale of the ship.
    std::string GetRandomHint() const;
    /// Prepares the world build for a chapter that is done.
    void CleanupBeforePlayerSpawn() { OnCleanupBeforePlayerSpawn(); }
    /// Re-applies what the chapter's completion changed, at the start of a run.
    void SetupCompletedMission();

protected:
    virtual void InitializeStory() = 0;
    virtual std::string GetPortraitIconName() const { return "FirstMate_Avatar"; }
    virtual void OnCleanupBeforePlayerSpawn() {}
    virtual void OnPostCompletedMission() {}

    int NumDaysToComplete() const override { return 365; }
    Ref<MissionGiverBase> TryFindGiverAtPosition(Vec3 position) const override;
    void SetSpriteWaypointColor() override;

    /// Sends a waypoint home and forgets it at once, since its pool may hand it to another mission.
    static void SendHome(Ref<Waypoint>& waypoint);

    void SetIsActive(bool active) { Active = active; }
    void SetHasShownMessage(bool shown) { ShownMessage = shown; }
    /// Runs Initialize after that much unpaused play, unless the chapter has ended meanwhile.
    void InitializeLater(float seconds);

private:
    bool Active = false;
    bool ShownMessage = false;
};

} // namespace skerrow
