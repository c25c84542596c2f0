#pragma once

#include "engine/scene/Component.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

/// A hut that offers side missions.
// PENDING: the missions and the visit.
class MissionGiver : public Component {
    REFLECTED(MissionGiver);

public:
    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::NONE;

    void Register() {}
};

} // namespace skerrow
