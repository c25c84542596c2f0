/*
 * Describes land by one number, the distance inland, and derives height, surface and edge from it.
 * Inland joins the strokes, cuts the bays and adds noise; TerraceHeight turns the result into a
 * height. Survey samples it on a jittered triangle grid, which MakeSurface cuts into terrace bands
 * and TraceEdges follows along level 0. Sampling depends only on the fields, so both see the same
 * grid as long as the fields stay unchanged between them.
 */
#include "engine/render/recipes/Landform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace skerrow {

namespace {

constexpr float FarOut = -1000;

// Positive inside, 0 on the rim. For a stroke from (0,0) to (4,0) with radius 2, the point (2,1)
// gives 1 and (7,0) gives -1. A stroke without length is a circle.
float DepthInside(const Stroke& stroke, Vec2 point) {
    const Vec2 line = stroke.To - stroke.From;
    const float lengthSquared = glm::dot(line, line);
    const float along = lengthSquared > 0 ? glm::dot(point - stroke.From, line) / lengthSquared : 0;
    return stroke.Radius - glm::distance(point, stroke.From + line * std::clamp(along, 0.0f, 1.0f));
}

/// The greater of two depths, with the crease between them filled in so that boats find no corner to stick in.
float SmoothMax(float a, float b) {
    constexpr float Fillet = 0.8f;
    const float overlap = std::max(Fillet - std::abs(a - b), 0.0f);
    // Equal depths gain the most, 0.64 / 3.2 = 0.2. From 0.8 apart the greater one is returned
    // unchanged.
    return std::max(a, b) + overlap * overlap / (4 * Fillet);
}

} // namespace

float Landform::Inland(Vec2 point) const {
    float inland = FarOut;
    for (const Stroke& stroke : Land)
        inland = SmoothMax(inland, DepthInside(stroke, point));
    // Negating before and after turns the smooth maximum into a smooth minimum, which carves the
    // bay out. Bays come after all strokes, so no later stroke fills them again.
    for (const Stroke& bay : Bays)
        inland = -SmoothMax(-inland, DepthInside(bay, point));
    inland += Roughness * (SmoothNoise(point * 0.55f, Seed) + 0.55f * SmoothNoise(point * 1.2f, Seed + 1));
    // Beaches are widest in the south, where the camera sees them best.
    const float narrowing = SmoothNoise(point * 0.4f, Seed + 3) * 0.7f + Clamp(point.y * 0.2f, -0.4f, 0.4f) + 0.35f;
    // The factor scales the distance without moving the edge, since 0 stays 0. Narrowing is never
    // below -0.75, so with a Swell from 0 to 1 the factor stays positive and water stays water.
    return inland * (1 + Swell * narrowing);
}

float Landform::HeightAt(Vec2 point) const {
    return std::max(TerraceHeight(Inland(point)), 0.0f);
}

float Landform::TerraceHeight(float inland) const {
    const auto above = std::ranges::upper_bound(Terraces, inland, {}, &Terrace::Inland);
    if (above == Terraces.begin())
        return above->Height;
    const Terrace& below = above[-1];
    if (above == Terraces.end())
        return below.Height;
    return glm::mix(below.Height, above->Height, (inland - below.Inland) / (above->Inland - below.Inland));
}

/// Covers the land and a margin of water with jittered triangles.
std::vector<Landform::Cell> Landform::Survey() const {
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const Stroke& stroke : Land) {
        // The margin leaves water around the land, so that the edge can close before it meets the
        // border of the grid. Land needs at least one stroke, or the bounds stay inside out.
        const float reach = stroke.Radius + 2 * (Roughness + FacetSize) + 1;
        low = glm::min(low, glm::min(stroke.From, stroke.To) - reach);
        high = glm::max(high, glm::max(stroke.From, stroke.To) + reach);
    }
    const int columns = int((high.x - low.x) / FacetSize) + 2;
    const int rows = int((high.y - low.y) / FacetSize) + 2;

    std::vector<Sample> samples;
    for (int id = 0; id < rows * columns; ++id) {
        const int row = id / columns, column = id % columns;
        const Vec2 jitter(LatticeNoise(id, 0, Seed), LatticeNoise(id, 1, Seed));
        // Odd rows shift by half a facet, which is why the cells below are split along alternating
        // diagonals.
        const Vec2 point = low + (Vec2(float(column) - 0.5f * float(row % 2), row) + 0.2f * jitter) * FacetSize;
        samples.push_back({point, Inland(point), id});
    }

    std::vector<Cell> cells;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const Sample* south = &samples[size_t(row * columns + column)];
            const Sample* north = south + columns;
            if (row % 2)
                cells.insert(cells.end(), {{south[0], north[0], south[1]}, {south[1], north[0], north[1]}});
            else
                cells.insert(cells.end(), {{south[0], north[0], north[1]}, {south[0], north[1], south[1]}});
        }
    }
    return cells;
}

