#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Announces the end of the run.
// PENDING: the screen.
class UIGameOverScreen : public Component {
    REFLECTED(UIGameOverScreen);
};

} // namespace skerrow
