#include "engine/ui/text/TextLayout.h"

#include "engine/ui/Theme.h"
#include "engine/ui/text/Font.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using RichText = EngineTest;

TextLayout LayOut(std::string_view text, Vec2 box = {600, 400}, bool shrink = false, bool balance = false) {
    return LayOutText(text, {.Typeface = Theme::Current().FindStyle("Body")->Typeface,
                             .FontSize = 40,
                             .BoxSize = box,
                             .Align = {0, 1},
                             .Shrink = shrink,
                             .Balance = balance});
}

/// The visible characters, with a bar where a new line starts and a hash sign for an icon.
std::string Lines(const TextLayout& layout) {
    std::string text;
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        if (!text.empty() && (&glyph - 1)->Baseline - glyph.Baseline > 20)
            text += '|';
        text += glyph.Icon ? '#' : glyph.Code < 128 ? static_cast<char>(glyph.Code) : '~';
    }
    return text;
}

TEST_F(RichText, ShowsWhatIsNotATagAndToleratesUnbalancedOnes) {
    const std::pair<const char*, const char*> cases[] = {
        {"a</color></size></align>b", "ab"},
        {"<color=gold><b>a<size=50%>b", "ab"},
        {"1 < 2 <b>x", "1<2x"},
        {"<sail>a<", "<sail>a<"},
        {"<color=nonsense>a", "<color=nonsense>a"},
        {"<sprite=2>5<sprite index=17 color=#FFFFFFFF><sprite=Heart>", "#5##"},
        {"<sprite=-1><sprite=999>a", "a"},
        {"a\r\nb<br>c\n", "a|b|c"},
        {"caf\xC3\xA9\xE2", "caf~~"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Lines(LayOut(text)), shown) << text;
}

// Old-style figures hang below the capitals, and their one reads as an I in a heading.
TEST_F(RichText, FiguresStandAsTallAsCapitalsInEveryFace) {
    for (const char* style : {"Body", "Heading"}) {
        const Font& face = *Theme::Current().FindStyle(style)->Typeface;
        for (char32_t figure = U'0'; figure <= U'9'; ++figure) {
            const Rect ink = face.GlyphOf(figure).Ink;
            EXPECT_GT(ink.Max.y, 0.9f * face.CapHeight()) << style << " " << static_cast<char>(figure);
            EXPECT_GT(ink.Min.y, -0.05f * face.CapHeight()) << style << " " << static_cast<char>(figure);
        }
    }
}

TEST_F(RichText, WrapsBetweenWordsAndOnlyBreaksAWordThatCannotFit) {
    const float width = LayOut("hoist the").Needed.x;
    EXPECT_EQ(Lines(LayOut("hoist the   colours", {width, 400})), "hoistthe|colours");
    EXPECT_EQ(Lines(LayOut("hoist the", {width - 1, 400})), "hoist|the");
    EXPECT_EQ(Lines(LayOut("rum", {0, 400})), "r|u|m");
}

// A space that must not wrap moves the figure down with its unit, and is as wide as a plain one even in a face that
// has no glyph of its own for it.
TEST_F(RichText, ANoBreakSpaceKeepsAFigureWithItsUnit) {
    const float width = LayOut("Time: 4").Needed.x;
    EXPECT_EQ(Lines(LayOut("Time: 4 Hrs.", {width, 400})), "Time:4|Hrs.");
    EXPECT_EQ(Lines(LayOut("Time: 4\u00A0Hrs.", {width, 400})), "Time:|4Hrs.");
    EXPECT_FLOAT_EQ(LayOut("4\u00A0Hrs.").Needed.x, LayOut("4 Hrs.").Needed.x);
}

TEST_F(RichText, BalancingKeepsTheLastWordOfAParagraphFromStandingAlone) {
    struct Case {
        const char* Text;
        const char* WidthOf;
        const char* Plain;
        const char* Balanced;
    };
    const Case cases[] = {
        {"take her chest now", "take her chest", "takeherchest|now", "takeher|chestnow"},
        {"take her chest now\nquick", "take her chest", "takeherchest|now|quick", "takeher|chestnow|quick"},
        // A word alone after a written break, or lines that already share their words, stay as they are.
        {"take her\nchest", "take her", "takeher|chest", "takeher|chest"},
        {"hoist the colours and run", "hoist the colours", "hoistthecolours|andrun", "hoistthecolours|andrun"},
    };
    for (const auto& [text, widthOf, plain, balanced] : cases) {
        const Vec2 box{LayOut(widthOf).Needed.x, 400};
        EXPECT_EQ(Lines(LayOut(text, box)), plain) << text;
        const TextLayout even = LayOut(text, box, false, true);
        EXPECT_EQ(Lines(even), balanced) << text;
        // The same lines, so a box sized to the text keeps its height.
        EXPECT_EQ(even.Needed.y, LayOut(text, box).Needed.y) << text;
    }

    // Shrinking to fit, the balance is made at the size that fits.
    const TextLayout shrunk = LayOut("take her chest now", {LayOut("take her chest").Needed.x, 80}, true, true);
    EXPECT_LT(shrunk.FontSize, 40);
    EXPECT_EQ(Lines(shrunk), "takeher|chestnow");
}

TEST_F(RichText, ShrinksJustEnoughToFitWithoutBreakingWords) {
    EXPECT_EQ(LayOut("Ahoy", {300, 60}, true).FontSize, 40);

    const TextLayout shrunk = LayOut("Quartermaster", {150, 400}, true);
    EXPECT_EQ(Lines(shrunk), "Quartermaster");
    EXPECT_NEAR(shrunk.Needed.x, 148, 2.1f);
    EXPECT_LE(LayOut("one two three four five six seven", {200, 80}, true).Needed.y, 80.1f);
}

TEST_F(RichText, ATinyLineHeightPutsANameAndItsValueOnOneRow) {
    const TextLayout layout =
        LayOut("<line-height=1%><align=left>A</align>\n<line-height=90%><align=right>1</align>\nB");
    ASSERT_EQ(layout.Glyphs.size(), 3u);
    const auto& glyphs = layout.Glyphs;
    EXPECT_NEAR(glyphs[0].Baseline, glyphs[1].Baseline, 1);
    EXPECT_NEAR(glyphs[1].Baseline - glyphs[2].Baseline, 0.9f * 48, 0.1f);
    EXPECT_GT(glyphs[1].Corners[0].x, 570);
    EXPECT_LT(glyphs[2].Corners[0].x, 10);
}

TEST_F(RichText, TagsApplyUntilTheyAreClosed) {
    const auto glyphs =
        LayOut("<color=#FF0000><size=50%>a<color=#0000FF>b</color></size>c</color><alpha=#80><pos=75%>d").Glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].Colour, Color::Blue);
    EXPECT_EQ(glyphs[2].Colour, Color::Red);
    EXPECT_FALSE(glyphs[3].Colour);
    EXPECT_EQ(glyphs[1].FontSize, 20);
    EXPECT_EQ(glyphs[2].FontSize, 40);
    EXPECT_NEAR(glyphs[3].Alpha, 0.5f, 0.01f);
    EXPECT_NEAR(glyphs[3].Corners[0].x, 450, 4);
}

} // namespace
} // namespace skerrow
