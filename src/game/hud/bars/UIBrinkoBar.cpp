/*
 * Draws a bar from one fraction, which subclasses supply through GetBarPercent: 0.5 gives half a
 * bar, tinted midway between the two colours.
 */
#include "game/hud/bars/UIBrinkoBar.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"

namespace skerrow {

namespace {

constexpr float FadeInTime = 0.5f;

} // namespace

REFLECT(UIBrinkoBar, Component, FIELDS(Value, FullBarColor, EmptyBarColor));

void UIBrinkoBar::UpdateBar() {
    ShowPercent(GetBarPercent());
}

void UIBrinkoBar::Appear() {
    // Cleared before the activation, so that the bar does not flash at its former alpha.
    Self().Require<Widget>().Alpha = 0;
    Self().SetActive(true);
    AlphaTween::Start(Self(), FadeInTime, 1);
}

void UIBrinkoBar::ShowPercent(float percent) {
    Value->Tint = Lerp(EmptyBarColor, FullBarColor, percent);
    Value->Fill = percent;
}

} // namespace skerrow
