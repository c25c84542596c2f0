#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Moves a structure's model with its timer.
// PENDING: the building and working animations of the structure kinds.
class StructureAnimation : public Component {
    REFLECTED(StructureAnimation);
};

} // namespace skerrow
