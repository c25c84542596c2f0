#pragma once

#include "game/ai/BrinkoAIEntity.h"

namespace skerrow {

/// A hostile unit. The AI manager runs it while it is aggroed, and its death is reported to the game once.
class BrinkoEnemy : public BrinkoAIEntity {
    REFLECTED(BrinkoEnemy);

public:
    void Aggro() override;
    void UnAggro() override;
    void Kill() override;
    void GetTargets(const UnitList& units) override;
    /// "SMALL_SHIP_ORC".
    std::string ToString() const;

protected:
    void OnFirstFrame() override;
    virtual void OnPauseToggled(bool /*isPaused*/, int /*yieldToId*/) {}
    /// The nearest of the player and the units of other sides.
    virtual void FindAttackTargets(const UnitList& units);
    /// The most damaged ship of its own side and race.
    virtual void FindHealTargets(const UnitList& units);
    /// Set as the first kill is reported, before the unit is marked dead, so that a kill from one of its listeners
    /// finds it already reported.
    bool IsDeathReported() const { return DeathReported; }

private:
    void LeaveRuin();

    bool DeathReported = false;
};

} // namespace skerrow
