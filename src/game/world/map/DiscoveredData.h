#pragma once

#include "engine/scene/Ref.h"
#include "game/core/data/TimedActions.h"
#include "game/world/IDiscoverable.h"

#include <memory>
#include <vector>

namespace skerrow {

class Component;

/// Every place of the world that the ship can find, and the check, once a second, of what it has come near. The finds
/// that ask for it are kept in the profile by their positions.
class DiscoveredData {
public:
    /// Gathers the places under the world builder and in the scene. The builder owns the listeners.
    explicit DiscoveredData(Component& builder);
    ~DiscoveredData();
    DiscoveredData(const DiscoveredData&) = delete;
    DiscoveredData& operator=(const DiscoveredData&) = delete;

    std::vector<Ref<IDiscoverable>> DiscoveredObjects;
    TimedAction DistanceEvent;

    /// Restores the saved finds and starts the check.
    void FindDiscoverables();
    /// The check itself.
    void Discover();
    void Add(IDiscoverable& discoverable);
    /// Every place within 2 of the position, and those that are gone.
    void Remove(Vec3 position);

private:
    void OnPauseToggled(bool paused);

    Ref<Component> Owner;
    /// Lets the listeners outlive this record harmlessly.
    std::shared_ptr<DiscoveredData*> Self;
};

} // namespace skerrow
