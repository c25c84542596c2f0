/*
 * Turns a line of text into ties between a widget and a target rectangle, and those ties into a
 * start and a length. Parse walks the words from the left, TakeAmount eats the numbers behind a
 * word, and Apply writes the result into one axis or both. Later words overwrite earlier ones, so
 * order matters: "fill 24 top 100" keeps 24 on three sides and 100 at the top.
 */
#include "engine/ui/Anchors.h"

#include "engine/assets/DataNode.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <span>

namespace skerrow {

namespace {

/// The numbers that may follow a word: a percentage of the target, units, or both.
AnchorPoint TakeAmount(std::span<const std::string_view>& words) {
    AnchorPoint amount;
    // The percentage comes before the units: "left 50% 10" gives 0.5 and 10, while "left 10 50%"
    // leaves "50%" over, to be refused as an unknown word.
    if (!words.empty() && words[0].ends_with('%')) {
        if (const auto percent = ParseFloat(words[0].substr(0, words[0].size() - 1))) {
            amount.Fraction = *percent / 100;
            words = words.subspan(1);
        }
    }
    if (const auto units = words.empty() ? std::nullopt : ParseFloat(words[0])) {
        amount.Offset = *units;
        words = words.subspan(1);
    }
    return amount;
}

bool Apply(Anchors& anchors, std::string_view word, AnchorPoint amount) {
    const AnchorPoint fromLow = amount;
    // Amounts count inwards from the named edge, so the high side is mirrored: "right 40" becomes
    // 1 and -40, which ends 40 units short of the target's end.
    const AnchorPoint fromHigh{1 - amount.Fraction, -amount.Offset};
    const AnchorPoint fromMiddle{0.5f + amount.Fraction, amount.Offset};
    const AnchorPoint pastHigh{1 + amount.Fraction, amount.Offset};
    const AnchorPoint pastLow{-amount.Fraction, -amount.Offset};
    const AxisAnchors stretched{fromLow, fromHigh, {}};
    auto& [x, y] = anchors;

    if (word == "left")
        x.Low = fromLow;
    else if (word == "right")
        x.High = fromHigh;
    else if (word == "bottom")
        y.Low = fromLow;
    else if (word == "top")
        y.High = fromHigh;
    else if (word == "x")
        x.Middle = fromMiddle;
    else if (word == "y")
        y.Middle = fromMiddle;
    else if (word == "center")
        x.Middle = y.Middle = fromMiddle;
    else if (word == "wide")
        x = stretched;
    else if (word == "tall")
        y = stretched;
    else if (word == "fill")
        x = y = stretched;
    else if (word == "after")
        x.Low = pastHigh;
    else if (word == "before")
        x.High = pastLow;
    else if (word == "above")
        y.Low = pastHigh;
    else if (word == "below")
        y.High = pastLow;
    else
        return word == "none";
    return true;
}

} // namespace

Vec2 PivotFraction(WidgetPivot pivot) {
    const int column = static_cast<int>(pivot) % 3;
    const int row = static_cast<int>(pivot) / 3;
    // Rows count down from the top while y grows upwards: Right is 5, so column 2 and row 1 give
    // (1, 0.5).
    return {column * 0.5f, 1 - row * 0.5f};
}

AxisAnchors::Span AxisAnchors::Resolve(Span target, float ownLength) const {
    const auto at = [&](AnchorPoint point) { return target.Start + target.Length * point.Fraction + point.Offset; };
    // Both ends come first, then low, then high, so a middle tie counts only when neither end is
    // set. Margins wider than the target give a length of 0, not a negative one.
    if (Stretches())
        return {at(*Low), std::max(0.0f, at(*High) - at(*Low))};
    if (Low)
        return {at(*Low), ownLength};
    if (High)
        return {at(*High) - ownLength, ownLength};
    return {at(Middle.value_or(AnchorPoint{0.5f, 0})) - ownLength / 2, ownLength};
}

std::optional<Anchors> Anchors::Parse(std::string_view text) {
    const std::vector<std::string_view> allWords = Words(text);
    std::span<const std::string_view> words = allWords;
    Anchors anchors;
    while (!words.empty()) {
        const std::string_view word = words[0];
        words = words.subspan(1);
        if (!Apply(anchors, word, TakeAmount(words)))
            return std::nullopt;
    }
    return anchors;
}

void ReadValue(const DataNode& node, Anchors& value) {
    const auto anchors = Anchors::Parse(node.Text());
    if (!anchors)
        node.Fail("anchors are left, right, top, bottom, x, y, center, wide, tall, fill, before, after, above, below "
                  "or none, each with an optional percentage and margin");
    value = *anchors;
}

} // namespace skerrow
