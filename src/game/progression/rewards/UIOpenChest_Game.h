#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

struct ChestRewardsData;

/// Opens a chest that was won in play.
// PENDING: the screen.
class UIOpenChest_Game : public Component {
    REFLECTED(UIOpenChest_Game);

public:
    void SetReward(const ChestRewardsData&) {}
    void OpenMenu(bool) {}
    void OpenFromChestMenu(bool) {}
};

} // namespace skerrow
