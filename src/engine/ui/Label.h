#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/text/TextLayout.h"

namespace skerrow {

enum class TextFit {
    Auto,       ///< Grow when given no width, GrowHeight when given no height, else Shrink.
    Shrink,     ///< Wraps, and makes the text smaller until it fits.
    Grow,       ///< Does not wrap; the widget takes the text's size.
    GrowHeight, ///< Wraps; the widget takes the text's height.
    Spill,      ///< Wraps, and runs over the rectangle if it must.
};

/// Shows rich text. Outside any root it is text in the world: scale its object down to suit.
class Label : public Widget {
    REFLECTED(Label);

public:
    Label();

    std::string Text;
    /// A text style of the theme. It gives the font, outline and gradient, and the size and tint unless they are set.
    std::string Style = "Body";
    float FontSize = 0;
    /// Where the text sits in the rectangle.
    WidgetPivot Align = WidgetPivot::Center;
    TextFit Fit = TextFit::Auto;
    bool Wrap = true;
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
    void AdoptStyle();

    TextRequest Request;
    TextLayout Layout;
};

} // namespace skerrow
