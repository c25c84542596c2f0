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

/// The damaged ship of the seeker's own side with the smallest share of its health left; the first of equals.
Ref<IBrinkoAI> MostDamagedAlly(const IBrinkoAI& seeker, const UnitList& units,
                               std::optional<E_ENTITY_RACE> onlyRace = {});

} // namespace TargetSearch

} // namespace skerrow
