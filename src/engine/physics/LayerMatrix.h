#pragma once

#include "engine/scene/Layers.h"

#include <array>

namespace skerrow {

/// Which layers collide with and trigger which. Queries take no notice of it.
class LayerMatrix {
public:
    /// From the `meets` map of content/settings/layers.yaml.
    static const LayerMatrix& Get();

    bool Meet(int first, int second) const { return Met[first].Has(second) && Met[second].Has(first); }
    /// The layers that meet this one.
    LayerMask Meeting(int layer) const { return Mutual[layer]; }

private:
    explicit LayerMatrix(const DataNode& meets);

    std::array<LayerMask, LayerCount> Met;
    std::array<LayerMask, LayerCount> Mutual;
};

} // namespace skerrow
