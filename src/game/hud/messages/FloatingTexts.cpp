/*
 * Runs a stack of short-lived labels. Add takes a label from the unused list, or clones the
 * template, and puts it in mList; each late update then follows the ship, ages the entries and
 * stacks them from the newest up. Age returns finished labels to the unused list for the next Add.
 */
#include "game/hud/messages/FloatingTexts.h"

#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/bars/SeaProjection.h"
#include "game/ship/Ship.h"

namespace skerrow {

REFLECT(FloatingTexts, Component,
        FIELDS(SpawnText, fontSize, effectColor, Offset, ShouldAdd, MaxToShow, OffsetAmount, StayDuration,
               OffsetCurveIntro, alphaCurve, ScaleCurveIntro));

void FloatingTexts::Add(const std::string& text) {
    if (!IsEnabled())
        return;
    // The count is taken before adding, so with MaxToShow at 3 the fifth text is the first to
    // replace one. WillAdd then holds until the list is empty.
    WillAdd = !mList.empty() && (WillAdd || (ShouldAdd && CountOf(mList) > MaxToShow));
    Entry& entry = WillAdd ? mList.back() : Create();
    // A replaced text starts at age 0.25 by default, where the default scale curve has already
    // reached 1, so it does not grow in again.
    entry.time = Time::RealNow() - (WillAdd ? OffsetAmount : 0);
    entry.label->Tint = effectColor;
    entry.label->Text = text;
    if (!WillAdd)
        std::ranges::stable_sort(mList, {}, &Entry::movementStart);
}

FloatingTexts::Entry& FloatingTexts::Create() {
    if (mUnused.empty())
        mUnused.push_back(TryAddChild<Label>(Self(), &SpawnText->Self()));
    const Ref<Label> label = mUnused.back();
    mUnused.pop_back();
    label->FontSize = static_cast<float>(fontSize);
    // Stays invisible until Age sets the alpha for its real age.
    label->Alpha = 0;
    label->Self().SetLocalPosition(Vec3(0));
    label->Self().SetActive(true);
    return mList.emplace_back(Entry{.stay = StayDuration, .label = label});
}

void FloatingTexts::OnLateUpdate() {
    FollowShip();
    Age();
    float height = 0;
    for (auto entry = mList.rbegin(); entry != mList.rend(); ++entry) {
        // A text rises by its own offset unless the newer ones below already reach higher. With 30
        // filled and an offset of 12, it stands at 30.
        height = std::max(height, entry->offset);
        height += Round(Stack(*entry->label, height));
    }
}

void FloatingTexts::FollowShip() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (const auto point = ship ? PointOver(ship->GetDamageTargetPosition()) : std::nullopt)
        Self().SetLocalPosition(SeaProjection(*Self().Parent()).Of(*point));
}

void FloatingTexts::Age() {
    const float life = std::max({OffsetCurveIntro.EndTime(), alphaCurve.EndTime(), ScaleCurveIntro.EndTime()});
    for (Entry& entry : mList) {
        const auto age = static_cast<float>(Time::RealNow() - entry.time);
        entry.offset = OffsetCurveIntro.Evaluate(age);
        entry.label->Alpha = alphaCurve.Evaluate(age);
        entry.label->Self().SetLocalScale(Vec3(ScaleCurveIntro.Evaluate(age)));
        entry.label->SetEnabled(true);
        if (age > life) {
            entry.label->Self().SetActive(false);
            // The emptied label marks the entry for removal after the loop, as erasing here would
            // upset the iteration.
            mUnused.push_back(std::exchange(entry.label, nullptr));
        }
    }
    std::erase_if(mList, [](const Entry& entry) { return !entry.label; });
}

void FloatingTexts::OnDisable() {
    std::erase_if(mList, [](const Entry& entry) { return !entry.label; });
    // Age enables the labels again. Their ages run on in the meantime, since they count from a
    // real-time stamp.
    for (const Entry& entry : mList)
        entry.label->SetEnabled(false);
}

} // namespace skerrow
