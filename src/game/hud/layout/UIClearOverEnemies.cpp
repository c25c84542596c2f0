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
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Vec3& corner : Target->WorldCorners()) {
        const Vec2 local(root->Self().ToLocal(corner));
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    low -= Margin;
    high += Margin;
    const Rect screen = root->LocalRect();
    for (const Ref<IBrinkoAI>& unit : units->EnemyAIs()) {
        const Vec3 seen = view->CameraComp->WorldToViewport(unit->GetDamageTargetPosition());
        const Vec2 at = screen.Min + Vec2(seen) * root->Size;
        if (seen.z > 0 && at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y)
            return true;
    }
    return false;
}

void UIClearOverEnemies::OnLateUpdate() {
    if (!Target)
        return;
    // Menus over a paused sea show the buttons whole.
    const float wanted = !GameManager::GameIsPaused() && IsOverEnemy() ? ClearAlpha : 1.f;
    Target->Alpha = MoveTowards(Target->Alpha, wanted, FadeSpeed * Time::RealDelta());
}

} // namespace skerrow
