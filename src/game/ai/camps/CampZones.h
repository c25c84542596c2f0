#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class BrinkoAIEntity;
class BrinkoEnemy;

/// A group of units that wakes as one when the player's ship touches the camp's trigger. An ordinary camp is then
/// spent. One that can re-aggro waits until the ship is close, and calls its units home when the ship leaves.
class CampZone : public Component {
    REFLECTED(CampZone);

public:
    /// Only for units whose movement has a way home.
    bool CanReaggro = false;
    /// From the player to the first unit, for a camp that can re-aggro.
    float AggroDistance = 3;
    Event<> OnCampAggrod;
    Event<> OnCampUnaggrod;
    bool CampIsAggro = false;

    void AggroCamp();
    void UnAggroCamp();
    /// Entries may be empty.
    virtual std::vector<Ref<BrinkoAIEntity>> Units() const = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnCreate() override;

private:
    Routine CheckDistance();

    RoutineHandle CheckDistanceCoroutine;
};

/// A camp of any units, as the world builds them from placeholders.
class AIEntityCampZone : public CampZone {
    REFLECTED(AIEntityCampZone);

public:
    std::vector<Ref<BrinkoAIEntity>> Entities;

    static AIEntityCampZone& CreateCampZone(float radius);
    /// Lists the units below the camp, except aircraft, which follow their carrier.
    void UpdateEntities();
    std::vector<Ref<BrinkoAIEntity>> Units() const override { return Entities; }

protected:
    void OnCreate() override;
};

/// A camp of enemies that is laid out by hand, and keeps its object's layer.
class EnemyCampZone : public CampZone {
    REFLECTED(EnemyCampZone);

public:
    std::vector<Ref<BrinkoEnemy>> Enemies;

    std::vector<Ref<BrinkoAIEntity>> Units() const override;
};

} // namespace skerrow
