#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The prize wheel's screen.
// PENDING: the wheel, which opens its screen from UI/Screens and spins for a prize.
class UISpinToWin : public Component {
    REFLECTED(UISpinToWin);

public:
    static void OpenWindow() {}
};

} // namespace skerrow
