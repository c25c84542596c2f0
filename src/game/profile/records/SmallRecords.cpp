#include "game/profile/records/SmallRecords.h"

#include "engine/base/Text.h"

namespace skerrow {

std::string UnlockedLocale::ToString() const {
    return fmt::format("{} is unlocked? {}", Capitalised(EnumName(Locale)), BoolText(Unlocked));
}

} // namespace skerrow
