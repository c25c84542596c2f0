#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Trades goods for currencies.
// PENDING: the screen.
class UITradeGoodsMenu : public Component {
    REFLECTED(UITradeGoodsMenu);

public:
    static void OpenMenu() {}
};

} // namespace skerrow
