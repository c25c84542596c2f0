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

/// A band of guards that escorts a decoy towards a place and turns on the player who sails in.
// PENDING: the decoy's moves, the sighting message and its music, calming down and healing when the player leaves.
class MissionKillZone_Advanced : public Component {
    REFLECTED(MissionKillZone_Advanced);

public:
    /// Where the guards head.
    Ref<SceneObject> FinalTarget;
    std::string SightingText;
    /// Found when the zone is made.
    std::vector<Ref<BrinkoEnemy_Guard>> Entities;
    bool IsPlayerInRange = false;

    /// Every guard is still afloat; false for a zone without guards.
    bool AllEntitiesValid() const;
    /// Sinks the guards that are left and removes the zone.
    void Destroy();

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
};

} // namespace skerrow
