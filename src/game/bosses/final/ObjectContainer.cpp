/*
 * Registers both concrete containers for reflection, listing Objects as a field but not the
 * running Index.
 */
#include "game/bosses/final/ObjectContainer.h"

#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"

namespace skerrow {

REFLECT(EntityContainer, Asset, FIELDS(Objects));
REFLECT(SceneObjectContainer, Asset, FIELDS(Objects));

} // namespace skerrow
