#pragma once

#include "game/ai/BrinkoEnemy.h"

namespace skerrow {

/// The sea monster at the end of the story. Only the trident finishes it, once its health is down to half.
// PENDING: its fight, the state machine that drives it through its phases.
class BrinkoEnemy_FinalBoss : public BrinkoEnemy {
    REFLECTED(BrinkoEnemy_FinalBoss);

public:
    /// Where the trident strikes and stays.
    Ref<SceneObject> TridentTransform;
};

} // namespace skerrow
