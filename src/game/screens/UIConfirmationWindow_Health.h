#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class HealthWindowSettings;

/// Offers a repair at sea.
// PENDING: the window.
class UIConfirmationWindow_Health_Game : public Component {
    REFLECTED(UIConfirmationWindow_Health_Game);

public:
    Event<> OnHideWindow;
    Event<> OnWindowCancelResult;

    static Ref<UIConfirmationWindow_Health_Game> OpenWindow(const HealthWindowSettings&) { return nullptr; }
};

} // namespace skerrow
