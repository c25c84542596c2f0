#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Upgrades items for dabloons.
// PENDING: the screen.
class UIDabloonUpgradeMenu : public Component {
    REFLECTED(UIDabloonUpgradeMenu);

public:
    void Setup(Callback<> /*onClosed*/) {}
};

} // namespace skerrow
