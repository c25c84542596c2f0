#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/Program.h"

#include <optional>
#include <span>
#include <vector>

namespace skerrow::gl {

/// Draws meshes, each run of one style as instances of a single call, and the shadows they cast.
class MeshPainter {
public:
    explicit MeshPainter(DrawStats& stats);

    /// Leaves the map on the shadow unit, and another framebuffer bound.
    void DrawShadowMap(const CameraPass& pass);
    void Draw(const CameraPass& pass, std::span<const MeshDraw> draws);

private:
    struct Instance {
        Vec4 Rows[3];
        Color Tint;
        Vec2 SaturationAndCover;
    };

    struct ShadowMap {
        explicit ShadowMap(int size);

        int Size;
        TextureName Depths;
        Framebuffer Target;
    };

    void UploadInstances(std::span<const MeshDraw> draws);
    void DrawInstances(const Mesh& mesh, std::size_t first, std::size_t count);

    DrawStats& Stats;
    Program Shader;
    Buffer InstanceBuffer;
    std::vector<Instance> Instances;
    std::optional<ShadowMap> Shadows;
};

} // namespace skerrow::gl
