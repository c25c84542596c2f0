/*
 * Collects coloured triangles and offers ways to build them from fans, sheets, concave polygons
 * and lofts. The builders end in AddFan, which drops slivers, while Append copies finished
 * triangles through a placement. Corner order decides which way a facet faces, so each step here
 * has to keep it. The noise functions work from their arguments alone and share no state.
 */
#include "engine/render/recipes/Facets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace skerrow {

namespace {

// The length is twice the triangle's area. The x, z points (0,0), (0,1), (1,1) on level ground
// give a vector that points up.
Vec3 AreaVector(Vec3 a, Vec3 b, Vec3 c) {
    return glm::cross(b - a, c - a);
}

/// Whether the corner can be cut off the polygon without crossing any of its edges.
bool IsEar(const Section& polygon, const std::array<Vec3, 3>& corner, Vec3 normal) {
    const auto turnsInward = [&](Vec3 a, Vec3 b, Vec3 c) { return glm::dot(AreaVector(a, b, c), normal) >= 0; };
    const auto liesInside = [&](Vec3 point) {
        // The corner's own points are left out by value, so a polygon that visits one of them
        // twice can still be cut there.
        return std::ranges::find(corner, point) == corner.end() && turnsInward(corner[0], corner[1], point) &&
               turnsInward(corner[1], corner[2], point) && turnsInward(corner[2], corner[0], point);
    };
    return turnsInward(corner[0], corner[1], corner[2]) && std::ranges::none_of(polygon, liesInside);
}

} // namespace

Vec3 Facet::Normal() const {
    const Vec3 area = AreaVector(Corners[0], Corners[1], Corners[2]);
    const float length = Length(area);
    return length > 0 ? area / length : Axis::Up;
}

// The first corner is shared by all triangles, so a quad a, b, c, d becomes a, b, c and a, c, d.
// Fewer than three corners add nothing.
void Facets::AddFan(std::span<const Vec3> corners, Pigment paint) {
    constexpr float SmallestArea = 1e-7f;
    for (size_t i = 2; i < corners.size(); ++i)
        if (glm::length(AreaVector(corners[0], corners[i - 1], corners[i])) > SmallestArea)
            All.push_back({{corners[0], corners[i - 1], corners[i]}, paint});
}

void Facets::AddSheet(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Pigment paint) {
    const size_t first = All.size();
    AddQuad(a, b, c, d, paint);
    // The same corners in reverse order face the other way.
    AddQuad(a, d, c, b, paint);
    for (Facet& facet : std::span(All).subspan(first))
        facet.Thin = true;
}

void Facets::AddPolygon(Section corners, Pigment paint) {
    Vec3 normal(0);
    // Where the outline is concave some triangles count backwards and cancel out, so the sum still
    // follows the polygon's own direction.
    for (size_t i = 2; i < corners.size(); ++i)
        normal += AreaVector(corners[0], corners[i - 1], corners[i]);

    for (size_t i = 0; corners.size() > 3 && i < corners.size();) {
        const size_t count = corners.size();
        const std::array corner{corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count]};
        if (IsEar(corners, corner, normal)) {
            AddFan(corner, paint);
            corners.erase(corners.begin() + std::ptrdiff_t(i));
            // A cut changes both neighbours, so corners rejected earlier may now be ears. If a
            // full round finds none, the loop ends and the rest is filled as a fan.
            i = 0;
        } else {
            ++i;
        }
    }
    AddFan(corners, paint);
}

// Adds one quad for each side of each band and leaves both ends open: 5 sections of 8 points make
// 32 quads.
void Facets::AddLoft(std::span<const Section> sections, const std::function<Pigment(size_t, size_t)>& paint) {
    for (size_t band = 0; band + 1 < sections.size(); ++band) {
        const Section& from = sections[band];
        const Section& to = sections[band + 1];
        for (size_t side = 0; side < from.size(); ++side) {
            const size_t next = (side + 1) % from.size();
            AddQuad(from[side], from[next], to[next], to[side], paint(band, side));
        }
    }
}

// The other set must not be this one, since All grows while the other is being read.
void Facets::Append(const Facets& other, const Mat4& placement) {
    const bool mirrored = glm::determinant(placement) < 0;
    for (Facet facet : other.All) {
        for (Vec3& corner : facet.Corners)
            corner = Vec3(placement * Vec4(corner, 1));
        // Mirroring reverses the corner order, and swapping two corners restores it.
        if (mirrored)
            std::swap(facet.Corners[1], facet.Corners[2]);
        All.push_back(facet);
    }
}

Pigment Shaded(Pigment paint, float brightness) {
    const auto shade = [&](float channel) { return std::min(channel * brightness, 1.0f); };
    return {{shade(paint.Tint.R), shade(paint.Tint.G), shade(paint.Tint.B), paint.Tint.A}, paint.Glows};
}

float LatticeNoise(int x, int y, int seed) {
    // Unsigned arithmetic wraps, so negative coordinates are fine. Without the 1, arguments that
    // are all 0 would stay 0 through every step.
    uint32_t bits = uint32_t(x) * 0x9E3779B1u + uint32_t(y) * 0x85EBCA77u + uint32_t(seed) * 0xC2B2AE3Du + 1;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return float((bits ^ bits >> 15) & 0xFFFF) / 0x8000 - 1;
}

float SmoothNoise(Vec2 point, int seed) {
    const Vec2 cell = glm::floor(point);
    // The blend is flat at whole coordinates, so neighbouring cells meet without a crease. Floor
    // keeps this right below zero: -0.3 lies in cell -1, at 0.7.
    const Vec2 blend = glm::smoothstep(0.0f, 1.0f, point - cell);
    const auto row = [&](int y) {
        return glm::mix(LatticeNoise(int(cell.x), y, seed), LatticeNoise(int(cell.x) + 1, y, seed), blend.x);
    };
    return glm::mix(row(int(cell.y)), row(int(cell.y) + 1), blend.y);
}

} // namespace skerrow
