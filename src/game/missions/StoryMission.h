#pragma once

#include "game/missions/Mission.h"

namespace skerrow {

/// A chapter of the story.
class StoryMission : public Mission {
public:
    // PENDING: the chapters.
    static inline const std::string UnlockSideMissionStoryID = "kill_crab_monster";
    static inline const std::string FinalMissionId = "kill_final_boss";
    static inline const std::string KillUndeadEnemiesId = "kill_undead_enemies";

    static inline const std::string CaptureStructureMissionId = "capture_tutorial_structure";
};

} // namespace skerrow
