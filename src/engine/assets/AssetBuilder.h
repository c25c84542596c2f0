#pragma once

#include "engine/assets/Asset.h"

namespace skerrow {

/// Turns what is written for an asset into one. Making and filling are apart, so that assets can name each other.
class AssetBuilder {
public:
    /// Whether the description, or a base of it, has a `type`.
    static bool DescribesAsset(const DataNode& description);

    static Held<Asset> Make(const DataNode& description, const TypeInfo* defaultType, std::string_view path);
    /// Logs each mistake and goes on with the next field.
    static void Fill(Asset& asset, const DataNode& description);
    static Held<Asset> Copy(const Asset& original);
};

/// The description's bases, the furthest first, and then itself. Fails on a cycle.
std::vector<DataNode> WithBases(const DataNode& description);

} // namespace skerrow
