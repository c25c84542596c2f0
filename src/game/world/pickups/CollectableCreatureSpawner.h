#pragma once

#include "engine/scene/Component.h"
#include "game/missions/kinds/Mission_Collect.h"

namespace skerrow {

/// One creature to let out, and how fast it circles its place.
struct CreatureSpawn {
    RECORD(CreatureSpawn);

    Ref<SceneObject> CreatureTemplate;
    E_MISSION_COLLECT_TYPE CreatureType = E_MISSION_COLLECT_TYPE::CRAB;
    /// Degrees a second.
    float RotationSpeed = 30;
};

/// Lets out creatures to catch around a mission hut, in a random order, on its first frame.
class CollectableCreatureSpawner : public Component {
    REFLECTED(CollectableCreatureSpawner);

public:
    std::vector<CreatureSpawn> CreatureSpawnData;
    /// The places: each puts its creature under its first child, and turns.
    std::vector<Ref<SceneObject>> SpawnTransforms;

protected:
    void OnFirstFrame() override;
};

/// Turns its object about the vertical for as long as the game runs.
class ConstantSpin : public Component {
    REFLECTED(ConstantSpin);

public:
    float DegreesPerSecond = 30;

protected:
    void OnUpdate() override;
};

} // namespace skerrow
