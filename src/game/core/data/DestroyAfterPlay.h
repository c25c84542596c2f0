#pragma once

#include "game/core/data/TimedActions.h"

namespace skerrow {
inline namespace BrinkoObjectExtensions {

/// Destroys the object after that much unpaused play; nothing if it has gone by then.
inline void DestroyAfterPlay(SceneObject& object, float seconds) {
    InvokePauseable(&object, [&object] { Destroy(object); }, seconds);
}

} // namespace BrinkoObjectExtensions
} // namespace skerrow
