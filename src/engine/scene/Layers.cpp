/*
 * Turns layer names into numbers and masks. The table of names is loaded at the first lookup and
 * kept until the statics are reset, and names are looked up through ReadLayer, so an unknown one
 * fails in the same way everywhere.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/DataNode.h"
#include "engine/base/Statics.h"

#include <optional>

namespace skerrow {
namespace {

std::optional<DataNode> LoadedNames = Resettable(LoadedNames);

const DataNode& Names() {
    if (!LoadedNames)
        LoadedNames = DataNode::Load("settings/layers.yaml").Require("names");
    return *LoadedNames;
}

} // namespace

int LayerNamed(std::string_view name) {
    return ReadLayer(DataNode().WithText(name));
}

int ReadLayer(const DataNode& node) {
    if (const DataNode* number = Names().Find(node.Text())) {
        const int layer = number->As<int>();
        if (layer < 0 || layer >= LayerCount)
            number->Fail("a layer's number lies between 0 and 31");
        return layer;
    }
    std::vector<std::string_view> known;
    for (const DataNode::Entry& entry : Names().Entries())
        known.push_back(entry.Key.Text());
    // Must not return, as there is no layer to give back.
    node.FailUnknown("layer", node.Text(), known);
}

void ReadValue(const DataNode& node, LayerMask& mask) {
    if (node.IsMap()) {
        node.AllowOnly({"except"});
        mask = ~node.Require("except").As<LayerMask>();
    } else if (node.IsScalar()) {
        // The word is tested before any lookup, so it means every layer even if one has that name.
        mask = node.Text() == "all" ? AllLayers : LayerMask::Of(ReadLayer(node));
    } else {
        // Starts from no layers, so an empty list gives an empty mask.
        mask = 0;
        for (const DataNode& name : node.Items())
            mask.Bits |= LayerMask::Of(ReadLayer(name));
    }
}

} // namespace skerrow
