#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Offers the structures that a captured site can hold.
// PENDING: the menu, its buttons and its countdown.
class UIBuildStructureMenu : public Component {
    REFLECTED(UIBuildStructureMenu);
};

} // namespace skerrow
