#pragma once

#include "engine/scene/SceneObject.h"
#include "game/bosses/BrinkoBoss.h"

namespace skerrow {

inline namespace BrinkoObjectExtensions {

/// The boss on the object, below it or above it.
inline Ref<BrinkoBoss> GetBossEntity(const SceneObject& object) {
    if (BrinkoBoss* boss = object.Get<BrinkoBoss>())
        return boss;
    if (BrinkoBoss* boss = object.GetInChildren<BrinkoBoss>())
        return boss;
    return object.GetInParents<BrinkoBoss>();
}

} // namespace BrinkoObjectExtensions

} // namespace skerrow
