/*
 * Looks up an enum member by several spellings, the exact one first; "fps_60" finds FPS_60 only on
 * the last try, in upper case.
 */
#include "game/core/statics/Enums.h"

#include "engine/base/Text.h"

namespace skerrow::BrinkoStatics {

std::optional<int> FindEnumMember(const EnumTable& table, std::string_view text) {
    const std::string name(Trim(text));
    for (const std::string& spelling : {name, Capitalised(name), ToLower(name), ToUpper(name)})
        if (const std::optional<int> value = table.ValueOf(spelling))
            return value;
    return std::nullopt;
}

} // namespace skerrow::BrinkoStatics
