#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "game/ai/EntityEnums.h"
#include "game/ai/bounty/WantedStage.h"

namespace skerrow {

/// Holds one stage's hunters as its children. It sets them on the player when it is activated, and ends the hunt when
/// the last of them is gone.
class BountyCamp : public Component {
    REFLECTED(BountyCamp);

protected:
    void OnEnable() override { StartRoutine(Hunt()); }

private:
    Routine Hunt();
};

/// The hunters that come for players up to some level.
struct BountyInfo {
    RECORD(BountyInfo);

    int Level = 0;
    std::vector<E_POOL_ENTITY> ToSpawn;
    /// Of the extra hunter, from 0 to 1.
    float Chance = 0;
    E_POOL_ENTITY ExtraToSpawn = E_POOL_ENTITY::NONE;

    bool PassedRandom() const;
    void SpawnEntities(SceneObject& camp) const;
};

/// The hunters of one wanted stage.
class BountyData : public Asset {
    REFLECTED(BountyData);

public:
    E_WANTED_STAGE BountyStage = E_WANTED_STAGE::NONE;
    /// By rising level.
    std::vector<BountyInfo> Info;

    static const std::vector<Ref<BountyData>>& AllBounties();
    /// An inactive camp for the player's level. It is empty when the stage has no hunters for that.
    static BountyCamp& SpawnBounty(E_WANTED_STAGE stage);
};

} // namespace skerrow
