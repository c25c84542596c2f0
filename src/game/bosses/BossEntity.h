#pragma once

#include "engine/scene/SceneObject.h"

namespace skerrow {

inline namespace BrinkoObjectExtensions {

// PENDING: bosses. This should give the boss on the object, below it or above it.
inline Ref<Component> GetBossEntity(const SceneObject&) {
    return nullptr;
}

} // namespace BrinkoObjectExtensions

} // namespace skerrow
