/*
 * Hands the place of a unit that leaves to the unit at the back of the list.
 */
#include "game/ai/movement/AIBehavior_Movement.h"

#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"

namespace skerrow {

REFLECT(AIBehavior_Movement, AIBehavior);

void AIBehavior_Movement::Uninitialize(IBrinkoAI& ai) {
    const auto leaving = std::ranges::find(Entities, ai.BehaviorInfo);
    if (leaving == Entities.end())
        return;
    const auto next = Entities.erase(leaving);
    if (next == Entities.end())
        return;
    Entities.back()->ForwardUnitModifier = ai.BehaviorInfo->ForwardUnitModifier;
    Entities.back()->LateralUnitModifier = ai.BehaviorInfo->LateralUnitModifier;
    // The mover goes to the front, leaving the next outermost at the back: if 2 leaves 1, 2, 3, 4,
    // the list becomes 4, 1, 3.
    std::rotate(Entities.begin(), Entities.end() - 1, Entities.end());
}

} // namespace skerrow
