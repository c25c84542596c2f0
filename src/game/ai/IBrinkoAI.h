#pragma once

#include "game/ship/IDamageable.h"

namespace skerrow {

// PENDING: the interface of units.
class IBrinkoAI : public IDamageable {};

} // namespace skerrow
