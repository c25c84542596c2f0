#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Offers a second life for a price that grows with each death.
// PENDING: the screen.
class UISecondLifeScreen_IAP : public Component {
    REFLECTED(UISecondLifeScreen_IAP);

public:
    void SetNumDeaths(int) {}
};

} // namespace skerrow
