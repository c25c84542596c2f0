/*
 * Lays out rich text and paints it glyph by glyph. Measure settles the style, the fit and the size
 * and keeps the finished layout; Paint only reads that layout, along with the tint and the style.
 * AdoptStyle runs ahead of both steps and fills in the font size and tint that are still unset, so
 * a theme style that cannot be found leaves the label neither measured nor painted.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/images/Atlas.h"

#include <algorithm>

namespace skerrow {

REFLECT(Label, Widget,
        FIELDS(Text, Style, FontSize, Align, Fit, Wrap, Balance, OutlineColor, GradientTop, GradientBottom));

namespace {

/// No colour has a negative red, so this marks a tint that the style is yet to give.
constexpr Color TintFromStyle{-1, 0, 0, 1};
constexpr float BoldSpread = 0.018f;

/// Paints one layer of a glyph: its shadow, its outline or its face.
class GlyphPainter {
public:
    GlyphPainter(Canvas& canvas, const Font& font, const PlacedGlyph& glyph)
        : Target(canvas), Typeface(font), Glyph(glyph) {}

    void Paint(float spread, float drop, Color baseline, Color capitals) const {
        const auto& [region, extent] = Typeface.ImageOf(*Glyph.Shape, Target.PixelsPerUnit * Glyph.FontSize,
                                                        spread + (Glyph.Bold ? BoldSpread : 0));
        Canvas::Corners corners = CornersOf(extent);
        // Corners are in ems until Place turns them into the widget's units, so the drop is taken
        // off first and scales with the glyph.
        for (Vec2& corner : corners)
            corner = Place(corner - Vec2(0, drop));
        const auto colourAt = [&](float height) {
            // The gradient runs from the baseline at height 0 to the capital height and holds its
            // end colours beyond, so descenders take the baseline colour.
            return Lerp(baseline, capitals, Clamp01(height / Typeface.CapHeight()));
        };
        Target.Draw(region, corners, colourAt(extent.Min.y), colourAt(extent.Max.y));
    }

private:
    /// The image is larger than the ink that the corners surround, and follows them however they have been moved.
    Vec2 Place(Vec2 ems) const {
        const Rect ink = Glyph.Shape->Ink;
        // The share may fall outside 0 to 1, and the mix then extends past the corners: ink from 0
        // to 0.5 and an image edge at 0.6 give 1.2.
        const Vec2 share = (ems - ink.Min) / (ink.Max - ink.Min);
        const auto& [bottomLeft, topLeft, topRight, bottomRight] = Glyph.Corners;
        return glm::mix(glm::mix(bottomLeft, bottomRight, share.x), glm::mix(topLeft, topRight, share.x), share.y);
    }

    Canvas& Target;
    const Font& Typeface;
    const PlacedGlyph& Glyph;
};

Color Faded(Color colour, float alpha) {
    return colour.WithAlpha(colour.A * alpha);
}

} // namespace

Label::Label() {
    Tint = TintFromStyle;
}

void Label::OnCreate() {
    AdoptStyle();
}

void Label::SetStyle(std::string_view style) {
    Style.Name = style;
    // Zero size and the marker tint are what AdoptStyle takes as unset; without them the old
    // style's values would stay.
    FontSize = 0;
    Tint = TintFromStyle;
    AdoptStyle();
}

const TextStyle* Label::AdoptStyle() {
    const TextStyle* style = Theme::Current().FindStyle(Style.Name);
    if (!style)
        return nullptr;
    if (FontSize <= 0)
        FontSize = style->Size;
    // The alpha is kept, so a label faded before its style was found stays faded.
    if (Tint.R < 0)
        Tint = Faded(style->Tint, Tint.A);
    return style;
}

Vec2 Label::RenderedSize() {
    const Rect bounds = TextBounds();
    return bounds.Max - bounds.Min;
}

Rect Label::TextBounds() {
    LayOutNow();
    return Layout.Extent;
}

std::span<PlacedGlyph> Label::Glyphs() {
    LayOutNow();
    return Layout.Glyphs;
}

void Label::Rebuild() {
    // Measure returns early when text and options match the last layout, so the remembered options
    // are emptied to make them differ.
    LaidOutWith = {};
    LayOutNow();
}

void Label::Measure() {
    const TextStyle* style = AdoptStyle();
    if (!style)
        return;
    // The choice is stored for good, because growing writes Size: asked again, a label that had
    // grown would seem to have been given a size and would turn to Shrink.
    if (Fit == TextFit::Auto) {
        const bool hasWidth = Size.x > 0 || Anchor.X.Stretches();
        const bool hasHeight = Size.y > 0 || Anchor.Y.Stretches();
        Fit = !hasWidth ? TextFit::Grow : !hasHeight ? TextFit::GrowHeight : TextFit::Shrink;
    }

    const auto options = [&] {
        return TextOptions{.Typeface = style->Typeface,
                           .FontSize = FontSize,
                           .BoxMin = LocalRect().Min,
                           .BoxSize = Size,
                           .Align = PivotFraction(Align),
                           .Wrap = Wrap && Fit != TextFit::Grow,
                           .Shrink = Fit == TextFit::Shrink,
                           .Balance = Balance};
    };
    if (Text == LaidOutText && options() == LaidOutWith)
        return;

    Layout = LayOutText(Text, options());
    if (Fit == TextFit::Grow || Fit == TextFit::GrowHeight) {
        if (Fit == TextFit::Grow && !Anchor.X.Stretches())
            Size.x = Layout.Needed.x;
        if (!Anchor.Y.Stretches())
            Size.y = Layout.Needed.y;
        // The options are read afresh, since the new size moves the box that the text is aligned
        // in.
        Layout = LayOutText(Text, options());
    }
    LaidOutText = Text;
    LaidOutWith = options();
}

void Label::Paint(Canvas& canvas) {
    const TextStyle* style = AdoptStyle();
    if (!style)
        return;
    const Font& font = *style->Typeface;

    // Shadows and outlines of all glyphs go down before any face, so that an outline never covers
    // its neighbour's face.
    if (style->Outline > 0 || OutlineColor) {
        constexpr float plainOutline = 0.07f;
        const float spread = style->Outline > 0 ? style->Outline : plainOutline;
        for (const PlacedGlyph& glyph : Layout.Glyphs) {
            if (!glyph.Shape)
                continue;
            // Squared, because the layers of a fading glyph show through each other and would turn it dark.
            const float alpha = Tint.A * glyph.Alpha;
            // An alpha of 0.5 paints at 0.25. The canvas's own alpha is multiplied in here and
            // again in Canvas::Draw, which squares it as well.
            const Color colour = Faded(OutlineColor.value_or(style->OutlineColor), alpha * alpha * canvas.Shade.A);
            const GlyphPainter painter(canvas, font, glyph);
            if (style->Shadow > 0)
                painter.Paint(spread, style->Shadow, colour, colour);
            painter.Paint(spread, 0, colour, colour);
        }
    }

    const Color bottom = Tint * GradientBottom.value_or(style->GradientBottom);
    const Color top = Tint * GradientTop.value_or(style->GradientTop);
    for (const PlacedGlyph& glyph : Layout.Glyphs) {
        const Color own = Faded(glyph.Colour.value_or(Color{1, 1, 1, 1}), Tint.A * glyph.Alpha);
        if (glyph.Icon) {
            // The left edge gives the icon's height even when its corners have been moved or
            // turned: 30 units for an icon 60 high ask for an image at half scale.
            const float scale = Distance(glyph.Corners[0], glyph.Corners[1]) / glyph.Icon->Size().y;
            canvas.Draw(ImageCache::Shared().RegionOf(*glyph.Icon, canvas.PixelsPerUnit * scale), glyph.Corners, own,
                        own);
        } else {
            // The gradient already holds the label's alpha through Tint, so only the glyph's is
            // added; a glyph's own colour replaces the gradient.
            GlyphPainter(canvas, font, glyph)
                .Paint(style->Weight, 0, glyph.Colour ? own : Faded(bottom, glyph.Alpha),
                       glyph.Colour ? own : Faded(top, glyph.Alpha));
        }
    }
}

} // namespace skerrow
