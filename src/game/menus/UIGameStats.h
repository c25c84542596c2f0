#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The statistics of the run that has ended.
// PENDING: the screen.
class UIGameStats : public Component {
    REFLECTED(UIGameStats);
};

} // namespace skerrow
