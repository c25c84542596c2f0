#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Body;

/// A chain that draws one body onto another with a spring, for as long as it is held.
// PENDING: the spring, the drag and the drawn chain.
class WinchController : public Component {
    REFLECTED(WinchController);

public:
    Ref<Body> Target;

    /// Destroys itself when either body is missing.
    void Winch(Body* source, Body* target, bool showLineRenderer, float damper, float spring, float maxForce);
    /// Lets go and returns the chain to its pool.
    void Release();
};

} // namespace skerrow
