#pragma once

#include "engine/base/Random.h"
#include "engine/render/recipes/Landform.h"
#include "engine/render/recipes/Palette.h"

namespace skerrow {

class RecipeBook;

/// Puts one recipe together, part by part. Later parts can stand on the land of earlier ones and keep out of their
/// room.
class Assembly {
public:
    Assembly(const RecipeBook& book, uint32_t seed, int depth = 0) : Book(book), Draws(seed), Depth(depth) {}

    void Add(const DataNode& parts, const Palette& palette);

    Facets Surface;
    std::vector<Outline> Shores;
    std::vector<Stroke> Obstacles;

private:
    /// Ground that is taken.
    struct Plot {
        Vec2 Centre;
        float Radius;
    };

    void AddPart(const DataNode& part, const Palette& palette);
    void AddLand(const DataNode& part, Landform land, bool meetsWater);
    void Include(const DataNode& name, const Palette& palette);
    Assembly MakePiece(const DataNode& part, const Palette& palette);
    void Place(const Assembly& piece, const Mat4& placement);

    std::vector<Mat4> Placements(const DataNode& part);
    std::vector<Mat4> Scatter(const DataNode& rules, Vec3 centre);
    std::optional<Vec2> FindSpot(const Plot& area, float room, std::optional<Vec2> inland, int choices);
    float RoomAt(Vec2 point) const;
    bool IsLevelGround(Vec2 point, Vec2 inland) const;
    float GroundAt(Vec2 point) const;
    int NextSeed() { return Draws.Int(0, 1'000'000); }

    const RecipeBook& Book;
    RandomStream Draws;
    int Depth;
    std::vector<Landform> Lands;
    std::vector<Plot> Taken;
};

} // namespace skerrow
