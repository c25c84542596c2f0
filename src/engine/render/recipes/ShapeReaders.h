#pragma once

#include "engine/render/recipes/Landform.h"
#include "engine/render/recipes/Palette.h"

namespace skerrow {

/// A shape that a part can name with its first key.
struct ShapeKind {
    std::string_view Name;
    /// The keys it takes besides those that place any part.
    std::vector<std::string_view> Options;
    Facets (*Make)(const DataNode& value, const DataNode& part, const Palette& palette, int seed);
};

std::span<const ShapeKind> ShapeKinds();

std::vector<Stroke> ReadStrokes(const DataNode& list);
Landform ReadIsland(const DataNode& part, const Palette& palette, int seed);
Landform ReadPlateau(const DataNode& part, const Palette& palette, int seed);

/// The number of sides or copies under a key; it fails when there are too few or absurdly many.
int ReadCount(const DataNode& part, std::string_view key, int fallback, int least);

} // namespace skerrow
