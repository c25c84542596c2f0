/*
 * Converts between world, viewport and screen points, and builds the View with which a camera is
 * drawn. All conversions rest on the half size of the visible area at a distance, which
 * ViewportProjection works out, so that points, rays and the projection matrix agree. Cameras
 * enter a shared list when enabled and leave it when disabled; AllInDrawOrder sorts a copy of it.
 */
#include "engine/render/Camera.h"

#include "engine/base/Lists.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace skerrow {
namespace {

std::vector<Camera*> EnabledCameras;

Vec2 HalfSizeAt(const Camera& camera, float distance) {
    return ViewportProjection(camera).HalfSizeAt(distance);
}

} // namespace

REFLECT(Camera, Component,
        FIELDS(Depth, Clear, Background, CullingMask, Orthographic, OrthographicSize, FieldOfView, NearClip, FarClip));

std::vector<Camera*> Camera::AllInDrawOrder() {
    std::vector<Camera*> cameras = EnabledCameras;
    // False sorts before true, so cameras with a target come first, whatever their depth. Equal
    // ones keep their order in the list.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->Target, camera->Depth); });
    return cameras;
}

Vec2 Camera::PixelSize() const {
    return Target ? Vec2(Target->Width(), Target->Height()) : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

View Camera::GetView() const {
    // A frustum is given by its edges on the near plane, so the half size is taken there.
    const Vec2 half = HalfSizeAt(*this, NearClip);
    const Mat4 projection = Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
    View view = View::Looking(Self().Position(), Self().Rotation(), projection);
    view.Orthographic = Orthographic;
    view.CullingMask = CullingMask;
    view.PixelSize = PixelSize();
    return view;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    return ViewportProjection(*this).Of(world);
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    // Viewport 0 to 1 becomes -1 to 1 about the middle. With a 60 degree view, 0.75 up at distance
    // 10 is half of 5.77, so about 2.89 above the axis.
    const Vec2 across = (Vec2(viewport) * 2.f - 1.f) * HalfSizeAt(*this, viewport.z);
    return Self().Position() + Self().Rotation() * Vec3(across, viewport.z);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    return ViewportToScreen(WorldToViewport(world));
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    return ViewportToWorld(ScreenToViewport(screen));
}

Vec3 Camera::ScreenToViewport(Vec3 screen) const {
    return screen / Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToScreen(Vec3 viewport) const {
    return viewport * Vec3(PixelSize(), 1);
}

Ray Camera::ViewportToRay(Vec2 viewport) const {
    // Orthographic rays all run parallel to the view; in perspective the slant is the sideways way
    // gone for each unit forward.
    const Vec2 slant = Orthographic ? Vec2(0) : (viewport * 2.f - 1.f) * HalfSizeAt(*this, 1);
    return {ViewportToWorld({viewport, NearClip}), Self().Rotation() * Normalized(Vec3(slant, 1))};
}

Ray Camera::ScreenToRay(Vec2 screen) const {
    return ViewportToRay(screen / PixelSize());
}

ViewportProjection::ViewportProjection(const Camera& camera)
    : Unturn(Inverse(camera.Self().Rotation())), Eye(camera.Self().Position()), Orthographic(camera.Orthographic),
      OrthographicSize(camera.OrthographicSize), Slope(std::tan(Radians(camera.FieldOfView / 2))),
      Aspect(camera.Aspect()) {}

Vec3 ViewportProjection::Of(Vec3 world) const {
    const Vec3 local = Unturn * (world - Eye);
    const Vec2 half = HalfSizeAt(local.z);
    // In perspective everything level with the eye has a visible size of zero, which cannot be
    // divided by.
    if (half.y == 0)
        return {0, 0, local.z};
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec2 ViewportProjection::HalfSizeAt(float distance) const {
    // For 60 degrees the slope is tan(30), about 0.577; an orthographic view is equally high at
    // any distance.
    const float height = Orthographic ? OrthographicSize : distance * Slope;
    return {height * Aspect, height};
}

void Camera::OnEnable() {
    EnabledCameras.push_back(this);
}

void Camera::OnDisable() {
    RemoveFirst(EnabledCameras, this);
}

} // namespace skerrow
