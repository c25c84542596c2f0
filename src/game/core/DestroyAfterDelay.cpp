/*
 * Schedules the owning object's destruction once, on its first frame, after Delay.
 */
#include "game/core/DestroyAfterDelay.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(DestroyAfterDelay, Component);

void DestroyAfterDelay::OnFirstFrame() {
    CallAfter(Delay, {this, [this] { Destroy(&Self()); }});
}

} // namespace skerrow
