#pragma once

#include "engine/assets/DataNode.h"

#include <optional>
#include <string>

namespace skerrow {

/// A spread that designers give a quantity in place of one value; in content, `[low, high]`. Both ends belong to it,
/// and nothing keeps them in order. A range is below a number only when both of its ends are, and likewise above.
template <class Number>
struct Range {
    Number RangeStart = 1;
    Number RangeEnd = 4;

    /// Never below RangeStart.
    Number GetRandom() const;
    bool IsInRange(Number value) const { return RangeStart <= value && value <= RangeEnd; }
    bool IsValid() const { return true; }

    // Whole results are rounded, halves to even.
    Number Average() const { return Narrow(static_cast<float>(RangeStart + RangeEnd) * 0.5f); }
    static Number Lerp(Range range, float percent) {
        return Narrow(skerrow::Lerp(range.RangeStart, range.RangeEnd, percent));
    }
    static Range Lerp(Range start, Range end, float percent) {
        return {Lerp({start.RangeStart, end.RangeStart}, percent), Lerp({start.RangeEnd, end.RangeEnd}, percent)};
    }

    Range operator*(float factor) const { return {Narrow(RangeStart * factor), Narrow(RangeEnd * factor)}; }
    Range operator/(float divisor) const { return {Narrow(RangeStart / divisor), Narrow(RangeEnd / divisor)}; }
    Range operator+(float amount) const { return {Narrow(RangeStart + amount), Narrow(RangeEnd + amount)}; }
    Range operator+(Range other) const { return {RangeStart + other.RangeStart, RangeEnd + other.RangeEnd}; }

    bool operator==(const Range&) const = default;
    bool operator==(Number value) const { return RangeStart == value && RangeEnd == value; }
    bool operator<(Number value) const { return RangeStart < value && RangeEnd < value; }
    bool operator>(Number value) const { return RangeStart > value && RangeEnd > value; }
    bool operator<=(Number value) const { return RangeStart <= value && RangeEnd <= value; }
    bool operator>=(Number value) const { return RangeStart >= value && RangeEnd >= value; }

    /// "1 - 4", or "1.0 - 4.0" for floats.
    std::string ToString() const;
    /// Reads "2 - 7" or "5". Text without a dash that is no number gives 0 - 0; with a dash, it gives nothing.
    static std::optional<Range> TryParse(std::string_view text);

private:
    static Number Narrow(float value) {
        if constexpr (std::is_integral_v<Number>)
            return RoundToInt(value);
        else
            return value;
    }
};

using IntRange = Range<int>;
using FloatRange = Range<float>;

/// `[low, high]`, or one number for both.
template <class Number>
void ReadValue(const DataNode& node, Range<Number>& range);

} // namespace skerrow
