#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/TypeInfo.h"

namespace skerrow {

class RandomStream;

/// Cone: from a circle, along z. Jet: the same, upwards. Ball, Dome: outwards from the centre, a dome only upwards.
/// Circle: outwards in the xy plane. Disc: the same, lying flat. Box: anywhere within Radius on each axis, along z.
/// Surface: from the triangles of a mesh, along their normals.
ENUM(ShapeKind, Cone, Jet, Ball, Dome, Circle, Disc, Box, Surface);

/// Where an emitter's particles start and which way they leave, in its own axes.
struct EmitShape {
    RECORD(EmitShape);

    ShapeKind Kind = ShapeKind::Cone;
    float Radius = 0;
    /// Degrees from the axis of a cone or jet to its side.
    float Angle = 0;
    /// Degrees of a round shape that are used, centred on its top (cone, circle) or front (jet, disc).
    float Arc = 360;
    /// The share of the radius, and of a cone's angle, that stays empty: 1 leaves only the rim.
    float Hollow = 0;
    /// Spaces the particles of a burst evenly around the arc.
    bool Even = false;
    Vec3 Position{0};
    /// Euler angles.
    Vec3 Rotation{0};
    Vec3 Scale{1};
    MeshHandle Surface;

    /// The start and unit direction of one particle of `count` let out together.
    Ray Sample(RandomStream& random, int index, int count) const;
};

} // namespace skerrow
