#pragma once

#include "game/missions/MissionGiverBase.h"
#include "game/screens/story/BackgroundType.h"

namespace skerrow {

/// A character at whom the story goes on.
class StoryMissionGiver : public MissionGiverBase {
    REFLECTED(StoryMissionGiver);

public:
    E_BACKGROUND_TYPE BackgroundType = E_BACKGROUND_TYPE::SKULL;
    bool ShouldShowStoryMissionText = false;

    bool ShouldSave() const override { return true; }
    void OnClickCallback() override;

protected:
    void OnFirstFrame() override;
    /// Registers the giver with the world a second after it starts.
    virtual Routine Start();
};

/// The giver that waits in the ruin of the evil tower, out of reach until the ruin has settled.
class StoryMissionGiver_DestroyedEvilTower : public StoryMissionGiver {
    REFLECTED(StoryMissionGiver_DestroyedEvilTower);

public:
    bool ShouldSave() const override { return false; }

protected:
    void OnCreate() override;
    Routine Start() override;

private:
    void SetCollidersEnabled(bool enabled);
};

} // namespace skerrow
