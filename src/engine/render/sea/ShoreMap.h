#pragma once

#include "engine/render/CameraPass.h"

#include <memory>
#include <span>
#include <vector>

namespace skerrow {

/// How close each point around one piece of land is to its shore, as a picture from which the sea paints foam and
/// shallows. Red falls from 1 at the shore, or at whatever stands in the water off it, to 0 at FoamReach, or sooner
/// round small land; blue does the same for the shore alone, which the breakers roll in to. Green falls to 0 over the
/// width of the shallows, from 1 at the shore of an island and from less at a rock's; piles and boats off the shore
/// stand on only a little shoal.
class ShoreMap {
public:
    static constexpr float FoamReach = 1.2f;

    /// A straight piece of shore, as (x, z) in the land's own space.
    struct Edge {
        Vec2 From;
        Vec2 To;
    };

    /// Joins the points of closed outlines.
    static std::vector<Edge> EdgesOf(std::span<const std::vector<Vec2>> outlines);

    /// Where a mesh passes through its own plane y = 0.
    static std::vector<Edge> WaterlineOf(const Mesh& mesh);

    static float SquaredDistance(Vec2 point, const Edge& edge);

    /// There must be at least one edge of shore. Larger land gets wider and brighter shallows.
    explicit ShoreMap(std::vector<Edge> shore, std::vector<Edge> offshore = {});

    std::span<const Edge> AllEdges() const { return Edges; }

    /// Lays the picture on the sea around land with this pose. Gives nothing when it lies outside the patch.
    std::optional<ShoreDraw> Place(const Mat4& localToWorld, const SeaPatch& patch) const;

    /// Painted when first asked for.
    const Texture& Closeness() const;

private:
    Image Paint() const;

    /// The shore's, then those off it.
    std::vector<Edge> Edges;
    std::size_t ShoreEdges = 0;
    float ShallowsWidth = 0;
    float ShallowsPeak = 0;
    float FoamWidth = FoamReach;
    Vec2 Low{0};
    Vec2 Size{0};
    mutable std::unique_ptr<Texture> Painted;
};

} // namespace skerrow
