#pragma once

#include "game/ai/AIBehavior.h"

namespace skerrow {

/// Steers the units that list it.
// PENDING: its list of users, and the kinds.
class AIBehavior_Movement : public AIBehavior {
    REFLECTED(AIBehavior_Movement);

public:
    virtual void ProcessMove(float /*perc*/, IBrinkoAI&) {}
    virtual void ResetMovementProperties() {}
};

} // namespace skerrow
