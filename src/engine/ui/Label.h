#pragma once

#include "engine/ui/Theme.h"
#include "engine/ui/Widget.h"
#include "engine/ui/text/TextLayout.h"

namespace skerrow {

/// Shrink wraps, and makes the text smaller until it fits. Grow does not wrap, and the widget takes the text's size.
/// GrowHeight wraps and takes only its height. Spill wraps and runs over the rectangle if it must.
/// Auto becomes Grow when the label is given no width, GrowHeight when given no height, and otherwise Shrink.
ENUM(TextFit, Auto, Shrink, Grow, GrowHeight, Spill);

/// Shows rich text. Outside any root it is text in the world: scale its object down to suit.
class Label : public Widget {
    REFLECTED(Label);

public:
    Label();

    std::string Text;
    /// A text style of the theme. It gives the font, outline and gradient, and the size and tint unless they are set.
    StyleName Style;
    float FontSize = 0;
    /// Where the text sits in the rectangle.
    WidgetPivot Align = WidgetPivot::Center;
    TextFit Fit = TextFit::Auto;
    bool Wrap = true;
    /// Evens out wrapped lines rather than leave the last word of a paragraph alone on its line.
    bool Balance = false;
    /// Replace the style's own when set.
    std::optional<Color> OutlineColor;
    std::optional<Color> GradientTop;
    std::optional<Color> GradientBottom;

    /// Takes another style, with its size and tint.
    void SetStyle(std::string_view style);

    /// These three lay the text out at once if it has changed.
    Vec2 RenderedSize();
    Rect TextBounds();
    /// The visible glyphs. Changes to their corners last until the text is laid out again.
    std::span<PlacedGlyph> Glyphs();
    /// Lays the text out even if nothing has changed, which undoes changes to the glyphs.
    void Rebuild();

protected:
    void OnCreate() override;
    void Measure() override;
    void Paint(Canvas& canvas) override;

private:
    const TextStyle* AdoptStyle();

    std::string LaidOutText;
    TextOptions LaidOutWith;
    TextLayout Layout;
};

} // namespace skerrow
