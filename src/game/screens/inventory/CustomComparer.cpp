/*
 * Orders pairs of names, prices and flags, each comparer working out the ascending result and
 * leaving the direction to Directed.
 */
#include "game/screens/inventory/CustomComparer.h"

#include "engine/base/Text.h"

namespace skerrow {

int StringComparer::Compare(const std::string& x, const std::string& y) const {
    if (x.empty() || y.empty() || !AnyToggleOn())
        return 0;
    const int folded = ToLower(x).compare(ToLower(y));
    // Names alike but for case are compared the other way round: "apple" comes before "Apple"
    // while ascending.
    const int order = folded != 0 ? folded : y.compare(x);
    return Directed(order < 0 ? -1 : order > 0 ? 1 : 0);
}

int CurrencyComparer::Compare(const Currency& x, const Currency& y) const {
    if (!AnyToggleOn())
        return 0;
    return Directed(x.CompareTo(y));
}

int BoolComparer::Compare(const bool& x, const bool& y) const {
    if (!AnyToggleOn())
        return 0;
    return Directed(x == y ? 0 : x ? 1 : -1);
}

} // namespace skerrow
