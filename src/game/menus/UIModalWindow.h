#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

// PENDING: the window.
class UIModalWindow : public Component {
    REFLECTED(UIModalWindow);

public:
    static Ref<UIModalWindow> OpenWindow(std::string_view /*message*/, bool /*showCancelButton*/,
                                         bool /*showConfirmButton*/) {
        return nullptr;
    }

    Event<> OnWindowConfirmResult;
};

} // namespace skerrow
