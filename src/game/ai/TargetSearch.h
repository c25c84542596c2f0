#pragma once

#include "game/ai/IBrinkoAI.h"

namespace skerrow {

class BrinkoAIEntity;

/// What the target searches of enemies and friends have in common.
namespace TargetSearch {

/// Nothing this far away is ever chosen.
inline constexpr float Horizon = 999;

/// Whether the unit is in a state to search. When it is not, an error says why.
bool CanSearch(const BrinkoAIEntity& seeker);

/// Whether the candidate is another unit, alive and open to being chosen.
inline bool IsCandidate(const IBrinkoAI* candidate, const IBrinkoAI& seeker) {
    return candidate && candidate != &seeker && candidate->Health() > 0 && candidate->IsTargetable();
}

/// Whether a seeker on the side may attack the unit: it is on a side that fights, not the seeker's, alive and open to
/// being chosen.
bool IsOpponent(const IBrinkoAI* unit, int side);

/// While one lasts, each side's opponents in the list are gathered once and remembered, so that a search by every unit
/// in a large fight reads each unit once rather than once for every seeker. Nothing may join the list, leave it, die,
/// change sides or become untargetable meanwhile.
class Pass {
public:
    explicit Pass(const UnitList& units);
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    /// Null unless this is the list of the pass under way.
    static const std::vector<IBrinkoAI*>* Opponents(const UnitList& units, int side);

private:
    const UnitList& Units;
    Pass* const Outer;
    std::vector<std::pair<int, std::vector<IBrinkoAI*>>> BySide;
};

/// Visits the units of the list that IsOpponent admits, in the list's order.
template <class Visit>
void ForEachOpponent(const UnitList& units, int side, Visit visit) {
    if (const std::vector<IBrinkoAI*>* known = Pass::Opponents(units, side)) {
        for (IBrinkoAI* unit : *known)
            visit(unit);
        return;
    }
    for (IBrinkoAI* unit : units)
        if (IsOpponent(unit, side))
            visit(unit);
}

/// The damaged ship of the seeker's own side with the smallest share of its health left; the first of equals.
Ref<IBrinkoAI> MostDamagedAlly(const IBrinkoAI& seeker, const UnitList& units,
                               std::optional<E_ENTITY_RACE> onlyRace = {});

} // namespace TargetSearch

} // namespace skerrow
