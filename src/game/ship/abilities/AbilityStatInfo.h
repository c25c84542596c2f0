#pragma once

#include <string>

namespace skerrow {

/// One row of an ability's figures on the ship screens.
struct AbilityStatInfo {
    std::string StatName;
    /// The icon beside the row; empty for none.
    std::string StatusEffectName;
    float StatNumber = 0;
};

} // namespace skerrow
