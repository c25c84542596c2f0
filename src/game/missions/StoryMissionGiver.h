#pragma once

#include "engine/scene/Component.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

/// A hut at which the story goes on.
// PENDING: the visit.
class StoryMissionGiver : public Component {
    REFLECTED(StoryMissionGiver);

public:
    std::string ID;
    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::NONE;

protected:
    void OnFirstFrame() override;
};

} // namespace skerrow
