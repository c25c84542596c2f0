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

    // PENDING: what the fog of war and the maps ask of a place
};

} // namespace skerrow
