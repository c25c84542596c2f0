#pragma once

#include "game/missions/story/StoryMissionKinds.h"

// Chapters that send the player to a place and ask one thing there.
namespace skerrow {

class BrinkoEnemy_Guard;
class CaptureZone;
class IDamageable;
class UIWizardTowerMenu;

/// Capture the tutorial structure site. Passed over by a captain who already holds a structure.
class Story_CaptureTutorialStructure : public StoryMission_DistanceCheck {
    REFLECTED(Story_CaptureTutorialStructure);

public:
    /// Horizontal reach at which the site's guards are listed.
    static constexpr float GuardListDistance = 10;

    Ref<CaptureZone> Zone;
    std::vector<Ref<BrinkoEnemy_Guard>> Enemies;
    TimedAction FindEnemiesEvent;

    bool ShouldSkip() const override;
    void Initialize() override;
    void CompleteMission() override;

protected:
    void InitializeStory() override;

private:
    void FindCaptureZone();
    void FindEnemies();
    void OnEnemyKilled(IDamageable& killed);
    void OnZoneCaptured(CaptureZone* captured);
};

/// Sail to the wizard's tower and read its pages.
class Story_FindWizardTower : public StoryMission_DistanceCheck {
    REFLECTED(Story_FindWizardTower);

public:
    Ref<UIWizardTowerMenu> MenuToSpawn;

    void Initialize() override;
    void CompleteMission() override;
    std::string GetDescription() const override;

protected:
    void InitializeStory() override;
    void OnPostCompletedMission() override;

private:
    void WizardTowerOnOnInteractEvent();
};

/// Meet the necromancer's messenger at the human pirates' cove.
class Story_Necromancer_Meeting : public StoryMission_DistanceCheck {
    REFLECTED(Story_Necromancer_Meeting);

public:
    void Initialize() override;
    void CompleteMission() override;

protected:
    void InitializeStory() override {}
    void FoundTarget_DistanceCheck() override;
};

} // namespace skerrow
