#include "engine/animation/Animated.h"

#include "engine/base/Statics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Animated, Component);

namespace {

/// Each is held while listed, so that one destroyed meanwhile can still be read, found not live and let go of. So the
/// pass reads each component alone, where a Ref would read its id's slot too: a crowd has hundreds of rigs.
std::vector<Animated*> Listed;

const ResetHook LetGo([] {
    for (const Animated* animated : Listed)
        Lifetimes::Release(*animated);
    Listed.clear();
});

// Ahead of the particles, which are emitted from the pieces it moves.
const FrameSystem animation("Animation", Phase::Animation, Animated::AnimateAll, -10);

} // namespace

void Animated::OnEnable() {
    if (!std::exchange(IsListed, true)) {
        Lifetimes::Hold(*this);
        Listed.push_back(this);
    }
}

void Animated::AnimateAll() {
    // Those enabled by a callback are added behind, and begin with the next frame.
    for (std::size_t i = 0, count = Listed.size(); i < count; ++i)
        if (Animated* animated = Listed[i]; animated->IsLive())
            Guarded(animated, [&] { animated->Animate(); });

    std::erase_if(Listed, [](Animated* animated) {
        animated->IsListed = animated->IsLive();
        if (!animated->IsListed)
            Lifetimes::Release(*animated);
        return !animated->IsListed;
    });
}

} // namespace skerrow
