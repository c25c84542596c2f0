#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Celebrates the kraken's death.
// PENDING: the screen.
class UIKrakenKilledScreen : public Component {
    REFLECTED(UIKrakenKilledScreen);
};

} // namespace skerrow
