#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Lets out creatures to catch.
// PENDING: the creatures.
class CollectableCreatureSpawner : public Component {
    REFLECTED(CollectableCreatureSpawner);
};

} // namespace skerrow
