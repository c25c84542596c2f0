#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Switches between the pages of the main menu.
class MainMenuController : public Component {
    REFLECTED(MainMenuController);

public:
    // PENDING: the menu itself, which sets this.
    static inline Ref<MainMenuController> Instance;
    static inline std::string StartingMenu;

    void SetFlagVisibility(bool /*visible*/) {}
    void GoToMenu(std::string_view /*name*/) {}
};

} // namespace skerrow
