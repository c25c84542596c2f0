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

MapProjector::MapProjector(const Camera& mapCamera, const SceneObject& reference) : View(mapCamera) {
    const WidgetRoot* root = WidgetRoot::Of(reference);
    if (!root)
        return;
    const SceneObject* space = reference.Parent();
    const auto inSpace = [&](Vec2 viewport) {
        const Vec3 point = RootPoint(*root, viewport);
        return space ? space->ToLocal(point) : point;
    };
    // The root's rectangle is flat in its object's space, so the way from the camera's view onto the map is the same
    // straight map at every point.
    const Vec3 middle = inSpace(Vec2(0.5f));
    HalfAcross = Vec2(inSpace({1, 0.5f}) - middle);
    HalfUp = Vec2(inSpace({0.5f, 1}) - middle);
}

Vec2 MapProjector::Of(Vec3 worldPos) const {
    const Vec2 fromMiddle = (Vec2(View.Of(worldPos)) - 0.5f) * 2.f;
    return fromMiddle.x * HalfAcross + fromMiddle.y * HalfUp;
}

Vec2 ProjectOntoMap(const Camera& mapCamera, Vec3 worldPos, const SceneObject& reference) {
    return MapProjector(mapCamera, reference).Of(worldPos);
}

const MapProjector& MapProjectorCache::For(const Camera& mapCamera, const SceneObject& reference) {
    const SceneObject& space = reference.Parent() ? *reference.Parent() : reference;
    Key key{.MapCamera = mapCamera.InstanceId(),
            .CameraPose = mapCamera.Self().PoseRevision(),
            .Space = space.InstanceId(),
            .SpacePose = space.PoseRevision(),
            .Orthographic = mapCamera.Orthographic,
            .OrthographicSize = mapCamera.OrthographicSize,
            .FieldOfView = mapCamera.FieldOfView,
            .Aspect = mapCamera.Aspect()};
    // Whatever moves the space to another place in the tree moves its pose too, so the root that it lies under is
    // looked for again only then.
    const bool sameSpace = MadeFor && MadeFor->Space == key.Space && MadeFor->SpacePose == key.SpacePose;
    if (!sameSpace || !Root)
        Root = WidgetRoot::Of(reference);
    if (Root)
        key.Root = {Root->LocalRect().Min, Root->LocalRect().Min + Root->Size};
    if (!Projector || MadeFor != key) {
        Projector.emplace(mapCamera, reference);
        MadeFor = key;
    }
    return *Projector;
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
