#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Camera;
class FloatVariable;
class Grid;

/// Shifts objects once, by offsets that differ between phones and tablets.
class UIAdjustDeviceAnchor : public Component {
    REFLECTED(UIAdjustDeviceAnchor);

public:
    struct AnchorData {
        RECORD(AnchorData);

        Ref<SceneObject> TransComp;
        Vec3 LocalPhoneOffset{0};
        Vec3 LocalTabletOffset{0};
    };

    std::vector<AnchorData> Anchors;

protected:
    void OnFirstFrame() override;
};

/// Shifts objects once, on screens of certain shapes.
class UIAdjustScreenRatio : public Component {
    REFLECTED(UIAdjustScreenRatio);

public:
    struct AnchorData {
        RECORD(AnchorData);

        /// Compared to two decimal places.
        Ref<FloatVariable> AspectRatio;
        Ref<SceneObject> TransComp;
        Vec3 LocalOffset{0};
    };

    std::vector<AnchorData> Anchors;

protected:
    void OnCreate() override;
};

/// Pushes the grid on its object away from the camera until no child lies in the screen's top left corner.
class UIAdjustGridToScreen : public Component {
    REFLECTED(UIAdjustGridToScreen);

public:
    /// VERTICAL does nothing.
    NESTED_ENUM(E_ADJUST_TYPE, HORIZONTAL, VERTICAL);

    Ref<Camera> CameraComp;
    E_ADJUST_TYPE AdjustType = E_ADJUST_TYPE::HORIZONTAL;
    /// The screen point at which that corner ends.
    Vec2 Range{400, 400};

    /// Logs the children's screen points.
    void ShowOffset();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// One step for each child in the corner; false when there is none.
    bool PushBack();

    /// The grid on this object, if any.
    Ref<Grid> GridComp;
};

} // namespace skerrow
