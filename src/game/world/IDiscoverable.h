#pragma once

#include "engine/base/Math.h"

namespace skerrow {

/// A place that shows on the maps once the ship has come near it.
class IDiscoverable {
public:
    virtual ~IDiscoverable() = default;

    /// Whether the profile remembers the discovery.
    virtual bool ShouldSave() const = 0;
    virtual bool HasBeenDiscovered() const = 0;
    virtual void SetHasBeenDiscovered(bool discovered) = 0;
    virtual Vec3 WorldPosition() const = 0;

    /// What the place does when it is found: as a rule, it shows itself on the maps.
    virtual void Discover() = 0;
};

} // namespace skerrow
