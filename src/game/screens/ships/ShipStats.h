#pragma once

#include "engine/scene/Component.h"

// How a ship's numbers are shown beside those of the ship the player sails.
namespace skerrow {

class Label;
class Sprite;
struct AbilityStatInfo;

/// A number with an arrow that tells whether it beats the player's own.
class UICompareShipStats : public Component {
    REFLECTED(UICompareShipStats);

public:
    Ref<Sprite> ArrowUp, ArrowDown;
    Ref<Label> StatText;
    Color DefaultColor{1, 1, 1, 1};
    Color GreaterColor{0, 1, 0, 1};
    Color LesserColor{1, 0, 0, 1};

    void CompareStat(float newValue, float currentValue);
    /// Shows a word in place of the number.
    void CompareStatWithName(std::string_view name, float newValue, float currentValue);

private:
    void TintArrows(float newValue, float currentValue);
};

/// One row of numbers of a ship's ability.
class UIShipAbilityStats : public Component {
    REFLECTED(UIShipAbilityStats);

public:
    Ref<Label> AbilityStatNameText;
    Ref<Sprite> StatusEffectSprite;
    Ref<Label> AbilityStatNumberText;

    void InitAbilityStatInfo(const AbilityStatInfo& info);
};

/// A value's enumeration name as a word: MEDIUM shows Medium, EXTRA_LARGE Extra_large.
std::string SizeWord(std::string_view enumName);

} // namespace skerrow
