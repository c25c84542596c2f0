#pragma once

#include "engine/base/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

#include <array>
#include <span>
#include <vector>

namespace skerrow {

struct QuadVertex {
    Vec3 Position;
    Vec2 Uv;
    /// Multiplies the texture. Alpha is not multiplied in.
    Color Tint;
};

/// Four corners in order around the edge, either way: both sides are drawn. Repeat a corner for a triangle.
using Quad = std::array<QuadVertex, 4>;

/// Erase keeps what lies beneath only where the quad is transparent.
enum class QuadBlend { Alpha, Additive, Erase };

enum class QuadShading {
    Textured,
    /// The texture without its colours, for disabled buttons and locked icons.
    Grey,
    /// Sea foam that dissolves as the tint's alpha falls. Needs no texture; u runs from -1 to 1 across a wake.
    Foam,
};

/// What a run of quads has in common. Neighbouring runs cost one draw call when they differ at most in Blend.
struct QuadStyle {
    /// None draws plain colour. It must live until the frame has been drawn.
    const Texture* Picture = nullptr;
    QuadBlend Blend = QuadBlend::Alpha;
    QuadShading Shading = QuadShading::Textured;
    /// Quads hide behind meshes unless this is off. They never write depth.
    bool DepthTest = true;

    /// When Clipped, only what WorldToClipArea maps to x and y within -1..1 is drawn.
    bool Clipped = false;
    Mat4 WorldToClipArea{1};
    /// The share of the way from the area's edge to its centre over which quads fade in.
    Vec2 ClipSoftness{0};

    bool operator==(const QuadStyle&) const = default;
};

/// Quads in world space, drawn in the order in which they were added.
class QuadList {
public:
    struct Run {
        QuadStyle Style;
        std::size_t First = 0;
        std::size_t Count = 0;
    };

    void Add(const QuadStyle& style, const Quad& quad) { Append(style, 1)[0] = quad; }
    void Add(const QuadStyle& style, std::span<const Quad> quads);

    /// Room for quads that the caller fills in before adding any more.
    std::span<Quad> Append(const QuadStyle& style, std::size_t count);

    /// A whole picture around a centre; the two vectors reach from there to the middles of its right and top edges.
    void AddCentred(const QuadStyle& style, Vec3 centre, Vec3 toRight, Vec3 toTop, Color tint);

    void Clear();
    std::span<const Quad> Quads() const { return AllQuads; }
    std::span<const Run> Runs() const { return AllRuns; }

private:
    std::vector<Quad> AllQuads;
    std::vector<Run> AllRuns;
};

/// Each camera draws its meshes, the sea, ribbons and world sprites, and then these stages in order.
enum class QuadStage { Widgets, Particles };

/// Adds the quads that one camera should draw; it must leave out the layers that the view does not show.
/// It is not called when nothing is drawn, as in tests, so no rule of the game may depend on it.
using QuadSource = void (*)(const View& view, QuadList& quads);

/// Declare one at namespace scope to be asked for quads by every camera, every frame:
///     const QuadSourceRegistration Registration(QuadStage::Particles, &DrawParticles);
struct QuadSourceRegistration {
    QuadSourceRegistration(QuadStage stage, QuadSource source);
};

/// Asks every source of a stage for its quads.
void CollectQuads(QuadStage stage, const View& view, QuadList& quads);

} // namespace skerrow
