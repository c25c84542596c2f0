/*
 * Turns a list of tinted quads into few draw calls while keeping their order. Upload packs the
 * quads that can show into one vertex buffer and records the surviving runs in Visible; Draw walks
 * those runs, joins neighbours that can share a call, and has Apply set the state and shader
 * variant for each batch. Nothing here writes depth, so later quads blend over earlier ones. When
 * there is something to draw, Draw leaves blending on, culling and depth writes off, and the blend
 * function back at its premultiplied setting.
 */
#include "engine/render/gl/QuadPainter.h"

#include "engine/render/gl/Surface.h"

#include <algorithm>
#include <bit>

namespace skerrow::gl {
namespace {

// Tints arrive premultiplied, so clipping scales all four channels together. Foam instead divides
// the tint by its alpha to get the plain colour back, uses that alpha to thin the pattern, and
// multiplies its own cover in; the floor of 0.004 keeps the division finite. AreaPoint runs from
// -1 to 1 inside the clip area, so with a sharpness of 10 a point at 0.95 keeps (1 - 0.95) * 10 =
// 0.5 of its colour.
constexpr ShaderText QuadShader{R"(
layout(location = 0) in vec3 Position;
layout(location = 1) in vec2 VertexUv;
layout(location = 2) in vec4 Color;
out vec2 Uv;
out vec4 Tint;
#ifdef CLIPPED
uniform mat4 WorldToClipArea;
out vec2 AreaPoint;
#endif
#ifdef FOAM
uniform vec2 PatternOrigin;
out vec2 PatternUv;
#endif

void main() {
    gl_Position = WorldToClip * vec4(Position, 1.0);
    Uv = VertexUv;
    Tint = Color;
#ifdef CLIPPED
    AreaPoint = (WorldToClipArea * vec4(Position, 1.0)).xy;
#endif
#ifdef FOAM
    PatternUv = (Position.xz - PatternOrigin) * 0.36;
#endif
}
)",
                                R"(
in vec2 Uv;
in vec4 Tint;
out vec4 Result;
uniform sampler2D Picture;
#ifdef CLIPPED
uniform vec2 ClipSharpness;
in vec2 AreaPoint;
#endif
#ifdef FOAM
uniform sampler2D Pattern;
in vec2 PatternUv;
#endif

void main() {
    Result = Tint;
#ifdef TEXTURED
    Result *= texture(Picture, Uv);
#endif
#ifdef GREY
    Result.rgb = vec3(Brightness(Result.rgb));
#endif
#ifdef FOAM
    // Foam gathers along the two arms of the wake and in the churn between them, and thins to lace as it ages.
    vec3 pattern = texture(Pattern, PatternUv).rgb;
    float across = abs(Uv.x) + (pattern.r - 0.5) * 0.3;
    // The churn stays lace even at the stern, so that a wake never reads as a solid white road.
    float within = Ramp(0.92, 0.8, across);
    float arms = Ramp(0.45, 0.8, across) * within;
    float churn = Ramp(0.45, 0.0, across) * Tint.a * 0.5;
    float foam = max(arms, churn) * (0.2 + 0.8 * Tint.a) + pattern.g * 0.42 + pattern.b * 0.25;
    float cover = (0.78 * Ramp(0.74, 0.9, foam) + 0.1 * Tint.a) * Ramp(0.0, 0.3, Tint.a) * within;
    Result = vec4(Tint.rgb / max(Tint.a, 0.004), 1.0) * cover;
#endif
#ifdef CLIPPED
    vec2 inside = clamp((1.0 - abs(AreaPoint)) * ClipSharpness, 0.0, 1.0);
    Result *= inside.x * inside.y;
#endif
}
)"};

constexpr std::size_t IndicesPerQuad = 6;

// Additive runs can join ordinary ones because the difference lies in their vertices' alpha, but
// erasing needs another blend function. The first style is a copy, so its blend can be overwritten
// to make == compare just the other fields.
bool ShareDrawCall(QuadStyle first, const QuadStyle& second) {
    if ((first.Blend == QuadBlend::Erase) != (second.Blend == QuadBlend::Erase))
        return false;
    first.Blend = second.Blend;
    return first == second;
}

unsigned FeaturesOf(const QuadStyle& style) {
    return (style.Picture ? Textured : 0u) | (style.Clipped ? Clipped : 0u) |
           (style.Shading == QuadShading::Grey ? Grey : 0u) | (style.Shading == QuadShading::Foam ? Foam : 0u);
}

} // namespace

