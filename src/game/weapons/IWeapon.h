#pragma once

namespace skerrow {

/// A body that is launched and then reports a hit.
class IWeapon {
public:
    virtual ~IWeapon() = default;

    /// It is under way, and its contacts count.
    virtual bool HasFired() const = 0;
};

} // namespace skerrow
