#pragma once

#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"

#include <optional>

namespace skerrow {

class SceneObject;
class WidgetRoot;

/// Where the map camera shows world points, as offsets from the middle of its view in the space of the reference's
/// parent. The full map is as large as the screen, so this is its own place there; the minimap, a scaled copy of it,
/// stays centred on the camera. What depends on the camera and on where the map lies is worked out once.
class MapProjector {
public:
    MapProjector(const Camera& mapCamera, const SceneObject& reference);

    Vec2 Of(Vec3 worldPos) const;

private:
    ViewportProjection View;
    /// Where the map shows the right edge of the camera's view, and its top, from its middle; nothing outside a screen.
    Vec2 HalfAcross{0};
    Vec2 HalfUp{0};
};

Vec2 ProjectOntoMap(const Camera& mapCamera, Vec3 worldPos, const SceneObject& reference);

/// Keeps the projector of one map, made again only once the camera, the map or the screen has moved or changed: every
/// island and shop is put on the minimap each frame.
class MapProjectorCache {
public:
    const MapProjector& For(const Camera& mapCamera, const SceneObject& reference);

private:
    struct Key {
        ObjectId MapCamera;
        uint32_t CameraPose = 0;
        ObjectId Space;
        uint32_t SpacePose = 0;
        bool Orthographic = false;
        float OrthographicSize = 0;
        float FieldOfView = 0;
        float Aspect = 0;
        Rect Root{};

        bool operator==(const Key&) const = default;
    };

    std::optional<Key> MadeFor;
    std::optional<MapProjector> Projector;
    /// Found again whenever the map's place in the tree may have changed.
    Ref<WidgetRoot> Root;
};

/// The map camera's view of a world point in pixels of the drawing surface, which the full map covers.
Vec3 MapToScreenPoint(const Camera& mapCamera, Vec3 worldPos);
/// The world point that the map shows under a point of the drawing surface, at sea level.
Vec3 MapScreenToSea(const Camera& mapCamera, Vec2 screenPos);

} // namespace skerrow

namespace skerrow {

/// The compass bearing of a flat direction, in degrees from north (+z) towards east (+x), 0 to 360.
float BearingOf(Vec3 direction);

} // namespace skerrow
