/*
 * Keeps one pooled badge for each marked effect, keyed by the effect's instance id, and lines the
 * badges up over their holders. The component is added to the HUD's health bar container when an
 * effect first needs it. Register takes a badge from the pool, and Unregister, disabling or Place
 * gives it back. Place runs on each late update outside a pause, dropping stale marks before it
 * positions the rest.
 */
#include "game/hud/bars/UIStatusMarks.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/bars/SeaProjection.h"
#include "game/ship/StatusEffect.h"

#include <optional>
#include <vector>

namespace skerrow {

REFLECT(UIStatusMarks, Component, FIELDS(Rise, Spacing));

// The kinds that have a badge, each its own, in the order of the effects.
std::optional<E_POOL_UI> UIStatusMarks::BadgeOf(E_STATUS_EFFECT effect) {
    const int kind = ToInt(effect);
    if (kind < ToInt(E_STATUS_EFFECT::DOT) || kind > ToInt(E_STATUS_EFFECT::KNOCKBACK))
        return std::nullopt;
    // The effect's own number is the offset from the pool's DOT badge, so number 2 takes the
    // second id after it. Reordering either enum breaks the match.
    return static_cast<E_POOL_UI>(ToInt(E_POOL_UI::DOT) + kind);
}

UIStatusMarks* UIStatusMarks::OnTheHud(bool make) {
    InGameHUD* hud = InGameHUD::Instance.Get();
    if (!hud || !hud->HealthbarContainer)
        return nullptr;
    SceneObject& container = *hud->HealthbarContainer;
    UIStatusMarks* marks = container.Get<UIStatusMarks>();
    // Unregister asks without making one, so that taking a mark away never adds the component.
    return marks || !make ? marks : &container.Add<UIStatusMarks>();
}

void UIStatusMarks::Register(const StatusEffect& effect, IDamageable* holder) {
    const std::optional<E_POOL_UI> kind = BadgeOf(effect.EffectData.Effect);
    if (!holder || !kind || !BrinkoPlayerPrefs::ShowDamageText())
        return;
    UIStatusMarks* marks = OnTheHud(true);
    // Tested before the pool is asked, so that a repeated effect does not take a badge that no
    // mark would hold.
    if (!marks || marks->Marks.contains(effect.InstanceId()))
        return;
    const Ref<Sprite> badge = BrinkoObjectManager::Instance->GetUI<Sprite>(*kind);
    if (!badge)
        return;
    SceneObject& object = badge->Self();
    object.SetParent(&marks->Self(), Keep::LocalPose);
    object.SetLayerOfTree(LAYER_UI);
    object.SetLocalScale(Vec3(1));
    object.SetActive(true);
    marks->Marks[effect.InstanceId()] = {&object, holder};
    // Places the whole row at once, as the new badge shifts its neighbours, and a paused game
    // would not do it in OnLateUpdate.
    marks->Place();
}

void UIStatusMarks::Unregister(ObjectId id) {
    UIStatusMarks* marks = OnTheHud(false);
    if (!marks)
        return;
    // An id without a mark extracts nothing, so effects that never had a badge may be passed too.
    if (const auto entry = marks->Marks.extract(id))
        Stash(entry.mapped().Badge);
}

void UIStatusMarks::OnLateUpdate() {
    if (!GameManager::GameIsPaused())
        Place();
}

void UIStatusMarks::OnDisable() {
    for (const auto& [id, mark] : std::exchange(Marks, {}))
        Stash(mark.Badge);
}

void UIStatusMarks::Place() {
    // A mark whose effect was cut short with its holder, or whose badge its pool took back, goes.
    std::erase_if(Marks, [](const auto& entry) {
        const Mark& mark = entry.second;
        if (mark.Badge && mark.Badge->IsActiveInScene() && mark.Holder && mark.Holder->Health() > 0 &&
            BrinkoPlayerPrefs::ShowDamageText())
            return false;
        Stash(mark.Badge);
        return true;
    });
    if (Marks.empty())
        return;
    const InGameHUD& hud = *InGameHUD::Instance;
    // The rows are gathered first, because a badge's offset depends on how many share its holder.
    std::map<ObjectId, std::vector<const SceneObject*>> rows;
    for (const auto& [id, mark] : Marks)
        rows[mark.Holder.Id()].push_back(mark.Badge.Get());
    const SeaProjection projection(Self());
    for (const auto& [id, mark] : Marks) {
        const std::vector<const SceneObject*>& row = rows[mark.Holder.Id()];
        const auto place = static_cast<float>(std::ranges::find(row, mark.Badge.Get()) - row.begin());
        // Centres the row on its holder: at a spacing of 60, two badges lie at -30 and 30, and
        // three at -60, 0 and 60.
        const float across = (place - static_cast<float>(row.size() - 1) / 2) * Spacing;
        const Vec3 over = projection.Of(mark.Holder->GetDamageTargetPosition(), hud.HealthbarHeight + Rise);
        // A badge that stays where it is keeps its layout.
        if (const Vec3 at = over + Vec3(across, 0, 0); at != mark.Badge->LocalPosition())
            mark.Badge->SetLocalPosition(at);
    }
}

} // namespace skerrow
