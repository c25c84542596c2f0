#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

// PENDING: the radar, its sweep and the marks it puts on enemies and loot boats.
class RadarController : public Component {
    REFLECTED(RadarController);

public:
    /// Marks the enemies it finds with a target lock while set.
    bool MarkEnemiesWithTargetLock = false;
};

} // namespace skerrow
