#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class ShipItem;

/// Shows an item earned by pirate rank.
// PENDING: the screen.
class UIPirateRankReward : public Component {
    REFLECTED(UIPirateRankReward);

public:
    void ShowReward(Ref<ShipItem>) {}
};

} // namespace skerrow
