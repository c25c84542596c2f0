/*
 * Slides in the boss panel and fits its health bars side by side. Each added bar resizes all those
 * present, and destroying them leaves the container ready for the next boss.
 */
#include "game/hud/bars/BossHealthbarAnimController.h"

#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/bars/UIHealthbar.h"
#include "game/world/chunks/ChunkManager.h"

namespace skerrow {

namespace {

bool IsPlayerAtABossIsland() {
    // Tests each boss kind of island and stops at the first that the player is inside. Without a
    // current chunk manager the answer is false.
    return ChunkManager::Current && std::ranges::any_of(EnumValues<E_ISLAND_MODIFIER>(), [](E_ISLAND_MODIFIER island) {
               return IsBossIslandModifier(island) &&
                      ChunkManager::Current->IsPlayerInsideIslandTrigger(E_WORLD_LOCALE::NONE, island);
           });
}

} // namespace

REFLECT(BossHealthbarAnimController, SlidingPanel, FIELDS(BossNameText, HealthbarContainer));

void BossHealthbarAnimController::OnEnable() {
    // Brings the panel back up when it is enabled in the middle of a boss fight.
    if (GameManager::Instance() && GameManager::Instance()->IsBossCampAggroed && IsPlayerAtABossIsland())
        SetAnimatorTrigger(E_ANIM_MOVE_STATE::UP);
}

void BossHealthbarAnimController::SetNameText(std::string_view text) {
    BossNameText->Text = text;
}

void BossHealthbarAnimController::SetBGSprite(std::string_view spriteName) {
    SetSprite(BG, spriteName);
}

Ref<UIBossHealthbar> BossHealthbarAnimController::AddBar(const UIBossHealthbar& prefab) {
    const auto added = TryAddChild<UIBossHealthbar>(HealthbarContainer->Self(), &prefab.Self());
    const std::vector<SceneObject*> bars = HealthbarContainer->Cells();
    const float room = HealthbarContainer->Self().Require<Widget>().Size.x;
    // Bars keep the template's width until they no longer fit. With 600 units of room and a width
    // of 400, one bar gets 400 and two get 300 each. Starting from the template lets a later,
    // smaller set be wide again.
    HealthbarContainer->CellWidth = std::min(prefab.Self().Require<Widget>().Size.x, room / CountOf(bars));
    for (SceneObject* bar : bars)
        bar->Require<Widget>().Size.x = HealthbarContainer->CellWidth;
    HealthbarContainer->Reposition();
    return added;
}

void BossHealthbarAnimController::DestroyBars() {
    DestroyChildren(HealthbarContainer->Self());
}

} // namespace skerrow
