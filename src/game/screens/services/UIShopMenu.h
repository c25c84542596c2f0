#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The harbour's hub of shops: helpers, boosts and goods.
// PENDING: its buttons; the page only shows yet.
class UIShopMenu : public Component {
    REFLECTED(UIShopMenu);
};

} // namespace skerrow
