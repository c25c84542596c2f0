#pragma once

#include "game/ship/IDamageable.h"

namespace skerrow {

/// The base of every unit that steers itself.
// PENDING: everything but its kill event.
class BrinkoAIEntity : public Component, public IDamageable {
    REFLECTED(BrinkoAIEntity);
};

} // namespace skerrow
