#include "engine/physics/LayerMatrix.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Statics.h"

namespace skerrow {

namespace {

std::optional<LayerMatrix> Loaded = Resettable(Loaded);

const ContentRule matrixIsReadable("Layer matrix", [](ContentCheck&) { LayerMatrix::Get(); });

} // namespace

LayerMatrix::LayerMatrix(const DataNode& meets) {
    Met.fill(AllLayers);
    for (const auto& [layer, others] : meets.Entries())
        Met[ReadLayer(layer)] = others.As<LayerMask>();
}

const LayerMatrix& LayerMatrix::Get() {
    if (!Loaded)
        Loaded = LayerMatrix(DataNode::Load("settings/layers.yaml").ValueOr("meets", DataNode()));
    return *Loaded;
}

} // namespace skerrow
