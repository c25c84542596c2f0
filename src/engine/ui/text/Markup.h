#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace skerrow {

class SpriteArt;

/// A character or an inline icon with what the tags before it ask for.
struct MarkedCharacter {
    char32_t Code = 0;
    const SpriteArt* Icon = nullptr;
    std::optional<Color> Colour;
    float Alpha = 1;
    /// Times the label's font size.
    float Scale = 1;
    bool Bold = false;
    /// 0 is left and 1 right.
    std::optional<float> Align;
    /// Moves the pen to this fraction of the label's width.
    std::optional<float> Position;
    /// The step down to the next line as a share of a plain line; when empty, lines just clear each other.
    std::optional<float> LineHeight;
};

/// Reads UTF-8 rich text. What is not a known tag stays as text, and a closing tag without an opening one is dropped.
std::vector<MarkedCharacter> ParseMarkup(std::string_view text, float fontSize);

} // namespace skerrow
