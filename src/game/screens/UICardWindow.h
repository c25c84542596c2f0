#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace skerrow {

/// Shows one item's card over whatever is open.
// PENDING: the window; until then none opens.
class UICardWindow : public Component {
    REFLECTED(UICardWindow);

public:
    /// Null when it cannot open. onConfirm runs once it is closed.
    static Ref<UICardWindow> OpenWindow(std::string_view itemId, Callback<> onConfirm);
};

} // namespace skerrow
