/*
 * Picks a starting point and direction for a particle from one of several shapes. The point is
 * drawn around the shape's own origin, then scaled, turned and moved into place, in that order.
 * Each draw advances the caller's random stream, so changing the number or order of draws changes
 * the results that follow.
 */
#include "engine/particles/EmitShape.h"

#include "engine/base/Random.h"

namespace skerrow {
namespace {

Ray LaidFlat(Ray ray) {
    std::swap(ray.Origin.y, ray.Origin.z);
    std::swap(ray.Direction.y, ray.Direction.z);
    return ray;
}

Ray SampleRound(const EmitShape& shape, RandomStream& random, float shareOfArc) {
    // The arc is centred on +y: 90 degrees spans -45 to 45.
    const float bearing = Radians(shape.Arc * (shareOfArc - 0.5f));
    const Vec3 outwards{std::sin(bearing), std::cos(bearing), 0};
    // Area grows with the square of the distance, so the root spreads points evenly. A Hollow of
    // 0.5 draws from 0.25 to 1 and gives a reach of 0.5 to 1.
    const float reach = std::sqrt(random.Float(Square(shape.Hollow), 1));
    const Vec3 start = outwards * (shape.Radius * reach);
    if (shape.Kind == ShapeKind::Circle || shape.Kind == ShapeKind::Disc)
        return {start, outwards};
    // The lean grows from none at the centre to the full angle at the rim.
    const float lean = Radians(shape.Angle * reach);
    return {start, outwards * std::sin(lean) + Axis::Forward * std::cos(lean)};
}

Ray SampleBall(const EmitShape& shape, RandomStream& random) {
    Vec3 outwards = random.OnSphere();
    // Mirroring the lower half up avoids drawing again.
    if (shape.Kind == ShapeKind::Dome)
        outwards.y = std::abs(outwards.y);
    // Volume grows with the cube, hence the cube root.
    const float reach = std::cbrt(random.Float(shape.Hollow * Square(shape.Hollow), 1));
    return {outwards * (shape.Radius * reach), outwards};
}

Ray SampleSurface(const Mesh* mesh, RandomStream& random) {
    if (!mesh || mesh->Indices.empty())
        return {Vec3(0), Axis::Up};
    const std::uint32_t* corners = &mesh->Indices[3 * random.Int(0, static_cast<int>(mesh->TriangleCount()))];
    const Vec3 onEdge = Lerp(mesh->Positions[corners[1]], mesh->Positions[corners[2]], random.Value());
    // The root keeps points from crowding at the first corner: 0.25 lands halfway to the opposite
    // edge.
    return {Lerp(mesh->Positions[corners[0]], onEdge, std::sqrt(random.Value())), mesh->Normals[corners[0]]};
}

Ray SampleUnplaced(const EmitShape& shape, RandomStream& random, float shareOfArc) {
    switch (shape.Kind) {
    case ShapeKind::Cone:
    case ShapeKind::Circle: return SampleRound(shape, random, shareOfArc);
    case ShapeKind::Jet:
    case ShapeKind::Disc: return LaidFlat(SampleRound(shape, random, shareOfArc));
    case ShapeKind::Ball:
    case ShapeKind::Dome: return SampleBall(shape, random);
    case ShapeKind::Box:
        return {Vec3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)} * shape.Radius, Axis::Forward};
    case ShapeKind::Surface: break;
    }
    return SampleSurface(shape.Surface.get(), random);
}

} // namespace

Ray EmitShape::Sample(RandomStream& random, int index, int count) const {
    // Even spacing uses the middle of each share: four particles get 0.125, 0.375, 0.625 and
    // 0.875, so the ends of a full circle don't coincide. It needs a count above zero.
    const float shareOfArc = Even ? (static_cast<float>(index) + 0.5f) / static_cast<float>(count) : random.Value();
    Ray ray = SampleUnplaced(*this, random, shareOfArc);
    // Only the origin is scaled; the direction keeps its length.
    ray.Origin *= Scale;
    if (Rotation != Vec3(0)) {
        const Quat turn = FromEuler(Rotation);
        ray = {turn * ray.Origin, turn * ray.Direction};
    }
    ray.Origin += Position;
    return ray;
}

} // namespace skerrow
