/*
 * Builds a camera's matrix, axes and frustum planes from its pose and projection, and tests boxes
 * and spheres against those planes. The tests may let through something just outside a corner, but
 * do not drop what is in view.
 */
#include "engine/render/View.h"

#include <algorithm>

namespace skerrow {

View View::Looking(Vec3 position, Quat rotation, const Mat4& projection) {
    const Quat undo = Inverse(rotation);
    View view{.WorldToClip = projection * ComposeMatrix(undo * -position, undo, Vec3(1)),
              .Position = position,
              .Right = rotation * Axis::Right,
              .Up = rotation * Axis::Up,
              .Forward = rotation * Axis::Forward};
    const Mat4 rows = glm::transpose(view.WorldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when its clip x, y and z lie between -w and w. Adding a row to the
        // last, or subtracting it, gives one plane for each of these limits.
        view.Planes[axis * 2] = rows[3] + rows[axis];
        view.Planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
    for (Vec4& plane : view.Planes) {
        // Unit normals turn the plane's value into a distance, which Sees compares with a radius.
        if (const float length = Length(Vec3(plane)); length > 0)
            plane /= length;
    }
    return view;
}

bool View::Sees(const Bounds& worldBounds) const {
    const Vec3 centre = worldBounds.Centre();
    const Vec3 extents = worldBounds.Extents();
    return std::ranges::all_of(Planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        return Dot(normal, centre) + plane.w >= -Dot(glm::abs(normal), extents);
    });
}

bool View::Sees(Vec3 centre, float radius) const {
    return std::ranges::all_of(Planes,
                               [&](const Vec4& plane) { return Dot(Vec3(plane), centre) + plane.w >= -radius; });
}

} // namespace skerrow
