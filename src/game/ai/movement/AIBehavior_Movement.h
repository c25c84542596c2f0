#pragma once

#include "game/ai/AIBehavior.h"

#include <memory>
#include <vector>

namespace skerrow {

struct UnitBehaviorInfo;

/// How a kind of unit moves. One asset serves all who list it, and hands out their places in its formation.
class AIBehavior_Movement : public AIBehavior {
    REFLECTED(AIBehavior_Movement);

public:
    /// The user with the outermost place moves into the one that is left.
    void Uninitialize(IBrinkoAI& ai) override;
    /// One frame of one unit. The phase climbs from 0 to 1 over each second, in whole hundredths.
    virtual void ProcessMove(float /*phase*/, IBrinkoAI&) {}
    /// Forgets all users, at the end of a battle.
    virtual void ResetMovementProperties() { Entities.clear(); }

protected:
    int UserCount() const { return static_cast<int>(Entities.size()); }

    std::vector<std::shared_ptr<UnitBehaviorInfo>> Entities;
};

} // namespace skerrow
