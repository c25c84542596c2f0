#pragma once

#include <string>

namespace skerrow {

/// One stack of an owned item.
struct PlayerItem {
    std::string ID;
    int Count = 0;
    /// The player has not looked at the stack since it last grew.
    bool IsNew = false;
    /// The stack's share of the new-item badge.
    int NewCount = 0;

    bool operator==(const PlayerItem&) const = default;
};

} // namespace skerrow
