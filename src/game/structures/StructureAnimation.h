#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace skerrow {

/// Moves a structure's model with its timer.
// PENDING: the building and working animations of the structure kinds.
class StructureAnimation : public Component {
    REFLECTED(StructureAnimation);

public:
    /// Holds the model's clip of that name at a share of its length, from 0 to 1. A model without it stays still.
    void UpdateBuildAnimation(std::string_view clipName, float progress);
};

} // namespace skerrow
