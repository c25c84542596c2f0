#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/interaction/Navigable.h"

namespace skerrow {

/// Lets keys and gamepads reach an item slot or card.
class UIBrinkoKeyNavigation : public Navigable {
    REFLECTED(UIBrinkoKeyNavigation);

public:
    /// Gives this control the focus.
    void SetActive();
};

} // namespace skerrow
