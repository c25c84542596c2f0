#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Guides a new player through the first run's start.
// PENDING: the screen.
class UIIntroductionScreen : public Component {
    REFLECTED(UIIntroductionScreen);
};

} // namespace skerrow
