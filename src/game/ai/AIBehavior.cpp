/*
 * Registers AIBehavior with the reflection system as a kind of Asset.
 */
#include "game/ai/AIBehavior.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(AIBehavior, Asset);

} // namespace skerrow
