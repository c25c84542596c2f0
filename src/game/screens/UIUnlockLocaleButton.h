#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The HUD's button for unlocking the current locale.
// PENDING: the button.
class UIUnlockLocaleButton : public Component {
    REFLECTED(UIUnlockLocaleButton);

public:
    void CheckBiomeState() {}
};

} // namespace skerrow
