/*
 * Writes a ship's numbers into labels and colours the arrows that compare them with the current
 * ones. Both compare methods set the text and then share TintArrows, so a number and a word are
 * judged by the same rule. Labels and sprites that are not set are skipped.
 */
#include "game/screens/ships/ShipStats.h"

#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ship/abilities/AbilityStatInfo.h"

namespace skerrow {

REFLECT(UICompareShipStats, Component, FIELDS(ArrowUp, ArrowDown, StatText, DefaultColor, GreaterColor, LesserColor));
REFLECT(UIShipAbilityStats, Component, FIELDS(AbilityStatNameText, StatusEffectSprite, AbilityStatNumberText));

void UICompareShipStats::CompareStat(float newValue, float currentValue) {
    if (StatText)
        StatText->Text = fmt::format("{}", newValue);
    TintArrows(newValue, currentValue);
}

// The word replaces the text alone; the two numbers still decide the arrows, so they must rank the
// values that the words stand for.
void UICompareShipStats::CompareStatWithName(std::string_view name, float newValue, float currentValue) {
    if (StatText)
        StatText->Text = name;
    TintArrows(newValue, currentValue);
}

void UICompareShipStats::TintArrows(float newValue, float currentValue) {
    // A new value of 12 against 10 lights the up arrow and returns the down arrow to its default;
    // equal values leave both at the default. Each arrow is written on each call, so no colour
    // lingers from the ship shown before.
    if (ArrowUp)
        ArrowUp->Tint = newValue > currentValue ? GreaterColor : DefaultColor;
    if (ArrowDown)
        ArrowDown->Tint = newValue < currentValue ? LesserColor : DefaultColor;
}

void UIShipAbilityStats::InitAbilityStatInfo(const AbilityStatInfo& info) {
    if (AbilityStatNameText)
        AbilityStatNameText->Text = info.StatName;
    if (AbilityStatNumberText)
        AbilityStatNumberText->Text = fmt::format("{}", info.StatNumber);
    if (!StatusEffectSprite)
        return;
    // Set both ways, so a row filled again gets its icon back after an ability without an effect.
    StatusEffectSprite->Self().SetActive(!info.StatusEffectName.empty());
    if (!info.StatusEffectName.empty())
        StatusEffectSprite->Image = info.StatusEffectName;
}

std::string SizeWord(std::string_view enumName) {
    // Needed for more than speed: substr(1) on an empty view throws std::out_of_range. A single
    // letter is fine, as its rest is merely empty.
    if (enumName.empty())
        return {};
    return ToUpper(enumName.substr(0, 1)) + ToLower(enumName.substr(1));
}

} // namespace skerrow
