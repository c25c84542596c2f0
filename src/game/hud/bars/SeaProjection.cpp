#include "game/hud/bars/SeaProjection.h"

#include "engine/render/Camera.h"
#include "engine/ui/WidgetRoot.h"
#include "game/core/camera/InGameCamera.h"

namespace skerrow {

SeaProjection::SeaProjection(const SceneObject& container) {
    const WidgetRoot* root = WidgetRoot::Of(container);
    if (!root || !InGameCamera::Instance())
        return;
    WorldToClip = InGameCamera::Instance()->CameraComp->GetView().WorldToClip;
    ScreenCentre = container.ToLocal(root->Self().Position());
    HalfScreen = root->Size / 2.f;
}

Vec3 SeaProjection::Of(Vec3 worldPoint, float raisedBy) const {
    // Sends what lies behind the camera far off the screen, instead of mirroring it.
    constexpr float nearest = 1e-3f;
    const Vec4 clip = WorldToClip * Vec4(worldPoint, 1);
    return {ScreenCentre + Vec2(clip) / std::max(clip.w, nearest) * HalfScreen + Vec2(0, raisedBy), 0};
}

} // namespace skerrow
