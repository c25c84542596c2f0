#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The cartographer's offers.
// PENDING: the screen.
class UICartographerMenu : public Component {
    REFLECTED(UICartographerMenu);
};

} // namespace skerrow
