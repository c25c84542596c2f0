#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The HUD's button for a stronghold's special attack.
// PENDING: the button.
class UIStrongholdSpecialButton : public Component {
    REFLECTED(UIStrongholdSpecialButton);
};

} // namespace skerrow
