/*
 * Builds an enumeration's name table from the text of its declaration, then answers lookups by
 * linear search.
 */
#include "engine/base/Enum.h"

#include "engine/base/Text.h"

#include <algorithm>

namespace skerrow {

EnumTable::EnumTable(std::string_view name, std::string_view declaration) : Name(name) {
    int next = 0;
    for (std::string_view member : Split(Trim(declaration, ", "), ',')) {
        const size_t equals = member.find('=');
        if (equals != member.npos)
            next = ParseInt(member.substr(equals + 1)).value();
        // The names are views, so the declaration must outlive the table, as the macro's literals
        // do.
        Names.push_back(Trim(member.substr(0, equals)));
        Values.push_back(next++);
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto found = std::ranges::find(Values, value);
    // Where members share a value, the first declared gives the name.
    return found == Values.end() ? std::to_string(value) : std::string(Names[found - Values.begin()]);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(Names, name);
    return found == Names.end() ? std::nullopt : std::optional(Values[found - Names.begin()]);
}

} // namespace skerrow
