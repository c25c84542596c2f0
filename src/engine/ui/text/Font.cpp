/*
 * Looks up glyphs in a FreeType face, measures them in ems and renders them as white images. A
 * character's first lookup settles its glyph index and metrics and stores them; rendering then
 * starts from that stored glyph and shares its result through the image cache. Metrics come from
 * unscaled font units and so hold at every size, while images are kept per step of size and
 * thickness. Const methods fill the glyph table, so two threads must not use one font at once.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace skerrow {

namespace {

/// FreeType counts pixels in sixty-fourths.
constexpr float Subpixels = 64;
constexpr float SpreadSteps = 256;
constexpr float LargestEm = 320;
// White even where it is clear, so that blending across an edge brings in no dark fringe.
constexpr Pixel ClearWhite{255, 255, 255, 0};
constexpr char32_t NoBreakSpace = U'\u00A0';

/// The glyph names that faces with old-style figures by default give their lining ones.
constexpr std::array<const char*, 10> LiningFigures = {"zero.lf", "one.lf", "two.lf",   "three.lf", "four.lf",
                                                       "five.lf", "six.lf", "seven.lf", "eight.lf", "nine.lf"};

} // namespace

struct Font::Face {
    FT_Library Library = nullptr;
    FT_Face Handle = nullptr;

    // Closing the library also closes the faces opened from it.
    ~Face() { FT_Done_FreeType(Library); }

    float ToEms(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / Handle->units_per_EM; }

    /// The caller frees it. Null when the glyph cannot be drawn.
    FT_Glyph Render(unsigned index, float pixelsPerEm, float spread) const {
        FT_Glyph glyph = nullptr;
        // At 72 dots an inch a point is a pixel, so the size passed is pixels per em. FreeType
        // returns zero for success, and the chain stops at the first failure.
        if (FT_Set_Char_Size(Handle, 0, std::lround(pixelsPerEm * Subpixels), 72, 72) ||
            FT_Load_Glyph(Handle, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(Handle->glyph, &glyph))
            return nullptr;

        FT_Stroker stroker = nullptr;
        if (spread > 0 && !FT_Stroker_New(Library, &stroker)) {
            // The radius is in sixty-fourths of a pixel as well: a spread of 0.05 at 100 pixels
            // per em is 5 pixels, passed as 320.
            FT_Stroker_Set(stroker, std::lround(spread * pixelsPerEm * Subpixels), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
        // On success the bitmap replaces the outline, which is freed. On failure the outline is
        // still held here and has to be released.
        if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true))
            return glyph;
        FT_Done_Glyph(glyph);
        return nullptr;
    }
};

Font::Font(const std::filesystem::path& file) : Loaded(std::make_unique<Face>()) {
    // Loaded is already built when this throws, so the library is still released.
    if (FT_Init_FreeType(&Loaded->Library) || FT_New_Face(Loaded->Library, file.c_str(), 0, &Loaded->Handle))
        throw std::runtime_error("cannot read the font " + file.string());
    Caps = GlyphOf(U'H').Ink.Max.y;
}

Font::~Font() = default;

const Font::Glyph& Font::GlyphOf(char32_t character) const {
    // Entries stay put while the table grows, so callers can keep the reference and its address
    // can serve as an image key.
    const auto [entry, isNew] = Glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew)
        return glyph;

    const FT_Face face = Loaded->Handle;
    glyph.Index = FT_Get_Char_Index(face, character);
    // An old-style one stands no taller than a small letter and reads as an I, so figures always line up with capitals.
    if (character >= U'0' && character <= U'9' && FT_HAS_GLYPH_NAMES(face))
        if (const unsigned lining = FT_Get_Name_Index(face, LiningFigures[character - U'0']))
            glyph.Index = lining;
    // A space that must not wrap looks like any other where the font has no glyph of its own for it.
    if (glyph.Index == 0 && character == NoBreakSpace)
        glyph.Index = FT_Get_Char_Index(face, ' ');
    if (glyph.Index == 0)
        glyph.Index = FT_Get_Char_Index(face, '?');
    // On failure the entry stays with no advance and no ink, and is not tried again.
    if (FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_SCALE))
        return glyph;

    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    // The bearing gives the top edge, so the bottom lies one height below it, which is negative
    // for a descender.
    const Vec2 corner(Loaded->ToEms(metrics.horiBearingX), Loaded->ToEms(metrics.horiBearingY - metrics.height));
    glyph.Advance = Loaded->ToEms(metrics.horiAdvance);
    glyph.Ink = {corner, corner + Vec2(Loaded->ToEms(metrics.width), Loaded->ToEms(metrics.height))};
    return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(Loaded->Handle, left.Index, right.Index, FT_KERNING_UNSCALED, &kerning);
    return Loaded->ToEms(kerning.x);
}

const ImageCache::Entry& Font::ImageOf(const Glyph& glyph, float pixelsPerEm, float spread) const {
    const int step = ImageCache::StepAtLeast(std::clamp(pixelsPerEm, 4.0f, LargestEm));
    // Rounds down to 1/256 of an em, so 0.1 becomes 25 steps and close values share an image.
    const auto spreadStep = static_cast<std::uint64_t>(std::clamp(spread, 0.0f, 0.5f) * SpreadSteps);
    const ImageCache::Key key{&glyph, spreadStep << 32 | static_cast<std::uint32_t>(step)};
    if (const auto* entry = ImageCache::Shared().Find(key))
        return *entry;

    // Uses the step's own size, not the requested one, because every request on this step gets the
    // same image.
    const float em = ImageCache::ScaleOfStep(step);
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> rendered(
        Loaded->Render(glyph.Index, em, spreadStep / SpreadSteps), FT_Done_Glyph);
    // A failed rendering is cached too, which saves repeating it on each call.
    if (!rendered)
        return ImageCache::Shared().Add(key, Image(1, 1), glyph.Ink);

    // A clear pixel all round keeps the edges soft wherever the quad lands.
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(rendered.get());
    Image image(static_cast<int>(drawn.bitmap.width) + 2, static_cast<int>(drawn.bitmap.rows) + 2, ClearWhite);
    // Rows lie pitch bytes apart, which can exceed the width. Each byte is a pixel's coverage and
    // becomes its alpha.
    for (int y = 0; y < image.Height - 2; ++y)
        for (int x = 0; x < image.Width - 2; ++x)
            image.At(x + 1, y + 1).A = drawn.bitmap.buffer[y * drawn.bitmap.pitch + x];

    // Includes the clear border: with a top of 20 and 20 rows the image is 22 high and starts at
    // -1.
    const Vec2 corner(drawn.left - 1, drawn.top + 1 - image.Height);
    return ImageCache::Shared().Add(key, image, {corner / em, (corner + Vec2(image.Width, image.Height)) / em});
}

} // namespace skerrow