QuadPainter::QuadPainter(DrawStats& stats) : Stats(stats), Shader(QuadShader) {
    glBindVertexArray(Layout);
    glBindBuffer(GL_ARRAY_BUFFER, VertexBuffer);
    PointAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    PointAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
    PointAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Tint));
}

void QuadPainter::Draw(const CameraPass& pass, const QuadList& quads) {
    // Must come first: it also binds the vertex array that the draw calls below read from.
    Upload(quads);
    const std::span<const QuadList::Run> runs = Visible;
    if (runs.empty())
        return;
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);

    for (std::size_t next = 0; next < runs.size();) {
        // Visible runs lie back to back in the buffer, so joining them is a matter of adding
        // counts. Runs of 3 and 5 quads that start at quad 10 become one call for 48 indices from
        // index 60.
        QuadList::Run batch = runs[next];
        while (++next < runs.size() && ShareDrawCall(batch.Style, runs[next].Style))
            batch.Count += runs[next].Count;
        Apply(batch.Style, pass);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.Count * IndicesPerQuad), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.First * IndicesPerQuad * sizeof(std::uint32_t)));
        ++Stats.DrawCalls;
        Stats.Triangles += static_cast<int>(batch.Count * 2);
    }
    // An erasing batch may have been the last, and the translucent meshes drawn between quad lists
    // count on this function.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void QuadPainter::Upload(const QuadList& quads) {
    Vertices.clear();
    Visible.clear();
    for (const QuadList::Run& run : quads.Runs()) {
        // Half-transparent white becomes 0.5 in all channels, which halves what lies beneath; as
        // an additive quad its alpha is 0 instead, so the same 0.5 is added to an undimmed
        // background.
        const float cover = run.Style.Blend == QuadBlend::Additive ? 0 : 1;
        QuadList::Run kept{.Style = run.Style, .First = Vertices.size() / 4};
        for (const Quad& quad : quads.Quads().subspan(run.First, run.Count)) {
            std::array<Vertex, 4> corners;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const QuadVertex& corner = quad[i];
                const Color tint = corner.Tint.WithAlpha(cover) * Clamp01(corner.Tint.A);
                corners[i] = {corner.Position, corner.Uv, Pixel::From(tint)};
            }
            // A quad whose corners are all clear changes no pixel under any blending, yet the software renderer
            // would still shade every pixel it covers: faded widgets and hidden panels are often screen-sized.
            if (std::ranges::all_of(corners, [](const Vertex& corner) { return corner.Tint == Pixel{}; }))
                continue;
            Vertices.insert(Vertices.end(), corners.begin(), corners.end());
            ++kept.Count;
        }
        // Dropping an emptied run also lets the runs on either side of it meet and share a call.
        if (kept.Count > 0)
            Visible.push_back(kept);
    }
    if (Visible.empty())
        return;
    // The index buffer binding belongs to the vertex array, so this has to precede the index
    // upload as well.
    glBindVertexArray(Layout);
    Fill(GL_ARRAY_BUFFER, VertexBuffer, Vertices, GL_STREAM_DRAW);

    const std::size_t count = Vertices.size() / 4;
    if (count <= IndexedQuads)
        return;
    // The indices follow one fixed pattern, so a buffer made for many quads serves any smaller
    // number and is rebuilt only to grow. A list of 100 quads makes room for 128.
    IndexedQuads = std::bit_ceil(count);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t first = 0; first < IndexedQuads * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    Fill(GL_ELEMENT_ARRAY_BUFFER, IndexBuffer, indices, GL_STATIC_DRAW);
}

void QuadPainter::Apply(const QuadStyle& style, const CameraPass& pass) {
    glBlendFunc(style.Blend == QuadBlend::Erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Shader.Use(FeaturesOf(style));
    Shader.SetScene(pass);
    Switch(GL_DEPTH_TEST, style.DepthTest);
    if (style.Picture)
        BindTexture(PictureUnit, *style.Picture);
    if (style.Clipped) {
        Shader.Set("WorldToClipArea", style.WorldToClipArea);
        // A softness of zero would divide by zero; the floor turns it into a practically hard
        // edge.
        Shader.Set("ClipSharpness", 1.f / glm::max(style.ClipSoftness, 1e-5f));
    }
    if (style.Shading == QuadShading::Foam)
        Shader.Set("PatternOrigin", pass.Sea ? pass.Sea->PatternOrigin : Vec2(0));
}

} // namespace skerrow::gl
