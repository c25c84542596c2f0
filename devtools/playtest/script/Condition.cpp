/*
 * Tests one condition of a script by running a probe and comparing its text with the rest of the
 * line. Judge reads strictly in order: `not`, the probe's name, the probe's own arguments, then
 * the operator and value that Compare takes.
 */
#include "devtools/playtest/script/Condition.h"

#include "devtools/playtest/script/Vocabulary.h"
#include "engine/base/Text.h"

#include <cmath>

namespace skerrow::playtest {
namespace {

/// Game state is single precision, so numbers this close count as equal.
constexpr double Tolerance = 1e-4;

bool Equal(const std::string& seen, const std::string& wanted) {
    // Text is compared only when either side is no number, so "5" equals "5.0".
    const auto left = ParseDouble(seen);
    const auto right = ParseDouble(wanted);
    return left && right ? std::abs(*left - *right) <= Tolerance : seen == wanted;
}

double Numeric(const std::string& seen) {
    if (const auto number = ParseDouble(seen))
        return *number;
    // Missing, not Failure, so HoldsNow takes it as false; a bad number on the script's side is a
    // Failure and passes through.
    throw Missing(fmt::format("\"{}\" is not a number", seen));
}

bool Compare(const std::string& seen, Arguments& arguments) {
    if (arguments.Take("=="))
        return Equal(seen, arguments.Text());
    if (arguments.Take("!="))
        return !Equal(seen, arguments.Text());
    if (arguments.Take("contains"))
        return ContainsText(seen, arguments.Text());
    if (arguments.Take("<"))
        return Numeric(seen) < arguments.Number();
    if (arguments.Take("<="))
        return Numeric(seen) <= arguments.Number();
    if (arguments.Take(">"))
        return Numeric(seen) > arguments.Number();
    if (arguments.Take(">="))
        return Numeric(seen) >= arguments.Number();
    if (seen != "true" && seen != "false")
        throw Failure(fmt::format("\"{}\" must be compared with something", seen));
    return seen == "true";
}

} // namespace

Verdict Judge(Arguments& arguments) {
    const bool negated = arguments.Take("not");
    const Probe& probe = Probe::Named(arguments.Text());
    const std::string seen = probe.Run(arguments).Text;
    // The inequality flips the result when `not` was read.
    const bool holds = Compare(seen, arguments) != negated;
    arguments.ExpectEnd();
    return {holds, fmt::format("saw \"{}\"", seen)};
}

// Takes its own copy, so a caller can test the same words again. Missing gives false even under
// `not`, as it leaves Judge before the flip.
bool HoldsNow(Arguments condition) {
    try {
        return Judge(condition).Holds;
    } catch (const Missing&) {
        return false;
    }
}

} // namespace skerrow::playtest
