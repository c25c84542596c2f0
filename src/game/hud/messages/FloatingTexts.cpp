#include "game/hud/messages/FloatingTexts.h"

#include "engine/base/Lists.h"
#include "engine/base/Saturating.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/hud/bars/SeaProjection.h"
#include "game/ship/Ship.h"

#include <charconv>

namespace skerrow {

namespace {

/// Where the whole number at the end of a text begins; the text's length when it ends in none.
std::size_t AmountStart(std::string_view text) {
    const std::size_t last = text.find_last_not_of("0123456789");
    return last == std::string_view::npos ? 0 : last + 1;
}

/// "<sprite=3>10" on "<sprite=3>25" makes "<sprite=3>35": a text that takes in another shows the whole that both
/// stand for. Texts that are not amounts of one kind replace each other.
std::string Merged(std::string_view shown, std::string_view added) {
    const std::size_t shownAt = AmountStart(shown), addedAt = AmountStart(added);
    int a = 0, b = 0;
    const auto read = [](std::string_view digits, int& value) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return error == std::errc() && end == digits.data() + digits.size() && !digits.empty();
    };
    if (shown.substr(0, shownAt) != added.substr(0, addedAt) || !read(shown.substr(shownAt), a) ||
        !read(added.substr(addedAt), b))
        return std::string(added);
    return fmt::format("{}{}", added.substr(0, addedAt), SaturatingAdd(a, b));
}

} // namespace

REFLECT(FloatingTexts, Component,
        FIELDS(SpawnText, fontSize, effectColor, Offset, ShouldAdd, MaxToShow, OffsetAmount, StayDuration,
               OffsetCurveIntro, alphaCurve, ScaleCurveIntro));

void FloatingTexts::Add(const std::string& text) {
    if (!IsEnabled())
        return;
    WillAdd = !mList.empty() && (WillAdd || (ShouldAdd && CountOf(mList) > MaxToShow));
    Entry& entry = WillAdd ? mList.back() : Create();
    entry.time = Time::RealNow() - (WillAdd ? OffsetAmount : 0);
    entry.label->Tint = effectColor;
    entry.label->Text = WillAdd ? Merged(entry.label->Text, text) : text;
    if (!WillAdd)
        std::ranges::stable_sort(mList, {}, &Entry::movementStart);
}

FloatingTexts::Entry& FloatingTexts::Create() {
    if (mUnused.empty())
        mUnused.push_back(TryAddChild<Label>(Self(), &SpawnText->Self()));
    const Ref<Label> label = mUnused.back();
    mUnused.pop_back();
    label->FontSize = static_cast<float>(fontSize);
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
            mUnused.push_back(std::exchange(entry.label, nullptr));
        }
    }
    std::erase_if(mList, [](const Entry& entry) { return !entry.label; });
}

void FloatingTexts::OnDisable() {
    std::erase_if(mList, [](const Entry& entry) { return !entry.label; });
    for (const Entry& entry : mList)
        entry.label->SetEnabled(false);
}

} // namespace skerrow
