/*
 * Turns tagged text into a flat list of characters that each carry their own style, so that layout
 * needs no knowledge of tags. The reader walks the text once, and each tag it accepts changes the
 * state that is copied into the characters after it. Colour, size, alignment and bold nest and
 * fall back to the enclosing value when closed; alpha, line height and position are single values.
 * A tag that is refused is read again as plain characters.
 */
#include "engine/ui/text/Markup.h"

#include "engine/assets/NamedColors.h"
#include "engine/base/Text.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Theme.h"
#include "engine/ui/images/Atlas.h"

#include <utility>

namespace skerrow {

namespace {

/// Stands in the text for an inline icon.
constexpr char32_t ObjectCharacter = 0xFFFC;
// Takes the place of bytes that are not valid UTF-8.
constexpr char32_t ReplacementCharacter = 0xFFFD;

/// "name=value", with or without quotes around the value.
struct Setting {
    std::string_view Name;
    std::string_view Value;

    explicit Setting(std::string_view text) : Name(text.substr(0, text.find('='))) {
        // Without an equals sign the name is the whole text and the value stays empty. Only the
        // first sign splits, and a lone quote is kept because stripping needs two.
        if (Name.size() < text.size())
            Value = text.substr(Name.size() + 1);
        if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"')
            Value = Value.substr(1, Value.size() - 2);
    }
};

// "150%" gives 1.5. A number without the sign gives nothing.
std::optional<float> ParsePercentage(std::string_view text) {
    const auto number = text.ends_with('%') ? ParseFloat(text.substr(0, text.size() - 1)) : std::nullopt;
    return number ? std::optional(*number / 100) : std::nullopt;
}

std::optional<float> ParseAlignment(std::string_view text) {
    if (text == "left")
        return 0.0f;
    if (text == "center")
        return 0.5f;
    if (text == "right")
        return 1.0f;
    return std::nullopt;
}

// Borrows the colour parser by putting two digits behind a black: "#80" becomes "#00000080", an
// alpha of about 0.5.
std::optional<float> ParseAlpha(std::string_view text) {
    const auto colour =
        text.size() == 3 && text[0] == '#' ? ParseColor("#000000" + std::string(text.substr(1))) : std::nullopt;
    return colour ? std::optional(colour->A) : std::nullopt;
}

/// The values of the tags of one kind that are open.
template <class T>
class Nesting {
public:
    std::optional<T> Innermost() const { return Open.empty() ? std::nullopt : std::optional(Open.back()); }

    // Returns whether the tag was understood. A closing tag always is, even with nothing open,
    // while an opening one needs a readable value.
    bool Apply(bool closing, std::optional<T> value) {
        if (closing && !Open.empty())
            Open.pop_back();
        if (!closing && value)
            Open.push_back(*value);
        return closing || value;
    }

private:
    std::vector<T> Open;
};

class MarkupReader {
public:
    explicit MarkupReader(float fontSize) : FontSize(fontSize) {}

    std::vector<MarkedCharacter> Read(std::string_view text) && {
        while (!text.empty()) {
            // A second "<" before any ">" means that the first was plain text, so "<3 <b>" keeps
            // its "<3 " and still turns bold.
            const std::size_t end = text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
            if (end != text.npos && text[end] == '>' && ApplyTag(text.substr(1, end - 1))) {
                // A refused tag skips this and gives up only its "<" below, so the rest of it
                // follows as text. The loop relies on TakeCodePoint shortening the text even when
                // it finds no valid character.
                text.remove_prefix(end + 1);
            } else if (const char32_t code = TakeCodePoint(text).value_or(ReplacementCharacter); code != U'\r') {
                Add(code == U'\t' ? U' ' : code);
            }
        }
        return std::move(Characters);
    }

private:
    MarkedCharacter& Add(char32_t code) {
        // The position is handed to one character and cleared, since it moves the pen once; the
        // other values stay in force. The returned reference holds until the next Add.
        return Characters.emplace_back(MarkedCharacter{.Code = code,
                                                       .Colour = Colours.Innermost(),
                                                       .Alpha = Alpha,
                                                       .Scale = Scales.Innermost().value_or(1),
                                                       .Bold = Bold.Innermost().has_value(),
                                                       .Align = Alignments.Innermost(),
                                                       .Position = std::exchange(Position, std::nullopt),
                                                       .LineHeight = LineHeight});
    }

    bool ApplyTag(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        const auto [name, value] = Setting(tag.substr(closing ? 1 : 0));
        // The name ends at the first equals sign, so `sprite name="x"` arrives here as "sprite
        // name" and `sprite="x"` as "sprite".
        if (name == "sprite" || name.starts_with("sprite "))
            return closing || AddIcon(tag);
        if (name == "color")
            return Colours.Apply(closing, ParseColor(value));
        if (name == "size")
            return Scales.Apply(closing, ParseScale(value));
        if (name == "align")
            return Alignments.Apply(closing, ParseAlignment(value));
        if (name == "b")
            return Bold.Apply(closing, true);
        // The closing tag has no value to parse, which empties the setting and brings back the
        // normal spacing.
        if (name == "line-height")
            return (LineHeight = ParsePercentage(value)) || closing;
        if (name == "pos")
            return (Position = ParsePercentage(value)) || closing;
        if (name == "alpha") {
            const auto alpha = ParseAlpha(value);
            // Closing returns to opaque rather than to an earlier alpha, as these tags do not
            // nest.
            Alpha = alpha.value_or(1);
            return alpha || closing;
        }
        if (name == "br")
            Add(U'\n');
        return name == "br";
    }

    // Makes both forms relative: at a font size of 24, "36" and "150%" each give 1.5. A plain
    // number is refused when the font size is not positive, which also avoids dividing by zero.
    std::optional<float> ParseScale(std::string_view text) const {
        if (text.ends_with('%'))
            return ParsePercentage(text);
        const auto units = ParseFloat(text);
        return units && FontSize > 0 ? std::optional(*units / FontSize) : std::nullopt;
    }

    bool AddIcon(std::string_view tag) {
        const SpriteArt* icon = nullptr;
        std::optional<Color> colour;
        // The bare word "sprite" has no value and changes nothing. A number is looked up among the
        // theme's inline icons, other values by sprite name, and the last one wins.
        for (const std::string_view word : Words(tag)) {
            const auto [name, value] = Setting(word);
            if (name == "color")
                colour = ParseColor(value);
            else if (const auto index = ParseInt(value))
                icon = SpriteAtlas().Find(Theme::Current().InlineIcon(*index));
            else if (!value.empty())
                icon = SpriteAtlas().Find(value);
        }
        if (icon) {
            MarkedCharacter& added = Add(ObjectCharacter);
            added.Icon = icon;
            // Replaces the colour that Add took from the enclosing tags, so an icon is tinted only
            // by its own tag.
            added.Colour = colour;
        }
        // An icon that is not found leaves no trace, rather than showing its tag to the reader.
        return true;
    }

    float FontSize;
    std::vector<MarkedCharacter> Characters;
    Nesting<Color> Colours;
    Nesting<float> Scales;
    Nesting<float> Alignments;
    Nesting<bool> Bold;
    float Alpha = 1;
    std::optional<float> LineHeight;
    // Waits here for the next character added.
    std::optional<float> Position;
};

} // namespace

std::vector<MarkedCharacter> ParseMarkup(std::string_view text, float fontSize) {
    return MarkupReader(fontSize).Read(text);
}

} // namespace skerrow
