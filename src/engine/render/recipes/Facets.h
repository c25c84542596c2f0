#pragma once

#include "engine/base/Math.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace skerrow {

/// What a palette slot holds. Glowing paint ignores light and shadow.
struct Pigment {
    Color Tint;
    bool Glows = false;
};

/// One flat triangle of one colour. Its corners run clockwise when seen from outside.
struct Facet {
    std::array<Vec3, 3> Corners;
    Pigment Paint;
    /// Cloth and leaves let the sun through, so neither of their sides is lit as if it faced away.
    bool Thin = false;

    Vec3 Normal() const;
};

/// A closed loop of points: one cross-section of a lofted shape.
using Section = std::vector<Vec3>;

/// The loose triangles that every shape is made of.
class Facets {
public:
    std::vector<Facet> All;

    /// Adds a convex polygon, skipping triangles without area.
    void AddFan(std::span<const Vec3> corners, Pigment paint);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Pigment paint) { AddFan(std::array{a, b, c, d}, paint); }
    /// Adds a quad of cloth that is seen from both sides.
    void AddSheet(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Pigment paint);
    /// Adds a flat polygon that may be concave.
    void AddPolygon(Section corners, Pigment paint);
    /// Skins sections of equal length, each running clockwise when seen from the next.
    void AddLoft(std::span<const Section> sections, const std::function<Pigment(size_t band, size_t side)>& paint);
    void Append(const Facets& other, const Mat4& placement);
};

Pigment Shaded(Pigment paint, float brightness);

/// A number from -1 to 1 that depends only on its arguments, so that a recipe gives the same model everywhere.
float LatticeNoise(int x, int y, int seed);
/// Lattice noise blended between whole coordinates.
float SmoothNoise(Vec2 point, int seed);

} // namespace skerrow
