#pragma once

#include "engine/base/Math.h"
#include "engine/ui/text/Font.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace skerrow {

/// A visible character or inline icon, in its label's space.
struct PlacedGlyph {
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> Corners;
    float Baseline = 0;
    char32_t Code = 0;

    const Font::Glyph* Shape = nullptr;
    const SpriteArt* Icon = nullptr;
    float FontSize = 0;
    bool Bold = false;
    /// Replaces the label's tint and gradient.
    std::optional<Color> Colour;
    float Alpha = 1;
};

/// Everything but the text that decides where glyphs go.
struct TextOptions {
    const Font* Typeface = nullptr;
    float FontSize = 0;
    Vec2 BoxMin{0};
    Vec2 BoxSize{0};
    /// Where the text sits in the box, as fractions from its bottom left.
    Vec2 Align{0.5f};
    bool Wrap = true;
    bool Shrink = false;
    /// Narrows the wrapped lines, keeping their number, rather than leave one word alone on a paragraph's last line.
    bool Balance = false;

    bool operator==(const TextOptions&) const = default;
};

struct TextLayout {
    std::vector<PlacedGlyph> Glyphs;
    Rect Extent;
    /// The smallest box that would hold these lines.
    Vec2 Needed{0};
    /// After shrinking.
    float FontSize = 0;
};

TextLayout LayOutText(std::string_view text, const TextOptions& options);

} // namespace skerrow
