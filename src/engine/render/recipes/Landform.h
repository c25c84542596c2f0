#pragma once

#include "engine/render/recipes/Facets.h"
#include "engine/render/recipes/Model.h"

namespace skerrow {

/// An island or a plateau: rounded strokes of land, run together and roughened, that rise in terraces from their edge.
class Landform {
public:
    /// The height of the land at a distance inland. Its paint reaches to the next terrace.
    struct Terrace {
        float Inland;
        float Height;
        Pigment Paint;
    };

    std::vector<Stroke> Land;
    std::vector<Stroke> Bays;
    std::vector<Terrace> Terraces;
    float Roughness = 0;
    /// How much the terraces widen and narrow along the edge, as a share of their width.
    float Swell = 0;
    float FacetSize = 1;
    int Seed = 0;

    /// Roughly how far a point lies from the edge, in the measure of the terraces; negative outside.
    float Inland(Vec2 point) const;
    /// The height of the ground, which is 0 outside.
    float HeightAt(Vec2 point) const;

    Facets MakeSurface() const;
    std::vector<Outline> TraceEdges() const;

private:
    struct Sample {
        Vec2 Point;
        float Inland;
        int Id = 0;
    };
    using Cell = std::array<Sample, 3>;

    std::vector<Cell> Survey() const;
    float TerraceHeight(float inland) const;
    static Sample Crossing(const Sample& a, const Sample& b, float level);
    static std::vector<Sample> Clip(std::span<const Sample> polygon, float level, float keptSide);
};

} // namespace skerrow
