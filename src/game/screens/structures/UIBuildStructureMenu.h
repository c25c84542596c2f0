#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Structure_Empty;

/// Offers the structures that a captured site can hold.
// PENDING: the menu, its buttons and its countdown.
class UIBuildStructureMenu : public Component {
    REFLECTED(UIBuildStructureMenu);

public:
    void Setup(Structure_Empty& /*fort*/, bool /*openedFromCaptainsLog*/) {}
};

} // namespace skerrow
