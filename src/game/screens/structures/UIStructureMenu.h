#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace skerrow {

class Structure;

/// The screen of one structure: its build, its services and their timers.
// PENDING: the structure menu.
class UIStructureMenu : public Component {
    REFLECTED(UIStructureMenu);

public:
    void SetStructure(Structure& /*structure*/, bool /*fromCaptainsLog*/) {}
    /// Whether the menu shows the structure of that id.
    bool IsMatchingStructure(std::string_view /*id*/) const { return false; }
};

} // namespace skerrow
