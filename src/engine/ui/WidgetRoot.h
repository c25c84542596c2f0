#pragma once

#include "engine/ui/Panel.h"

#include <span>

namespace skerrow {

class Camera;

/// The top of a screen: a panel as large as the window, 1080 units high, which fits the cameras among its children to
/// itself so that a unit at z = 0 is the same size in each. Each root moves to a stretch of z of its own, so that
/// its cameras see no other's meshes; x and y mean the same in all.
class WidgetRoot : public Panel {
    REFLECTED(WidgetRoot);

public:
    static constexpr float Height = 1080;
    /// A window narrower than this shows more height instead.
    static constexpr float MinWidth = 1440;

    /// The enabled roots, oldest first. The newest is drawn on top.
    static std::span<const Ref<WidgetRoot>> All();
    static WidgetRoot* Top();
    /// The root at or above the object, if any.
    static WidgetRoot* Of(const SceneObject& object);
    /// Interface units per pixel of the drawing surface, for the root or, where there is none, one of the usual height.
    static float UnitsPerPixel(const WidgetRoot* root);

    /// This root's cameras, in drawing order.
    std::span<const Ref<Camera>> Cameras() const { return Views; }
    /// The topmost of them that sees the layer.
    Camera* CameraFor(int layer) const;

    /// Raised when the window's shape gives the root a new size, as it is laid out, ahead of what it holds.
    Event<> Resized;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Measure() override;

private:
    void FitCameras();

    std::vector<Ref<Camera>> Views;
    int Berth = 0;
};

/// Moves an object of the interface to where `worldCamera` shows `worldPoint`. False when that is behind the camera.
bool PlaceOver(SceneObject& object, Vec3 worldPoint, const Camera& worldCamera);

/// Makes an active copy of a template at the parent's origin, or in a berth of its own if it is a root. What shares
/// the template's layer takes the parent's.
SceneObject& AddWidgetChild(SceneObject& parent, const SceneObject& source);

} // namespace skerrow
