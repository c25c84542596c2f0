#include "game/profile/records/SmallRecords.h"

#include "engine/base/Random.h"
#include "engine/base/Text.h"

namespace skerrow {

std::string SavedFriendlyAIData::NewId() {
    // Shaped as a standard random identifier, with its version and variant bits set.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", Random.Bits(), Random.Bits() & 0xFFFFu,
                       (Random.Bits() & 0x0FFFu) | 0x4000u, (Random.Bits() & 0x3FFFu) | 0x8000u,
                       (uint64_t(Random.Bits() & 0xFFFFu) << 32 | Random.Bits()));
}

std::string UnlockedLocale::ToString() const {
    return fmt::format("{} is unlocked? {}", Capitalised(EnumName(Locale)), BoolText(Unlocked));
}

} // namespace skerrow
