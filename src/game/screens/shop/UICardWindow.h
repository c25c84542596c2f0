#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace skerrow {

/// A window that shows one item's card, and perhaps a button to take it.
// PENDING: the window.
class UICardWindow : public Component {
    REFLECTED(UICardWindow);

public:
    static Ref<UICardWindow> OpenWindow(const std::string& /*itemId*/, Callback<> /*onConfirm*/) { return nullptr; }
};

} // namespace skerrow
