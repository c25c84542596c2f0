#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace skerrow {

class BrinkoEnemy_Guard;

/// A guard that keeps calm until the player sails into its sphere, and then fights.
class MissionKillZone : public Component {
    REFLECTED(MissionKillZone);

public:
    /// The zone's guard; set only by the template.
    Ref<BrinkoEnemy_Guard> Entity;

    // PENDING: the zone's calm and fight, the music, the camera offset and its discovery
    /// The guard's name, or "Enemy" without a guard.
    std::string EnemyName() const;
};

} // namespace skerrow
