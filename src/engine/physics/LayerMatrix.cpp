/*
 * Reads the layer settings at the first call of Get and works out which layers meet.
 */
#include "engine/physics/LayerMatrix.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Statics.h"

namespace skerrow {

namespace {

std::optional<LayerMatrix> Loaded = Resettable(Loaded);

const ContentRule matrixIsReadable("Layer matrix", [](ContentCheck&) { LayerMatrix::Get(); });

} // namespace

LayerMatrix::LayerMatrix(const DataNode& meets) {
    // A layer without an entry accepts all others.
    Met.fill(AllLayers);
    for (const auto& [layer, others] : meets.Entries())
        Met[ReadLayer(layer)] = others.As<LayerMask>();
    // Both sides must agree: if layer 2 lists only 3, and 3 has no entry, the mask of 2 is 8, and
    // layer 5 loses 2.
    for (int layer = 0; layer < LayerCount; ++layer) {
        Mutual[layer] = 0;
        for (int other = 0; other < LayerCount; ++other)
            if (Meet(layer, other))
                Mutual[layer].Bits |= 1u << other;
    }
}

const LayerMatrix& LayerMatrix::Get() {
    if (!Loaded)
        Loaded = LayerMatrix(DataNode::Load("settings/layers.yaml").ValueOr("meets", DataNode()));
    return *Loaded;
}

} // namespace skerrow
