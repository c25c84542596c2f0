#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Hands over the dabloons that were earned.
// PENDING: the screen.
class UIDabloonReward : public Component {
    REFLECTED(UIDabloonReward);

public:
    void Setup() {}
};

} // namespace skerrow
