#include "engine/animation/Animated.h"

#include "engine/base/Statics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Animated, Component);

namespace {

std::vector<Ref<Animated>> Listed = Resettable(Listed);

// Ahead of the particles, which are emitted from the pieces it moves.
const FrameSystem animation("Animation", Phase::Animation, Animated::AnimateAll, -10);

} // namespace

void Animated::OnEnable() {
    if (!std::exchange(IsListed, true))
        Listed.emplace_back(this);
}

void Animated::AnimateAll() {
    // Those enabled by a callback are added behind, and begin with the next frame.
    for (std::size_t i = 0, count = Listed.size(); i < count; ++i)
        if (Animated* animated = Listed[i]; animated && animated->IsLive())
            Guarded(animated, [&] { animated->Animate(); });

    std::erase_if(Listed, [](Animated* animated) {
        if (animated)
            animated->IsListed = animated->IsLive();
        return !animated || !animated->IsListed;
    });
}

} // namespace skerrow
