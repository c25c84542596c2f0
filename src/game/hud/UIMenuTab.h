#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The harbour's menu of tabs.
class UIMenuTab : public Component {
    REFLECTED(UIMenuTab);

    // PENDING: the tabs.
};

} // namespace skerrow
