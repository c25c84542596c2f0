/*
 * Moves the wanted bar along the next stage's stretch, and grows or fades that stage's icon. Both
 * public updates first look up the entry one stage above the bounty manager's current one, and do
 * nothing when there is none. The bar is moved by a single routine that runs on the HUD, while the
 * icon runs through tweens chained by callbacks. An icon that has finished growing raises
 * OnBountyBarFilled with its bounty's name.
 */
#include "game/hud/bars/UIBountyBar.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Bars.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"

namespace skerrow {

namespace {

constexpr float IconTweenTime = 0.5f;
constexpr float SummonedIconScale = 1.75f;

void Summon(Ref<SceneObject> icon, const std::string& bountyName) {
    // It may have faded away in an earlier round of the stages.
    DestroyComponent<AlphaTween>(*icon);
    icon->Require<Widget>().Alpha = 1;
    // The event waits for the growing to end, half a second after the call. The callback holds its
    // own copy of the name, as the entry that it came from is a local of the caller and gone by
    // then.
    ScaleTween::Start(*icon, IconTweenTime, Vec3(SummonedIconScale))
        .Then({icon, [bountyName] { InGameHUD::OnBountyBarFilled.Raise(bountyName); }})
        .ThenRemove();
}

// Runs in two steps, shrinking for half a second and then fading for another, so the icon is
// deactivated about a second after the call.
void Dismiss(Ref<SceneObject> icon) {
    const auto fadeOut = [icon] {
        AlphaTween::Start(*icon, IconTweenTime, 0).Then({icon, [icon] { icon->SetActive(false); }}).ThenRemove();
    };
    ScaleTween::Start(*icon, IconTweenTime, Vec3(1)).Then({icon, fadeOut}).ThenRemove();
}

// UpdateWantedIcon uses the sprite of the entry it finds without a test, so an entry that lacks
// one has to be caught here.
const ContentRule everyStageHasAStretch("Wanted bar", [](ContentCheck& check) {
    for (const Ref<UIBountyBar>& bar : check.All<UIBountyBar>())
        for (E_WANTED_STAGE stage : EnumValues<E_WANTED_STAGE>()) {
            const auto* entry = FindIf(bar->BountyFills, [&](const auto& fill) { return fill.WantedStage == stage; });
            check.Expect(stage == E_WANTED_STAGE::NONE || (entry && entry->WantedSprite), *bar,
                         fmt::format("needs an entry with an icon for {}", stage));
        }
});

} // namespace

REFLECT_RECORD(UIBountyBar::BountyFillInfo, FIELDS(BountyName, WantedStage, WantedSprite, FillRange, FilledAmount));
REFLECT(UIBountyBar, Component, FIELDS(BountyFills, ProgressBar, WantedSpritesParent, ProgresBarThumb));

std::optional<UIBountyBar::BountyFillInfo> UIBountyBar::GetWantedInfo() const {
    const E_WANTED_STAGE current = GameManager::BOUNTY_MANAGER->CurrentStage();
    // Matches by number: while the current stage is number 1, the entry for number 2 is returned.
    // At the last stage nothing matches, and the callers leave the bar as it is.
    for (const BountyFillInfo& entry : BountyFills)
        if (ToInt(entry.WantedStage) == ToInt(current) + 1)
            return entry;
    Log::Error("Couldn't find any bounty for {}", current);
    return std::nullopt;
}

void UIBountyBar::UpdateWantedBar(float fillPercent, float period) {
    const std::optional<BountyFillInfo> entry = GetWantedInfo();
    if (!entry)
        return;
    // A part-filled stage is placed within its stretch: with a range from 0.2 to 0.4, a percent of
    // 0.5 gives 0.3. From 1 on, FilledAmount is taken instead of the stretch's end.
    const float target = fillPercent >= 1 ? entry->FilledAmount : entry->GetFillDelta(fillPercent);
    // Two fills at once would both write the bar on every frame. The new one starts from the value
    // that the stopped one had reached.
    Filling.Stop();
    // On the HUD, so that the bar also fills while a menu hides it.
    Filling = InGameHUD::Instance->StartRoutine(Fill(target, period));
}

Routine UIBountyBar::Fill(float percent, float period) {
    const float start = ProgressBar->GetValue();
    // Set either way, because a drop that was stopped midway never came to the line that hides the
    // thumb.
    ProgresBarThumb->SetActive(start > percent);
    for (float time = 0; time < period;) {
        ProgressBar->SetValue(Lerp(start, percent, time / period));
        time += Time::Delta();
        co_await EndOfFrame();
    }
    ProgresBarThumb->SetActive(false);
}

void UIBountyBar::UpdateWantedIcon(bool active) {
    const std::optional<BountyFillInfo> entry = GetWantedInfo();
    if (!entry)
        return;
    entry->WantedSprite->SetActive(true);
    if (active)
        Summon(entry->WantedSprite, entry->BountyName);
    else
        Dismiss(entry->WantedSprite);
}

} // namespace skerrow
