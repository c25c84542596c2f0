/*
 * Sizes each root to the window, keeps the roots apart in z and fits their cameras to them.
 * Enabling a root gives it a berth, enters it in Roots and measures it; later layouts measure it
 * again. Measuring also refits the cameras, whose depths follow from the root's place in Roots.
 * The functions at the end place objects over a world point and copy templates into the interface.
 */
#include "engine/ui/WidgetRoot.h"

#include "engine/base/Lists.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(WidgetRoot, Panel);

namespace {

constexpr float BerthSpacing = 8000;
/// How far in front of and behind z = 0 the cameras see.
constexpr float Reach = 1500;
constexpr float FirstCameraDepth = 100;
constexpr float CameraDepthsPerRoot = 10;

std::vector<Ref<WidgetRoot>> Roots;

} // namespace

std::span<const Ref<WidgetRoot>> WidgetRoot::All() {
    return Roots;
}

WidgetRoot* WidgetRoot::Top() {
    return Roots.empty() ? nullptr : Roots.back().Get();
}

float WidgetRoot::UnitsPerPixel(const WidgetRoot* root) {
    return (root && root->Size.y > 0 ? root->Size.y : Height) / static_cast<float>(Screen::Height());
}

WidgetRoot* WidgetRoot::Of(const SceneObject& object) {
    return object.GetInParents<WidgetRoot>(Inactive::Include);
}

Camera* WidgetRoot::CameraFor(int layer) const {
    Camera* topmost = nullptr;
    // Views is in rising depth order, so the last match is the topmost.
    for (Camera* camera : Views)
        if (camera && LayerMask(camera->CullingMask).Has(layer))
            topmost = camera;
    return topmost;
}

void WidgetRoot::OnEnable() {
    Panel::OnEnable();
    Berth = 1;
    // Takes the lowest free number: with 1 and 3 in use, this root gets 2. It must not be in Roots
    // yet, or it would find itself.
    while (FindIf(Roots, [&](const WidgetRoot* other) { return other->Berth == Berth; }))
        ++Berth;
    Roots.push_back(this);
    Self().SetPosition({0, 0, Berth * BerthSpacing});
    // Comes after the root is entered, since FitCameras looks up its index in Roots.
    Measure();
}

void WidgetRoot::OnDisable() {
    RemoveFirst(Roots, Ref<WidgetRoot>(this));
    Panel::OnDisable();
}

void WidgetRoot::Measure() {
    const float aspect = Screen::Aspect();
    // A window of 16:9 gives 1920 by 1080; one of 5:4 would be only 1350 wide, so it gets 1440 by
    // 1152.
    const Vec2 old = std::exchange(Size, Height * aspect >= MinWidth ? Vec2(Height * aspect, Height)
                                                                     : Vec2(MinWidth, MinWidth / aspect));
    FitCameras();
    if (Size != old)
        Resized.Raise();
}

void WidgetRoot::FitCameras() {
    Views.clear();
    // The second root's cameras start at 110, which leaves ten depths for each root.
    float depth = FirstCameraDepth + CameraDepthsPerRoot * IndexOf(Roots, Ref<WidgetRoot>(this));
    for (SceneObject* child : Self().Children()) {
        Camera* camera = child->Get<Camera>();
        if (!camera || camera->Target)
            continue;
        // In perspective, this is where the view is exactly Size.y high: 540 away for a height of
        // 1080 and a field of 90 degrees. The near plane is then 27, as 540 - 1500 would be
        // negative.
        const float distance = camera->Orthographic ? Reach : Size.y / 2 / std::tan(Radians(camera->FieldOfView) / 2);
        camera->Depth = depth++;
        camera->OrthographicSize = Size.y / 2;
        camera->NearClip = std::max(distance - Reach, distance / 20);
        camera->FarClip = distance + Reach;
        child->SetLocalPosition({0, 0, -distance});
        Views.push_back(camera);
    }
}

bool PlaceOver(SceneObject& object, Vec3 worldPoint, const Camera& worldCamera) {
    const Vec3 seen = worldCamera.WorldToViewport(worldPoint);
    // The object is moved even when the point lies behind the camera.
    if (const WidgetRoot* root = WidgetRoot::Of(object))
        object.SetPosition(root->Self().ToWorld(Vec3(root->LocalRect().Min + Vec2(seen) * root->Size, 0)));
    return seen.z > 0;
}

SceneObject& AddWidgetChild(SceneObject& parent, const SceneObject& source) {
    SceneObject& copy = SpawnCopy(source, parent.Position(), parent.Rotation(), &parent);
    // A root of its own stays in the berth that it took as it came, where the cameras of the screen below cannot see
    // it, nor its cameras that screen.
    if (!copy.Get<WidgetRoot>())
        copy.SetLocalPosition(Vec3(0));
    copy.Search(Inactive::Include, [&](SceneObject& part) {
        if (part.Layer() == source.Layer())
            part.SetLayer(parent.Layer());
        return false;
    });
    // Comes last, so that a copy of an inactive template is enabled with its place and layers
    // already set.
    copy.SetActive(true);
    return copy;
}

} // namespace skerrow
