#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace skerrow {

/// Runs the player's missions and the story.
class MissionManager : public Component {
    REFLECTED(MissionManager);

public:
    /// Empty outside the sea scene.
    static inline Ref<MissionManager> Instance;

    // PENDING: missions and chapters.
    bool IsItemRequiredForMission(std::string_view /*id*/) const { return false; }
    bool HasCompletedStoryMission(std::string_view /*id*/) const { return false; }
    static bool IsStoryMissionActive(std::string_view /*id*/) { return false; }
    Event<> OnMissionProgressChanged;
};

} // namespace skerrow
