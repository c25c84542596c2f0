#include "game/world/map/MapProjection.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/WidgetRoot.h"
#include "game/core/helpers/VectorExtensions.h"

namespace skerrow {
namespace {

/// How far along the camera's ray a tap is taken, before it is flattened onto the sea.
constexpr float TapDepth = 500;

Vec3 RootPoint(const WidgetRoot& root, Vec2 viewport) {
    return root.Self().ToWorld(Vec3(root.LocalRect().Min + viewport * root.Size, 0));
}

} // namespace

Vec2 ProjectOntoMap(const Camera& mapCamera, Vec3 worldPos, const SceneObject& reference) {
    const WidgetRoot* root = WidgetRoot::Of(reference);
    if (!root)
        return Vec2(0);
    const Vec3 point = RootPoint(*root, Vec2(mapCamera.WorldToViewport(worldPos)));
    const Vec3 middle = RootPoint(*root, Vec2(0.5f));
    const SceneObject* space = reference.Parent();
    return space ? Vec2(space->ToLocal(point) - space->ToLocal(middle)) : Vec2(point - middle);
}

Vec3 MapToScreenPoint(const Camera& mapCamera, Vec3 worldPos) {
    const Vec3 seen = mapCamera.WorldToViewport(worldPos);
    return {seen.x * Screen::Width(), seen.y * Screen::Height(), seen.z};
}

Vec3 MapScreenToSea(const Camera& mapCamera, Vec2 screenPos) {
    const Ray ray = mapCamera.ViewportToRay(screenPos / Screen::Size());
    return Flat(ray.Origin + ray.Direction * TapDepth);
}

} // namespace skerrow

namespace skerrow {

float BearingOf(Vec3 direction) {
    const float degrees = Degrees(std::atan2(direction.x, direction.z));
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace skerrow
