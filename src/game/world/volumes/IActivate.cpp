/*
 * Hands the lookup to the shared component search; callers test the result for null.
 */
#include "game/world/volumes/IActivate.h"

#include "game/core/helpers/TransformExtensions.h"

namespace skerrow {

Ref<IActivate> BrinkoObjectExtensions::GetActivateEntity(const SceneObject& object) {
    return TryGetComponentInChildOrParent<IActivate>(&object);
}

} // namespace skerrow
