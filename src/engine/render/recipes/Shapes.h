#pragma once

#include "engine/render/recipes/Facets.h"

namespace skerrow {

/// A point on the centre line of a round shape. Its paint covers the stretch that leads up to it.
struct Joint {
    Vec3 Centre;
    float Radius;
    Pigment Paint;
};

/// A ship's hull with rail and planked deck. The bow points along +z and the water line is at height 0.
struct HullShape {
    Vec3 Size;
    float SternWidth; ///< As a share of the beam; 0 makes a double-ender.
    float Bluntness;  ///< About 1.5 for a knife of a bow, 5 for a barge's.
    Vec2 Sheer;       ///< How far stern and bow rise.
    Vec2 Castle;      ///< The raised after deck: its share of the length, and its height.
    float Well;       ///< How far the deck lies below the rail.
    Pigment Planks, Stripe, Rail, Deck;
};

/// Cloth that stands on the origin, across x, and is blown towards +z.
struct SailShape {
    Vec2 Size;
    float Belly;
    float HeadWidth;                          ///< As a share of the foot; 0 makes a triangle.
    float Skew;                               ///< How far the head is shifted along x.
    std::vector<std::vector<Pigment>> Panels; ///< Rows of equal length, from the head down.
};

struct RockShape {
    Vec3 Size;
    int Sides;
    int Seed;
    float Roughness;
    Pigment Flanks, Top;
};

/// Turns a profile about the y axis; the joints' centres give the heights.
Facets MakeLathe(std::span<const Joint> profile, int sides);
/// Sweeps a circle along a path.
Facets MakeTube(std::span<const Joint> path, int sides);
/// Raises an (x, z) outline from height 0, scaling its top by the taper.
Facets MakePrism(std::vector<Vec2> outline, float height, Vec2 taper, Pigment walls, Pigment top);
/// A frond that leaves the origin along +z, arches and droops. The size is width, arch and length.
Facets MakeLeaf(Vec3 size, float droop, Pigment paint);
Facets MakeHull(const HullShape& hull);
Facets MakeSail(const SailShape& sail);
Facets MakeRock(const RockShape& rock);

} // namespace skerrow
