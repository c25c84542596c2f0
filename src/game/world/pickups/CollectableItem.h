#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Anything that lies in the sea to be picked up.
// PENDING: pickups.
class CollectableItem : public Component {
public:
    void SetSpawnRadius(float /*radius*/) {}

    int Amount = 0;
};

} // namespace skerrow
