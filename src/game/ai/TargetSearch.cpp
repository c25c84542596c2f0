/*
 * Decides who may be targeted and keeps each side's opponents for the length of a pass. Creating a
 * Pass makes it current, Opponents fills it on demand, and its destructor brings back the one
 * before. MostDamagedAlly reads the list directly and needs no pass.
 */
#include "game/ai/TargetSearch.h"

#include "game/ai/BrinkoAIEntity.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"

namespace skerrow {
namespace {

TargetSearch::Pass* CurrentPass = nullptr;

} // namespace

bool TargetSearch::IsOpponent(const IBrinkoAI* unit, int side) {
    return unit && unit->Layer() != side && unit->Layer() != LAYER_NON_COMBAT_NPC && unit->Health() > 0 &&
           unit->IsTargetable();
}

// Passes nest through Outer, so they must end in the reverse order of their creation.
TargetSearch::Pass::Pass(const UnitList& units) : Units(units), Outer(CurrentPass) {
    CurrentPass = this;
}

TargetSearch::Pass::~Pass() {
    CurrentPass = Outer;
}

const std::vector<IBrinkoAI*>* TargetSearch::Pass::Opponents(const UnitList& units, int side) {
    Pass* pass = CurrentPass;
    // Lists are compared by address, not content: an equal copy gets null, and ForEachOpponent
    // then tests the units itself.
    if (!pass || &pass->Units != &units)
        return nullptr;
    for (const auto& [known, opponents] : pass->BySide)
        if (known == side)
            return &opponents;
    // Stored even when no opponent is found, so an empty result is remembered too. The returned
    // pointer holds until another side is first requested, as growing BySide may move its entries.
    std::vector<IBrinkoAI*>& opponents = pass->BySide.emplace_back(side, std::vector<IBrinkoAI*>()).second;
    for (IBrinkoAI* unit : units)
        if (IsOpponent(unit, side))
            opponents.push_back(unit);
    return &opponents;
}

bool TargetSearch::CanSearch(const BrinkoAIEntity& seeker) {
    // Only the first obstacle in this order is logged.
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
    // Without this, noncombatants would count as allies of one another.
    if (side == LAYER_NON_COMBAT_NPC)
        return nullptr;
    IBrinkoAI* weakest = nullptr;
    for (IBrinkoAI* unit : units) {
        if (!IsCandidate(unit, seeker) || unit->Layer() != side || unit->Health() >= unit->GetMaxHealth())
            continue;
        if (unit->GetTargetType() != E_TARGETABLE_TYPE::SHIP || (onlyRace && unit->GetEntityRace() != *onlyRace))
            continue;
        // Strictly less, so deltas of 0.5, 0.2 and 0.2 choose the second unit.
        if (!weakest || unit->GetHealthDelta() < weakest->GetHealthDelta())
            weakest = unit;
    }
    return weakest;
}

} // namespace skerrow
