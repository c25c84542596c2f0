/*
 * Creates assets from their descriptions, fills in their fields, and copies them. A description
 * may name a base, so WithBases first lays out the whole chain, and both the choice of type and
 * the filling walk it. Make only creates the object and records its path; Fill reads the fields
 * later and then calls OnLoaded.
 */
#include "engine/assets/AssetBuilder.h"

#include "engine/assets/ReadScope.h"
#include "engine/assets/Resources.h"
#include "engine/base/Lists.h"
#include "engine/scene/Copier.h"

namespace skerrow {
namespace {

std::optional<DataNode> NearestType(const DataNode& description) {
    std::optional<DataNode> nearest;
    // The furthest base comes first, so the last type found is the one written nearest to the
    // description itself.
    for (const DataNode& layer : WithBases(description))
        if (const DataNode* type = layer.Find("type"))
            nearest = *type;
    return nearest;
}

} // namespace

std::vector<DataNode> WithBases(const DataNode& description) {
    std::vector<DataNode> layers{description};
    std::vector<std::string> visited;
    while (const DataNode* base = layers.front().Find("base")) {
        // Only base names are recorded, not the starting description. If A is based on B and B on
        // A, the names B and A are noted, and the second sight of B fails.
        if (Contains(visited, base->Text()))
            base->Fail(fmt::format("'{}' is a variant of itself", base->Text()));
        visited.push_back(base->Text());
        layers.insert(layers.begin(), Resources::Description(*base));
    }
    return layers;
}

bool AssetBuilder::DescribesAsset(const DataNode& description) {
    return NearestType(description).has_value();
}

Held<Asset> AssetBuilder::Make(const DataNode& description, const TypeInfo* defaultType, std::string_view path) {
    const std::optional<DataNode> name = NearestType(description);
    // A written type wins over the caller's default, and has to be a kind of Asset.
    const TypeInfo* type = name ? &ReadClass(*name, Asset::StaticType()) : defaultType;
    if (!type || !type->Create)
        description.Fail("'type' is missing");
    const Held<Asset> asset = static_cast<Asset*>(type->Create());
    asset->LoadedFrom = path;
    return asset;
}

void AssetBuilder::Fill(Asset& asset, const DataNode& description) {
    const ReadScope scope;
    Object* instance = &asset;
    // Fields of a nearer layer are read after those of its bases, so what they write comes last.
    // Each field is guarded by itself, so one mistake does not keep the others from being read.
    for (const DataNode& layer : WithBases(description))
        for (const auto& [key, value] : layer.Entries())
            if (key.Text() != "type" && key.Text() != "base")
                Guarded(nullptr, [&] { scope.ReadField(asset.RuntimeType(), instance, key, value); });
    Guarded(nullptr, [&] { asset.OnLoaded(); });
}

Held<Asset> AssetBuilder::Copy(const Asset& original) {
    // Creating from the runtime type keeps the copy of a derived asset that derived type, though
    // the parameter is an Asset.
    const Held<Asset> copy = static_cast<Asset*>(original.RuntimeType().Create());
    copy->LoadedFrom = original.LoadedFrom;
    Copier::CopyObject(*copy, original);
    // This comes after the fields are copied, so that OnLoaded can work from them.
    copy->OnLoaded();
    return copy;
}

Held<Asset> detail::CopyOfAsset(const Asset& original) {
    return AssetBuilder::Copy(original);
}

} // namespace skerrow
