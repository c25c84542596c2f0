#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Structure;

/// The screen of one structure: its build, its services and their timers.
// PENDING: the structure and build menus.
class UIStructureMenu : public Component {
    REFLECTED(UIStructureMenu);

public:
    void SetStructure(Structure& /*structure*/, bool /*fromCaptainsLog*/) {}
};

} // namespace skerrow
