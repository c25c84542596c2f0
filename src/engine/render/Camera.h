#pragma once

#include "engine/base/Enum.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

#include <vector>

namespace skerrow {

/// What a camera wipes before it draws. Nothing lets a picture build up in its target over many frames.
ENUM(ClearMode, Color, Depth, Nothing);

/// Draws the layers of its mask, looking along its object's z axis.
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left; their z is the distance in
/// front of the camera. The conversions also work while the camera is disabled or inactive.
class Camera : public Component {
    REFLECTED(Camera);

public:
    /// Cameras draw in rising order of depth, those with a target first.
    float Depth = 0;
    ClearMode Clear = ClearMode::Color;
    Color Background{0, 0, 0, 1};
    LayerMask CullingMask = AllLayers;

    bool Orthographic = false;
    /// Half the height that an orthographic camera sees.
    float OrthographicSize = 5;
    /// From bottom to top, in degrees.
    float FieldOfView = 60;
    float NearClip = 0.3f;
    float FarClip = 1000;

    /// Drawn into in place of the screen; see Texture::MakeTarget.
    TextureHandle Target;

    /// The enabled cameras on active objects, in the order in which they draw.
    static std::vector<Camera*> AllInDrawOrder();

    Vec2 PixelSize() const;
    float Aspect() const;
    View GetView() const;

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 ScreenToViewport(Vec3 screen) const;
    Vec3 ViewportToScreen(Vec3 viewport) const;

    /// From the near plane into the scene.
    Ray ViewportToRay(Vec2 viewport) const;
    Ray ScreenToRay(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The camera's `WorldToViewport` for many points, with what depends on the camera alone worked out once.
class ViewportProjection {
public:
    explicit ViewportProjection(const Camera& camera);

    Vec3 Of(Vec3 world) const;
    /// Half the width and height that the camera sees at a distance.
    Vec2 HalfSizeAt(float distance) const;

private:
    Quat Unturn;
    Vec3 Eye;
    bool Orthographic;
    float OrthographicSize;
    /// How much higher the view is for each unit of distance.
    float Slope;
    float Aspect;
};

} // namespace skerrow
