#include "game/ai/movement/AIBehavior_Movement.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(AIBehavior_Movement, AIBehavior);

} // namespace skerrow
