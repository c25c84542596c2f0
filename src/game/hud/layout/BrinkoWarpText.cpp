/*
 * Bends a label's text along a curve by moving and turning its glyphs. Both components set the
 * text, rebuild the label and then pass a Bend to Warp, which changes the glyph corners in place.
 * BrinkoWarpText takes its bend from a curve configuration and can cancel out its parent's scale;
 * the advanced one derives it from the number of letters.
 */
#include "game/hud/layout/BrinkoWarpText.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Markup.h"

namespace skerrow {

namespace {

/// How a text is bent: the curve's values are multiplied by `Rise`, and by `RiseAhead` for the slope.
struct Bend {
    const Curve& Shape;
    float Rise;
    float RiseAhead;
    float Lift;
};

// Each glyph is turned as a rigid shape about the middle of its baseline, then raised by the
// curve, so letters tilt with the slope but keep their form.
void Warp(Label& label, const Bend& bend) {
    constexpr float lookAhead = 0.0001f;
    const Rect bounds = label.TextBounds();
    const float width = bounds.Size().x;
    // An empty text has no width to divide by below.
    if (width <= 0)
        return;
    for (PlacedGlyph& glyph : label.Glyphs()) {
        const Vec2 pivot((glyph.Corners[0].x + glyph.Corners[2].x) / 2, glyph.Baseline);
        // The glyph's place along the text, from 0 to 1: in a text 200 wide that starts at -100, a
        // pivot at 50 gives 0.75.
        const float along = (pivot.x - bounds.Min.x) / width;
        const float height = bend.Shape.Evaluate(along) * bend.Rise;
        const float heightAhead = bend.Shape.Evaluate(along + lookAhead) * bend.RiseAhead;
        // The direction from this point of the curve to one just ahead. Where the curve is flat
        // this is (1, 0), up becomes (0, 1), and the glyph is only raised.
        const Vec2 right = glm::normalize(Vec2(width * lookAhead, heightAhead - height));
        const Vec2 up(-right.y, right.x);
        for (Vec2& corner : glyph.Corners) {
            const Vec2 offset = corner - pivot;
            corner = pivot + right * offset.x + up * offset.y + Vec2(0, height + bend.Lift);
        }
    }
}

// Rise is divided by the parent's x scale and RiseAhead by its y scale. If these differed, the two
// heights would differ even on a flat curve, and over a step of 0.02 in a text 200 wide that would
// tilt the letters steeply.
const ContentRule parentsAreEvenlyScaled("Warped texts", [](ContentCheck& check) {
    for (const Ref<BrinkoWarpText>& text : check.All<BrinkoWarpText>())
        if (const SceneObject* parent = text->Self().Parent(); parent && text->UseParentScale)
            check.Expect(parent->LocalScale().x == parent->LocalScale().y && parent->LocalScale().x != 0, *text,
                         "its parent's x and y scales must be equal, and not 0");
});

} // namespace

REFLECT(BrinkoWarpText, Component, FIELDS(UseParentScale, CurveConfig), OPERATIONS(StartWarpText));
REFLECT(BrinkoWarpText_Advanced, Component,
        FIELDS(HeightCurve, Curve, MinChar, MaxChar, HeightOffset, Default, MinAdjusted), OPERATIONS(StartWarpText));

Label& BrinkoWarpText::TextComponent() const {
    return Self().Require<Label>();
}

void BrinkoWarpText::SetText(std::string text) {
    // Only this overload reads the parent's scale; the one with a curve uses the scale read last.
    ReadParentScale();
    SetText(std::move(text), CurveConfig);
}

void BrinkoWarpText::SetText(std::string text, CurveProperties curve) {
    CurveConfig = std::move(curve);
    TextComponent().Text = std::move(text);
    DoWarpText();
}

void BrinkoWarpText::ReadParentScale() {
    // A parent that is only about to grow into view has no scale worth dividing by.
    const SceneObject* parent = Self().Parent();
    if (parent && parent->LocalScale().x != 0 && parent->LocalScale().y != 0)
        ParentScale = parent->LocalScale();
}

void BrinkoWarpText::DoWarpText() {
    const Vec3 scale = UseParentScale ? ParentScale : Vec3(1);
    // Has to come before Warp, which needs the glyphs and bounds of the new text.
    TextComponent().Rebuild();
    Warp(TextComponent(), {.Shape = CurveConfig.HeightCurve,
                           .Rise = CurveConfig.Multiplier / scale.x,
                           .RiseAhead = CurveConfig.Multiplier / scale.y,
                           .Lift = CurveConfig.HeightOffset / scale.y});
}

Label& BrinkoWarpText_Advanced::TextComponent() const {
    return Self().Require<Label>();
}

void BrinkoWarpText_Advanced::SetText(std::string text) {
    TextComponent().Text = std::move(text);
    DoWarpText();
}

void BrinkoWarpText_Advanced::DoWarpText() {
    Label& label = TextComponent();
    label.Rebuild();
    // Counted from the parsed markup rather than the raw string.
    const int letters = CountOf(ParseMarkup(label.Text, label.FontSize));
    // Short texts get their own alignment and a lift that grows with each letter missing from
    // MaxChar. With MinChar 4, MaxChar 12 and HeightOffset 2, three letters are lifted by 2 * 9 =
    // 18, and five not at all.
    const bool isShort = letters <= MinChar;
    label.Align = isShort ? MinAdjusted : Default;
    // Longer texts bend higher in proportion: a Curve of 2 gives 20 for ten letters and 40 for
    // twenty.
    HeightScaleCurve = Curve * static_cast<float>(letters);
    Warp(label, {.Shape = HeightCurve,
                 .Rise = HeightScaleCurve,
                 .RiseAhead = HeightScaleCurve,
                 .Lift = isShort ? HeightOffset * (MaxChar - letters) : 0});
}

} // namespace skerrow
