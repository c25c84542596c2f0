/*
 * Fades a widget while an enemy is beneath it. Each late update asks IsOverEnemy, which compares
 * the widget's box with the enemies' projected positions in the root's local units, and then moves
 * the alpha a step towards the answer.
 */
#include "game/hud/layout/UIClearOverEnemies.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/WidgetRoot.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/managers/GameManager.h"

namespace skerrow {

REFLECT(UIClearOverEnemies, Component, FIELDS(ClearAlpha, FadeSpeed, Margin));

void UIClearOverEnemies::OnCreate() {
    Target = Self().Get<Widget>();
}

bool UIClearOverEnemies::IsOverEnemy() const {
    const BrinkoAIManager* units = GameManager::AI_MANAGER;
    const Ref<InGameCamera> view = InGameCamera::Instance();
    const WidgetRoot* root = WidgetRoot::Of(Self());
    if (!Target || !units || !view || !view->CameraComp || !root)
        return false;
    // The widget's box in the root's interface units, widened by the margin, and each enemy's place on screen in them.
    std::optional<Rect> box;
    for (const Vec3& corner : Target->WorldCorners())
        Enclose(box, Vec2(root->Self().ToLocal(corner)));
    const Rect covered{box->Min - Margin, box->Max + Margin};
    const Rect screen = root->LocalRect();
    const ViewportProjection toViewport(*view->CameraComp);
    return units->AnyEnemy([&](const IBrinkoAI& unit) {
        const Vec3 seen = toViewport.Of(unit.GetDamageTargetPosition());
        // A point behind the camera has no positive depth and is dropped. For a root of 1920 by
        // 1080 whose Min is (-960, -540), a viewport point of (0.75, 0.5) becomes (480, 0).
        return seen.z > 0 && covered.Contains(screen.Min + Vec2(seen) * root->Size);
    });
}

void UIClearOverEnemies::OnLateUpdate() {
    if (!Target)
        return;
    // Menus over a paused sea show the buttons whole.
    const float wanted = !GameManager::GameIsPaused() && IsOverEnemy() ? ClearAlpha : 1.f;
    // At a speed of 4, going from 1 to 0.4 takes 0.15 seconds.
    Target->Alpha = MoveTowards(Target->Alpha, wanted, FadeSpeed * Time::RealDelta());
}

} // namespace skerrow
