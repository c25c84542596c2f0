/*
 * Breaks marked-up text into lines, finds a size at which it fits its box and places each glyph.
 * The text is parsed once, and building a Paragraph measures it and breaks it at one font size, so
 * trying another size or wrap width means building another. Shrinking searches over font sizes
 * first; balancing then searches over wrap widths at the chosen size. Place runs last and only
 * reads what the breaking recorded. Heights run upwards, while each line's drop is counted down
 * from the top of the text.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/images/Atlas.h"
#include "engine/ui/text/Markup.h"

#include <algorithm>
#include <span>

namespace skerrow {

namespace {

// In ems.
constexpr float LineSpacing = 1.2f;
constexpr float IconHeight = 1.15f;
// Added to the advance of a bold character, in ems.
constexpr float BoldWidening = 0.035f;

// The search for a size starts from this share of the font size, and it is used even if the text
// still overflows there.
constexpr float SmallestShrink = 0.2f;
// Seven halvings of the range from 0.2 to 1 leave a step of 0.8 / 128, or a quarter of a unit at
// size 40.
constexpr int ShrinkSearchSteps = 7;
constexpr int BalanceSearchSteps = 10;
/// Lets text fit a box that was sized to it, whatever the rounding.
constexpr float Tolerance = 0.01f;

// A run of characters from First up to but not including End, which leaves out a written line
// break. Width ignores trailing spaces, and Em is the largest on the line.
struct Line {
    std::size_t First = 0;
    std::size_t End = 0;
    float Width = 0;
    float Em = 0;
    /// Ended where the box ran out rather than at a written break or the end of the text.
    bool Wrapped = false;
    /// From the top of the text down to the middle of the line.
    float Drop = 0;
};

/// The text broken into lines at one font size.
class Paragraph {
public:
    /// Lines wrap at the given width, which is the box's unless the lines are being balanced.
    Paragraph(const TextOptions& options, std::span<const MarkedCharacter> characters, float fontSize,
              std::optional<float> wrapWidth = std::nullopt)
        : Options(options), Characters(characters), FontSize(fontSize),
          WrapWidth(wrapWidth.value_or(options.BoxSize.x)), Pens(characters.size()) {
        // AddLine takes at least one character each time, so this ends. A line break at the very
        // end of the text adds no empty line.
        for (std::size_t next = 0; next < Characters.size();)
            next = AddLine(next);
    }

    bool Fits() const {
        // A broken word counts as not fitting, so text that may shrink does so before its words
        // are split.
        return !BrokeAWord && Size.x <= Options.BoxSize.x + Tolerance && Size.y <= Options.BoxSize.y + Tolerance;
    }

    bool BreaksWords() const { return BrokeAWord; }
    std::size_t LineCount() const { return Lines.size(); }

    /// Whether some paragraph wrapped and left a single word on its last line.
    bool LeavesALoneWord() const {
        for (std::size_t i = 1; i < Lines.size(); ++i) {
            // Only the last line of a wrapped paragraph matters: one that did not wrap itself but
            // follows one that did.
            if (Lines[i].Wrapped || !Lines[i - 1].Wrapped)
                continue;
            const auto first = Characters.begin() + static_cast<std::ptrdiff_t>(Lines[i].First);
            const auto end = Characters.begin() + static_cast<std::ptrdiff_t>(Lines[i].End);
            const auto gap = std::adjacent_find(first, end, [](const MarkedCharacter& a, const MarkedCharacter& b) {
                return a.Code == U' ' && b.Code != U' ';
            });
            // No space followed by something else means one word, whatever spaces trail it.
            if (gap == end)
                return true;
        }
        return false;
    }

    TextLayout Place() const {
        // A text 40 high in a box 100 high, aligned at 0.5, has its top 70 above the bottom of the
        // box.
        const float top = Options.BoxMin.y + (Options.BoxSize.y - Size.y) * Options.Align.y + Size.y;
        const float start = LeftOf(0, Options.Align.x);
        TextLayout layout{{}, {{start, top - Size.y}, {start, top}}, Size, FontSize};
        for (const Line& line : Lines) {
            // The first character decides for its whole line, so an alignment that changes midway
            // takes effect on the next line. An empty line still has its line break to ask.
            const float left = LeftOf(line.Width, Characters[line.First].Align.value_or(Options.Align.x));
            const bool isFirst = &line == &Lines.front();
            layout.Extent.Min.x = isFirst ? left : std::min(layout.Extent.Min.x, left);
            layout.Extent.Max.x = isFirst ? left + line.Width : std::max(layout.Extent.Max.x, left + line.Width);

            // Capitals are centred in the line, which is what makes a caption look centred on its button.
            const float baseline = top - line.Drop - Options.Typeface->CapHeight() * line.Em / 2;
            for (std::size_t i = line.First; i < line.End; ++i)
                AddGlyph(layout, Characters[i], {left + Pens[i], baseline});
        }
        return layout;
    }

private:
    // With a box 200 wide, a line of 120 at 0.5 starts 40 in. A line wider than the box gets a
    // negative share and sticks out on both sides when centred.
    float LeftOf(float width, float align) const { return Options.BoxMin.x + (Options.BoxSize.x - width) * align; }

    static float IconWidth(const SpriteArt& icon) { return IconHeight * icon.Size().x / icon.Size().y; }

    float AdvanceOf(std::size_t index) const {
        const MarkedCharacter& character = Characters[index];
        const float em = FontSize * character.Scale;
        if (character.Icon)
            return IconWidth(*character.Icon) * em;

        const Font& font = *Options.Typeface;
        const Font::Glyph& glyph = font.GlyphOf(character.Code);
        // Kerning belongs to the pair, so it is added to the left character's advance and the next
        // pen position already includes it.
        const float kerning =
            index + 1 < Characters.size() ? font.Kerning(glyph, font.GlyphOf(Characters[index + 1].Code)) : 0;
        return (glyph.Advance + kerning + (character.Bold ? BoldWidening : 0)) * em;
    }

    /// Gives the index at which the next line starts.
    std::size_t AddLine(std::size_t first) {
        Line line{.First = first, .End = first};
        // The line as it stood just before its latest word, ready to return to if that word does
        // not fit.
        std::optional<Line> atLastGap;
        float pen = 0;
        for (; line.End < Characters.size() && Characters[line.End].Code != U'\n'; ++line.End) {
            const MarkedCharacter& character = Characters[line.End];
            // Measured against the box and not the wrap width, so balancing does not move columns.
            if (character.Position)
                pen = *character.Position * Options.BoxSize.x;
            Pens[line.End] = pen;
            pen += AdvanceOf(line.End);

            const bool isSpace = character.Code == U' ';
            // Comes before the overflow test, so a word whose first character is already too wide
            // can move down whole. Spaces at the start of a line give no gap, since breaking there
            // would leave an empty line.
            if (!isSpace && line.End > first && Characters[line.End - 1].Code == U' ' && line.Width > 0)
                atLastGap = line;
            // With characters 10 wide and a wrap at 55, "ab cd ef" reaches 70 at the "e" and goes
            // back to the gap before it. The line keeps a width of 50, and "e" starts the next.
            if (!isSpace && Options.Wrap && pen > WrapWidth + Tolerance && line.End > first) {
                // Without a gap the line ends in front of this character, inside the word. The
                // first character is kept however wide it is.
                BrokeAWord |= !atLastGap;
                Line wrapped = atLastGap.value_or(line);
                wrapped.Wrapped = true;
                return Finish(wrapped, std::nullopt);
            }
            // A position can move the pen back, so the width is the furthest point reached. Spaces
            // count only once something follows them.
            if (!isSpace)
                line.Width = std::max(line.Width, pen);
            line.Em = std::max(line.Em, FontSize * character.Scale);
        }
        if (line.End == Characters.size())
            return Finish(line, std::nullopt);
        // An empty line has no characters to give it a height, so it takes that of its line break.
        if (line.End == first)
            line.Em = FontSize * Characters[first].Scale;
        return Finish(line, Characters[line.End].LineHeight) + 1;
    }

    /// A line height applies at a written line break; lines that merely wrap are never laid over each other.
    std::size_t Finish(Line line, std::optional<float> lineHeight) {
        // At size 20 a line is 24 high, so plain lines have their middles at 12 and 36. A line
        // height of 80% steps by 19.2 instead, to 31.2.
        const float half = line.Em * LineSpacing / 2;
        if (Lines.empty())
            line.Drop = half;
        else if (NextStep)
            line.Drop = Lines.back().Drop + *NextStep * FontSize * LineSpacing;
        else
            line.Drop = Lines.back().Drop + Lines.back().Em * LineSpacing / 2 + half;
        // Kept for the next line, because the step belongs to the break between the two.
        NextStep = lineHeight;
        // Takes the maximum, since with a small line height a later line may reach less far down
        // than an earlier one.
        Size = glm::max(Size, {line.Width, line.Drop + half});
        Lines.push_back(line);
        return line.End;
    }

    void AddGlyph(TextLayout& layout, const MarkedCharacter& character, Vec2 pen) const {
        const Font::Glyph* shape = character.Icon ? nullptr : &Options.Typeface->GlyphOf(character.Code);
        // Centres the icon on the middle of the capitals: with a cap height of 0.7 it runs from
        // -0.225 to 0.925.
        const float iconBottom = (Options.Typeface->CapHeight() - IconHeight) / 2;
        const Rect ink =
            shape ? shape->Ink : Rect{{0, iconBottom}, {IconWidth(*character.Icon), iconBottom + IconHeight}};
        // Spaces have a pen position but nothing to draw.
        if (ink.Max.x <= ink.Min.x || ink.Max.y <= ink.Min.y)
            return;

        const float em = FontSize * character.Scale;
        // Shape points into the font's own table, so the layout must not outlive the typeface.
        layout.Glyphs.push_back({.Corners = CornersOf({pen + ink.Min * em, pen + ink.Max * em}),
                                 .Baseline = pen.y,
                                 .Code = character.Code,
                                 .Shape = shape,
                                 .Icon = character.Icon,
                                 .FontSize = em,
                                 .Bold = character.Bold,
                                 .Colour = character.Colour,
                                 .Alpha = character.Alpha});
    }

    // Neither the options nor the characters are copied, so both must outlive the paragraph.
    const TextOptions& Options;
    std::span<const MarkedCharacter> Characters;
    float FontSize;
    float WrapWidth;
    // One for each character, measured from the left end of its line.
    std::vector<float> Pens;
    std::vector<Line> Lines;
    std::optional<float> NextStep;
    Vec2 Size{0};
    bool BrokeAWord = false;
};

/// The narrowest wrap that keeps the same number of lines and breaks no word, which evens the lines out.
TextLayout Balanced(const Paragraph& wrapped, const TextOptions& options, std::span<const MarkedCharacter> characters,
                    float fontSize) {
    if (!options.Balance || !options.Wrap || !wrapped.LeavesALoneWord())
        return wrapped.Place();
    float tooNarrow = 0;
    float wide = options.BoxSize.x;
    // The wide end starts at the box and moves only to widths that passed. In a box of 400 the
    // first try is 200; if that needs another line, the next is 300.
    for (int step = 0; step < BalanceSearchSteps; ++step) {
        const float width = (tooNarrow + wide) / 2;
        const Paragraph narrower(options, characters, fontSize, width);
        (narrower.LineCount() == wrapped.LineCount() && !narrower.BreaksWords() ? wide : tooNarrow) = width;
    }
    return Paragraph(options, characters, fontSize, wide).Place();
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextOptions& options) {
    if (!options.Typeface)
        return {};
    // Sizes in the markup are already relative to the font size here, so one parse serves every
    // size tried and they all shrink together.
    const std::vector<MarkedCharacter> characters = ParseMarkup(text, options.FontSize);
    const Paragraph fullSize(options, characters, options.FontSize);
    if (!options.Shrink || fullSize.Fits())
        return Balanced(fullSize, options, characters, options.FontSize);

    float fitting = options.FontSize * SmallestShrink;
    float tooLarge = options.FontSize;
    // At a font size of 40 the range is 8 to 40 and the first try is 24; if that fits, 32 comes
    // next.
    for (int step = 0; step < ShrinkSearchSteps; ++step) {
        const float size = (fitting + tooLarge) / 2;
        (Paragraph(options, characters, size).Fits() ? fitting : tooLarge) = size;
    }
    // Builds from the lower end, which is the largest size that passed or, if none did, the
    // smallest allowed.
    return Balanced(Paragraph(options, characters, fitting), options, characters, fitting);
}

} // namespace skerrow
