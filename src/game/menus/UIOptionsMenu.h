#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The options, in the main menu and at sea.
class UIOptionsMenu : public Component {
    REFLECTED(UIOptionsMenu);

public:
    // PENDING: the options, and closing the music page.
    void GoBack() {}
    void SetupOptions() {}
};

} // namespace skerrow
