#pragma once

#include <string_view>

namespace skerrow {

/// The base of an enumeration whose members are constants with a text name. T is the enumeration itself.
template <class T>
class SmartEnum {
public:
    std::string_view Name;

    constexpr std::string_view GetName() const { return Name; }
    constexpr bool operator==(const SmartEnum&) const = default;

protected:
    constexpr explicit SmartEnum(std::string_view name) : Name(name) {}
};

} // namespace skerrow
