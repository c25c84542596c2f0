#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Awards a new title and its gift, PlayerProfile::TitleGift.
// PENDING: the screen.
class UILevelUpScreen : public Component {
    REFLECTED(UILevelUpScreen);

public:
    /// 10 or 20, which the player may have passed by now. Set just after the screen is made.
    int TitleLevel = 0;
};

} // namespace skerrow
