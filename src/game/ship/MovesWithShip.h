#pragma once

namespace skerrow {

/// For a component whose object makes the jump by itself when the world wraps, such as a towed barge. The ship does not
/// carry the units that stand on it.
class MovesWithShip {
public:
    virtual ~MovesWithShip() = default;
};

} // namespace skerrow
