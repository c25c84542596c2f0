/*
 * Builds meshes triangle by triangle and measures them.
 */
#include "engine/render/Mesh.h"

namespace skerrow {

void Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    const Vec3 normal = Normalized(Cross(b - a, c - a));
    // Triangles share no corners, since each corner carries the normal of its own face.
    for (const Vec3& corner : {a, b, c}) {
        Indices.push_back(static_cast<std::uint32_t>(Positions.size()));
        Positions.push_back(corner);
        Normals.push_back(normal);
        Colors.push_back(color);
    }
}

Bounds Mesh::MeasureBounds() const {
    if (Positions.empty())
        return {};
    // Starting from an empty box at zero would stretch the result to the origin.
    Bounds bounds{Positions.front(), Positions.front()};
    for (const Vec3& position : Positions)
        bounds.Enclose(position);
    return bounds;
}

} // namespace skerrow
