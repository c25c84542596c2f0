#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Sells a look at the map.
// PENDING: the visit.
class Cartographer : public Component {
    REFLECTED(Cartographer);
};

} // namespace skerrow
