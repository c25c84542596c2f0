/*
 * Checks a camera's conversions between world, screen and ray against its own clip matrix and
 * against each other, in both projections, and that its aspect outlives a window without area.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using Cameras = EngineTest;

TEST_F(Cameras, ConversionsAgreeWithWhatIsDrawnAlsoWhileInactive) {
    Screen::Resize(800, 400);
    SceneObject& eye = SceneObject::Create("Eye");
    // Switched off before the camera is added, so the conversions can't lean on anything set up by
    // an active one.
    eye.SetActive(false);
    eye.SetPose({1, 8, -4}, FromEuler(65, 10, 0));
    Camera& camera = eye.Add<Camera>();
    const Vec3 point{3, 0, 1};

    for (const bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreen(point);
        const Vec4 clip = camera.GetView().WorldToClip * Vec4(point, 1);
        EXPECT_GT(screen.x, 400);
        EXPECT_LT(Distance(Vec2(screen), (Vec2(clip) / clip.w + 1.f) * Vec2(400, 200)), 0.01f);
        EXPECT_LT(Distance(camera.ScreenToWorld(screen), point), 1e-3f);

        const Ray ray = camera.ScreenToRay(screen);
        // The point has height 0, so the ray must meet the ground plane exactly there.
        EXPECT_LT(Distance(ray.At(ray.DistanceToPlane({}, Axis::Up).value()), point), 1e-3f);
        EXPECT_LT(camera.WorldToViewport(eye.Position() - eye.Forward()).z, 0);
    }
}

TEST_F(Cameras, AWindowWithoutAreaLeavesTheScreenAsItWas) {
    Screen::Resize(800, 400);
    Screen::Resize(0, 0);
    Screen::Resize(640, 0);
    // The aspect is still 800 / 400; taking over 640 by 0 would divide by zero.
    EXPECT_EQ(SceneObject::Create("Eye").Add<Camera>().Aspect(), 2);
}

} // namespace
} // namespace skerrow
