#include "game/weapons/WinchController.h"

#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "game/core/pools/PoolObject.h"

namespace skerrow {

REFLECT(WinchController, Component);

void WinchController::Winch(Body* source, Body* target, bool, float, float, float) {
    if (!source || !target) {
        Destroy(Self());
        return;
    }
    Target = target;
}

void WinchController::Release() {
    Target = nullptr;
    StashOrDestroy(this);
}

} // namespace skerrow
