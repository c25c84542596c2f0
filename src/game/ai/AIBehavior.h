#pragma once

#include "engine/assets/Asset.h"

namespace skerrow {

class IBrinkoAI;

/// A way of moving or attacking. One asset serves every unit that lists it, so what belongs to one unit is kept there.
class AIBehavior : public Asset {
    REFLECTED(AIBehavior);

public:
    /// The unit joins the fight.
    virtual void Initialize(IBrinkoAI&) {}
    virtual void Uninitialize(IBrinkoAI&) {}
};

} // namespace skerrow
