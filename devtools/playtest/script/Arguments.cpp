/*
 * Reads a line's words from left to right, each read shortening the span Rest from the front. Take
 * tests for a keyword and leaves Rest alone when it is absent; the typed readers all go through
 * Next, which throws Failure at the end of the line. The words themselves belong to the caller and
 * must outlive the reader.
 */
#include "devtools/playtest/script/Arguments.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace skerrow::playtest {

void Arguments::ExpectEnd() const {
    if (!AtEnd())
        throw Failure(fmt::format("'{}' was not expected here", Rest.front().Text));
}

bool Arguments::Take(std::string_view keyword) {
    if (AtEnd() || Rest.front().Quoted || Rest.front().Text != keyword)
        return false;
    Rest = Rest.subspan(1);
    return true;
}

void Arguments::Expect(std::string_view keyword) {
    if (!Take(keyword))
        throw Failure(fmt::format("'{}' is missing", keyword));
}

float Arguments::Axis(Vec3 value) {
    if (Take("x"))
        return value.x;
    if (Take("y"))
        return value.y;
    Expect("z");
    return value.z;
}

Arguments Arguments::TakeUpTo(std::string_view keyword) {
    const auto stop =
        std::ranges::find_if(Rest, [&](const Word& word) { return !word.Quoted && word.Text == keyword; });
    // The keyword itself stays at the front of Rest, for the caller to take.
    const Arguments taken({Rest.begin(), stop});
    Rest = {stop, Rest.end()};
    return taken;
}

std::string Arguments::Text() {
    return Next().Text;
}

const Word& Arguments::Next() {
    if (AtEnd())
        throw Failure("the line ends too early");
    return std::exchange(Rest, Rest.subspan(1)).front();
}

double Arguments::Number() {
    const std::string text = Text();
    if (const auto number = ParseDouble(text))
        return *number;
    throw Failure(fmt::format("'{}' is not a number", text));
}

int Arguments::Integer() {
    const double number = Number();
    // Infinity fails the range test, and NaN fails the first, as it equals nothing.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
        throw Failure(fmt::format("{} is not a whole number", number));
    return static_cast<int>(number);
}

double Arguments::Duration() {
    static const std::map<char, double> units{{'f', 1.0 / 60}, {'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string text = Text();
    // The last character picks the unit and is cut off before parsing: "20m" gives 20 * 60 = 1200
    // seconds. A bare number has no unit and is refused.
    if (!text.empty() && units.contains(text.back())) {
        if (const auto number = ParseDouble(Trim(text.substr(0, text.size() - 1), "+")))
            return *number * units.at(text.back());
    }
    throw Failure(fmt::format("'{}' is not a duration such as 10f, 1.5s, 20m, 3h or 2d", text));
}

} // namespace skerrow::playtest
