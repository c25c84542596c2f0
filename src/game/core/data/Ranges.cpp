/*
 * Draws from, prints and reads ranges of whole or fractional numbers, telling the two apart at
 * compile time.
 */
#include "game/core/data/Ranges.h"

#include "engine/base/Random.h"
#include "engine/base/Text.h"

namespace skerrow {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if constexpr (std::is_integral_v<Number>)
        return ParseInt(text);
    else
        return ParseFloat(text);
}

} // namespace

template <class Number>
Number Range<Number>::GetRandom() const {
    // The 1 is added because Int leaves out its upper bound, so 1 - 4 can draw 4. Reversed ends
    // give RangeStart, here and in the float branch, where max holds a draw from 5 - 2 at 5.
    if constexpr (std::is_integral_v<Number>)
        return RangeStart >= RangeEnd ? RangeStart : Random.Int(RangeStart, RangeEnd + 1);
    else
        return std::max(RangeStart, Random.Float(RangeStart, RangeEnd));
}

template <class Number>
std::string Range<Number>::ToString() const {
    if constexpr (std::is_integral_v<Number>)
        return fmt::format("{} - {}", RangeStart, RangeEnd);
    else
        return fmt::format("{:.1f} - {:.1f}", RangeStart, RangeEnd);
}

template <class Number>
std::optional<Range<Number>> Range<Number>::TryParse(std::string_view text) {
    const std::vector<std::string_view> ends = Split(text, '-');
    // Text such as "5" has one part and becomes 5 - 5. Parts after the second are ignored: "1-2-3"
    // gives 1 - 2.
    if (text.size() < 2 || ends.size() < 2) {
        const Number value = ParseNumber<Number>(text).value_or(0);
        return Range{value, value};
    }
    const std::optional<Number> start = ParseNumber<Number>(ends[0]), end = ParseNumber<Number>(ends[1]);
    return start && end ? std::optional(Range{*start, *end}) : std::nullopt;
}

template <class Number>
void ReadValue(const DataNode& node, Range<Number>& range) {
    if (node.IsScalar())
        range = {node.As<Number>(), node.As<Number>()};
    else if (node.Items().size() == 2)
        range = {node.Items()[0].As<Number>(), node.Items()[1].As<Number>()};
    else
        node.Fail("expected [low, high]");
}

// The template bodies are only in this file, so a further number type needs its own lines here to
// link.
template struct Range<int>;
template struct Range<float>;
template void ReadValue(const DataNode&, IntRange&);
template void ReadValue(const DataNode&, FloatRange&);

} // namespace skerrow
