#pragma once

#include "engine/base/Math.h"

namespace skerrow {

class Camera;
class SceneObject;

/// Where the map camera shows a world point, as an offset from the middle of its view in the space of the reference's
/// parent. The full map is as large as the screen, so this is its own place there; the minimap, a scaled copy of it,
/// stays centred on the camera.
Vec2 ProjectOntoMap(const Camera& mapCamera, Vec3 worldPos, const SceneObject& reference);

/// The map camera's view of a world point in pixels of the drawing surface, which the full map covers.
Vec3 MapToScreenPoint(const Camera& mapCamera, Vec3 worldPos);
/// The world point that the map shows under a point of the drawing surface, at sea level.
Vec3 MapScreenToSea(const Camera& mapCamera, Vec2 screenPos);

} // namespace skerrow

namespace skerrow {

/// The compass bearing of a flat direction, in degrees from north (+z) towards east (+x), 0 to 360.
float BearingOf(Vec3 direction);

} // namespace skerrow
