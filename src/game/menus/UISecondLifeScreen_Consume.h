#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Offers to spend a stored life.
// PENDING: the screen.
class UISecondLifeScreen_Consume : public Component {
    REFLECTED(UISecondLifeScreen_Consume);
};

} // namespace skerrow
