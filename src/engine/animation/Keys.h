#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace skerrow {

/// Up to four numbers that change over a clip.
struct Keys {
    /// `Smooth` rounds the corners but never overshoots a key.
    enum class Shape { Smooth, Linear, Step };
    struct Key {
        float Phase;
        Vec4 Value;
    };

    /// In order, and never empty.
    std::vector<Key> List;
    Shape Between = Shape::Smooth;

    /// In a loop, the motion flows through the seam; otherwise it starts and ends at rest.
    Vec4 At(float phase, bool isLoop) const;

private:
    Vec4 SlopeAt(std::size_t index, bool isLoop) const;
};

} // namespace skerrow
