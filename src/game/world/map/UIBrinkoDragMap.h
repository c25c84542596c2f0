#pragma once

#include "engine/ui/interaction/Control.h"

namespace skerrow {

class Camera;
class Widget;

/// The full map's surface: dragging, the pan keys and the wheel move the map camera, kept within the sea, or within the
/// cartographer's reach of the ship.
class UIBrinkoDragMap : public Control {
    REFLECTED(UIBrinkoDragMap);

public:
    /// World units per interface unit of drag.
    float DragSpeed = 0.1f;
    /// Of the pan keys and the right stick.
    float PanSpeed = 10;
    /// Interface units that a notch of the wheel pans.
    float WheelSpeed = 60;
    /// Kept at the ship's place on the map.
    Ref<Widget> BGTexture;
    /// The place that a cartographer will show; its width says how large.
    Ref<Widget> LensTexture;
    float CartographerRadius = 90;
    float CartographerRadiusAdvanced = 82;

    static constexpr float LENS_WIDTH = 426;
    static constexpr float LENS_WIDTH_ADVANCED = 639;

    Ref<Camera> MapCameraComp() const;

    void OnDrag(Vec2 delta) override;
    bool OnWheel(float notches) override;
    Vec3 CalculateDragBounds(Vec3 position);

protected:
    void OnUpdate() override;
};

} // namespace skerrow
