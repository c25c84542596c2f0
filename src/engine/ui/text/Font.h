#pragma once

#include "engine/ui/images/ImageCache.h"

#include <filesystem>
#include <memory>

namespace skerrow {

/// A typeface. Every measure is in ems.
class Font {
public:
    struct Glyph {
        unsigned Index = 0;
        float Advance = 0;
        /// From the pen on the baseline; empty for a space.
        Rect Ink;
    };

    /// Throws std::runtime_error when the file is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    float CapHeight() const { return Caps; }
    /// A character that the font lacks is given as a question mark.
    const Glyph& GlyphOf(char32_t character) const;
    float Kerning(const Glyph& left, const Glyph& right) const;

    /// The glyph in white, thickened all round by `spread`.
    const ImageCache::Entry& ImageOf(const Glyph& glyph, float pixelsPerEm, float spread) const;

private:
    struct Face;

    std::unique_ptr<Face> Loaded;
    float Caps = 0;
    mutable std::unordered_map<char32_t, Glyph> Glyphs;
};

} // namespace skerrow
