#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class BrinkoAIEntity;
class BrinkoEnemy;
class IslandTrigger;

/// Stands in an island for something costly, until the island's slot calls Spawn and destroys it.
class DynamicDummy : public Component {
    REFLECTED(DynamicDummy);

public:
    Ref<IslandTrigger> MyIslandTrigger;

    /// Makes the real thing beside the placeholder.
    virtual Ref<SceneObject> Spawn() { return nullptr; }

protected:
    void ReportKillToIsland(BrinkoAIEntity& enemy) const;
};

/// An enemy that starts the fight hurt, though never dead.
struct CampEnemy {
    RECORD(CampEnemy);

    Ref<BrinkoEnemy> Enemy;
    int InitialDamageToHealth = 0;
};

/// Stands for one tower, ship or prop.
class Dummy_Single : public DynamicDummy {
    REFLECTED(Dummy_Single);

public:
    Ref<SceneObject> DynamicTemplate;
    /// Hands the placeholder's other components on to what it makes.
    bool TransferComponents = false;

    /// Whether the template has a T, on its root or below.
    template <class T>
    bool StandsFor() const {
        return DynamicTemplate && DynamicTemplate->GetInChildren<T>(Inactive::Include);
    }

    Ref<SceneObject> Spawn() override;

protected:
    Ref<SceneObject> SpawnFrom(const SceneObject* kind, std::optional<int> initialDamage);
};

/// Stands for one enemy that may start the fight hurt.
class Dummy_Single_Adjusted : public Dummy_Single {
    REFLECTED(Dummy_Single_Adjusted);

public:
    CampEnemy Enemy;

    Ref<SceneObject> Spawn() override;
};

/// Stands for a camp. Its children mark where the enemies lie, one for each.
class Dummy_Camp : public DynamicDummy {
    REFLECTED(Dummy_Camp);

public:
    bool CanReaggro = false;
    /// The radius of the camp's trigger.
    float AggroDistance = 5;
    std::vector<Ref<BrinkoEnemy>> CampEnemies;

    Ref<SceneObject> Spawn() override;

protected:
    Ref<SceneObject> SpawnCamp(const std::vector<CampEnemy>& members, bool damaged);
};

/// A camp whose enemies may start the fight hurt.
class DummyCamp_Adjusted : public Dummy_Camp {
    REFLECTED(DummyCamp_Adjusted);

public:
    /// Takes the place of CampEnemies.
    std::vector<CampEnemy> CampEnemiesAsStructArray;

    Ref<SceneObject> Spawn() override { return SpawnCamp(CampEnemiesAsStructArray, true); }
};

/// Holds an arrangement of placeholders, such as a dock with its boats.
class Dummy_Group : public Component {
    REFLECTED(Dummy_Group);

public:
    /// Hands the children to the group's parent, at water level.
    void UnparentAllChildren();
};

} // namespace skerrow
