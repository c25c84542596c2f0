#pragma once

#include "game/world/IDiscoverable.h"

namespace skerrow {

/// The places of a world that can be found.
// PENDING: finding them.
class DiscoveredData {
public:
    void FindDiscoverables() {}
    void Add(IDiscoverable&) {}
    void Remove(Vec3 /*position*/) {}
};

} // namespace skerrow
