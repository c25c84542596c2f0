#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/Program.h"

#include <vector>

namespace skerrow::gl {

/// Draws lists of quads. Colours have their alpha multiplied in, and an additive quad is one that covers nothing,
/// so both kinds of blending share a draw call.
class QuadPainter {
public:
    explicit QuadPainter(DrawStats& stats);

    void Draw(const CameraPass& pass, const QuadList& quads);

private:
    struct Vertex {
        Vec3 Position;
        Vec2 Uv;
        Pixel Tint;
    };

    void Upload(const QuadList& quads);
    void Apply(const QuadStyle& style, const CameraPass& pass);

    DrawStats& Stats;
    Program Shader;
    VertexArray Layout;
    Buffer VertexBuffer;
    Buffer IndexBuffer;
    std::vector<Vertex> Vertices;
    /// The runs as uploaded, without the quads that would change nothing.
    std::vector<QuadList::Run> Visible;
    std::size_t IndexedQuads = 0;
};

} // namespace skerrow::gl
