#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Runs the player's missions and the story.
class MissionManager : public Component {
    REFLECTED(MissionManager);

public:
    // PENDING: missions and chapters.
    static bool IsStoryMissionActive(std::string_view /*id*/) { return false; }
};

} // namespace skerrow
