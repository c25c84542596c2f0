#include "game/ai/TargetSearch.h"

#include "game/ai/BrinkoAIEntity.h"
#include "game/core/BrinkoLayerManager.h"
#include "game/core/GameManager.h"

namespace skerrow {

bool TargetSearch::CanSearch(const BrinkoAIEntity& seeker) {
    const char* obstacle = seeker.Health() < 1         ? "Health below 0"
                           : !seeker.IsAggro()         ? "Not aggroed"
                           : !GameManager::GetPlayer() ? "Player is null!"
                                                       : nullptr;
    if (obstacle)
        Log::Error("{} {} {}", seeker.ClassName(), seeker.EntityName, obstacle);
    return !obstacle;
}

Ref<IBrinkoAI> TargetSearch::MostDamagedAlly(const IBrinkoAI& seeker, const UnitList& units,
                                             std::optional<E_ENTITY_RACE> onlyRace) {
    const int side = seeker.Layer();
    if (side == LAYER_NON_COMBAT_NPC)
        return nullptr;
    IBrinkoAI* weakest = nullptr;
    for (IBrinkoAI* unit : units) {
        if (!IsCandidate(unit, seeker) || unit->Layer() != side || unit->Health() >= unit->GetMaxHealth())
            continue;
        if (unit->GetTargetType() != E_TARGETABLE_TYPE::SHIP || (onlyRace && unit->GetEntityRace() != *onlyRace))
            continue;
        if (!weakest || unit->GetHealthDelta() < weakest->GetHealthDelta())
            weakest = unit;
    }
    return weakest;
}

} // namespace skerrow
