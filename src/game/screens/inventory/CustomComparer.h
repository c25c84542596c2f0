#pragma once

#include "game/profile/Currency.h"

#include <string>
#include <vector>

namespace skerrow {

/// One key of the inventory's order. It takes part only while one of the toggles that switch it on is on, and then
/// in the direction that they chose; otherwise it calls every pair equal. Compare gives -1, 0 or 1.
template <class T>
class CustomComparer {
public:
    CustomComparer(bool isAscending, std::vector<bool> toggles)
        : IsAscending(isAscending), Toggles(std::move(toggles)) {}
    virtual ~CustomComparer() = default;

    bool IsAscending = true;
    std::vector<bool> Toggles;

    virtual int Compare(const T& /*x*/, const T& /*y*/) const { return 0; }

protected:
    bool AnyToggleOn() const {
        for (const bool on : Toggles)
            if (on)
                return true;
        return false;
    }
    int Directed(int ascending) const { return IsAscending ? ascending : -ascending; }
};

/// Names, letter by letter without regard to case, then in case. An empty name equals every other.
class StringComparer : public CustomComparer<std::string> {
public:
    using CustomComparer::CustomComparer;
    int Compare(const std::string& x, const std::string& y) const override;
};

/// Prices: gold first, then the gems from diamond down.
class CurrencyComparer : public CustomComparer<Currency> {
public:
    using CustomComparer::CustomComparer;
    int Compare(const Currency& x, const Currency& y) const override;
};

/// False before true while ascending.
class BoolComparer : public CustomComparer<bool> {
public:
    using CustomComparer::CustomComparer;
    int Compare(const bool& x, const bool& y) const override;
};

} // namespace skerrow
