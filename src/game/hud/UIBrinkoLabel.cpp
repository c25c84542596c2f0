/*
 * Gives a floating label its lifetime and its shading by age; moving, scaling and fading it are
 * left to whoever plays the curves.
 */
#include "game/hud/UIBrinkoLabel.h"

#include "engine/assets/ContentCheck.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace skerrow {

namespace {

const ContentRule labelsAreWhole("Floating labels", [](ContentCheck& check) {
    for (const Ref<UIBrinkoLabel>& label : check.All<UIBrinkoLabel>()) {
        check.Expect(label->TextComp && label->SpriteComp, *label, "needs a text and a sprite");
        check.Expect(!label->ScaleCurve.Keys.empty() && !label->AlphaCurve.Keys.empty() &&
                         label->PositionCurve.GetMaxTime() > 0,
                     *label, "needs its scale, position and alpha curves");
    }
});

} // namespace

REFLECT(UIBrinkoLabel, Component, FIELDS(TextComp, SpriteComp, ScaleCurve, PositionCurve, AlphaCurve, ShadeCurve));

float UIBrinkoLabel::Lifetime() const {
    // Curves that end at 0.5, 1.2 and 0.8 seconds give 1.2, so none is cut short.
    return std::max({ScaleCurve.EndTime(), PositionCurve.GetMaxTime(), AlphaCurve.EndTime()});
}

void UIBrinkoLabel::ShowAge(float elapsed, bool overtaken) {
    if (ShadeCurve.Keys.empty() || !TextComp)
        return;
    // Kept from the first call on, because shading the already shaded tint would darken the text
    // further with each call.
    if (!FreshTint)
        FreshTint = TextComp->Tint;
    // If shading ends at 0.4 seconds, an overtaken label aged 0.1 is shaded as at 0.4.
    const float shade = ShadeCurve.Evaluate(overtaken ? std::max(elapsed, ShadeCurve.EndTime()) : elapsed);
    TextComp->Tint = *FreshTint * Color{shade, shade, shade, 1};
}

void UIBrinkoLabel::OnDisable() {
    if (SpriteComp)
        SpriteComp->Self().SetActive(false);
}

} // namespace skerrow
