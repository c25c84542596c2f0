#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace skerrow {

/// A small window that points out one control of the interface.
// PENDING: the window and its screen templates.
class UIToolTipBasic : public Component {
    REFLECTED(UIToolTipBasic);

public:
    /// Opens the tool tip of that screen template; it takes input after the delay. None while one is open.
    static Ref<UIToolTipBasic> OpenWindow(std::string_view /*templateName*/, float /*interactionDelay*/) {
        return nullptr;
    }
};

} // namespace skerrow