// The two samples must lie on different sides of the level, or the division has nothing to divide
// by. Between -1 and 3, level 0 lies a quarter of the way along.
Landform::Sample Landform::Crossing(const Sample& a, const Sample& b, float level) {
    return {glm::mix(a.Point, b.Point, (level - a.Inland) / (b.Inland - a.Inland)), level};
}

// Walks round the polygon, keeping corners on the wanted side and adding a point wherever an edge
// crosses the level. Samples exactly on the level are kept for either side, so neighbouring bands
// share their border.
std::vector<Landform::Sample> Landform::Clip(std::span<const Sample> polygon, float level, float keptSide) {
    const auto isKept = [&](const Sample& sample) { return (sample.Inland - level) * keptSide >= 0; };
    std::vector<Sample> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Sample& from = polygon[i];
        const Sample& to = polygon[(i + 1) % polygon.size()];
        if (isKept(from))
            kept.push_back(from);
        if (isKept(from) != isKept(to))
            kept.push_back(Crossing(from, to, level));
    }
    return kept;
}

Facets Landform::MakeSurface() const {
    Facets facets;
    for (const Cell& cell : Survey()) {
        // One grain per cell, so that its pieces within a band share one shade.
        const float grain = LatticeNoise(cell[0].Id, cell[1].Id + cell[2].Id, Seed);
        for (size_t i = 0; i < Terraces.size(); ++i) {
            const bool isTop = i + 1 == Terraces.size();
            std::vector<Sample> band = Clip(cell, Terraces[i].Inland, 1);
            if (!isTop)
                band = Clip(band, Terraces[i + 1].Inland, -1);

            Section corners;
            for (const Sample& sample : band)
                corners.emplace_back(sample.Point.x, TerraceHeight(sample.Inland), sample.Point.y);
            const float patches = isTop ? 0.08f * SmoothNoise(cell[0].Point * 0.6f, Seed + 2) : 0;
            facets.AddFan(corners, Shaded(Terraces[i].Paint, 1 + patches + grain * (isTop ? 0.035f : 0.016f)));
        }
    }
    return facets;
}

std::vector<Outline> Landform::TraceEdges() const {
    using Side = std::pair<int, int>;
    struct Step {
        Vec2 Point;
        Side Next;
    };
    // Keyed by the side through which the edge enters a cell, as water id and land id. The exit is
    // stored in the same order, and because neighbours walk their shared side in opposite
    // directions, it is the next cell's entry.
    std::map<Side, Step> steps;
    for (const Cell& cell : Survey()) {
        Side entry, exit;
        Vec2 point(0);
        for (size_t i = 0; i < cell.size(); ++i) {
            const Sample& from = cell[i];
            const Sample& to = cell[(i + 1) % cell.size()];
            if (from.Inland < 0 && to.Inland >= 0) {
                entry = {from.Id, to.Id};
                point = Crossing(from, to, 0).Point;
            } else if (from.Inland >= 0 && to.Inland < 0) {
                exit = {to.Id, from.Id};
            }
        }
        // A cell that the edge does not cross leaves both sides at their defaults, which are
        // equal.
        if (entry != exit)
            steps[entry] = {point, exit};
    }

    std::vector<Outline> edges;
    while (!steps.empty()) {
        Outline& edge = edges.emplace_back();
        for (auto step = steps.begin(); step != steps.end();) {
            // Extracting uses up each step, so the walk stops on coming back to its start, and
            // whatever remains belongs to another outline.
            const Step taken = steps.extract(step).mapped();
            edge.push_back(taken.Point);
            step = steps.find(taken.Next);
        }
    }
    return edges;
}

} // namespace skerrow
