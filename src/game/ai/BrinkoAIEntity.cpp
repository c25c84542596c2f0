#include "game/ai/BrinkoAIEntity.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(BrinkoAIEntity, Component);

} // namespace skerrow
