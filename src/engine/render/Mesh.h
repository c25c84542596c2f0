#pragma once

#include "engine/base/Math.h"
#include "engine/render/GpuCopy.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace skerrow {

/// Triangles in main memory. Once built, a mesh is shared as a MeshHandle and never changes.
struct Mesh {
    std::vector<Vec3> Positions;
    /// One for each position.
    std::vector<Vec3> Normals;
    /// One for each position, or empty for white.
    std::vector<Color> Colors;
    /// One for each position, or empty. At 1 a vertex ignores light and shadow: lava, lanterns, magic.
    std::vector<float> Glows;
    /// One for each position, or empty. (0, 0) is a texture's top left corner.
    std::vector<Vec2> Uvs;
    /// Three for each triangle abc. Only the side that cross(b - a, c - a) points out of is drawn, so a sail needs
    /// both.
    std::vector<std::uint32_t> Indices;

    GpuCopy Uploaded;

    std::size_t TriangleCount() const { return Indices.size() / 3; }

    /// Adds a flat-shaded triangle with vertices of its own.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color);

    /// The box around all positions. It visits each of them, so keep the result.
    Bounds MeasureBounds() const;
};

using MeshHandle = std::shared_ptr<const Mesh>;

} // namespace skerrow
