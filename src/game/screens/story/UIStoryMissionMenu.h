#pragma once

#include "engine/scene/Component.h"
#include "game/screens/story/BackgroundType.h"

namespace skerrow {

/// The talk with a story giver.
// PENDING: the screen.
class UIStoryMissionMenu : public Component {
    REFLECTED(UIStoryMissionMenu);

public:
    void Setup(const std::string& /*portrait*/, E_BACKGROUND_TYPE, bool /*shouldShowMissionText*/,
               const std::string& /*customMessage*/) {}
};

} // namespace skerrow
