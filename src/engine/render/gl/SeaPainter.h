#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/Program.h"

namespace skerrow::gl {

/// Draws the sea as one quad. The shores near the camera are first gathered into one small picture, so that a pixel
/// of water costs three texture reads however many islands there are.
class SeaPainter {
public:
    explicit SeaPainter(DrawStats& stats);

    /// Leaves the shores and the wave pattern on their units, and another framebuffer bound.
    void Prepare(const CameraPass& pass);
    void Draw(const CameraPass& pass);

private:
    void GatherShores(const CameraPass& pass);
    void DrawUnitSquare();

    DrawStats& Stats;
    Program WaterShader;
    Program ShoreShader;
    VertexArray Layout;
    Buffer Corners;
    TextureName Pattern;
    TextureName Shores;
    Framebuffer ShoresTarget;
};

} // namespace skerrow::gl
