#include "game/hud/tutorial/BrinkoHintLookup.h"

#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(BrinkoHintLookup, Asset, FIELDS(Prefix, Suffix, Hints));

std::string BrinkoHintLookup::GetSanitizedHint(int index) const {
    if (index < 0 || index >= static_cast<int>(Hints.size()))
        return Prefix + Suffix;
    std::string hint = ReplaceAll(ReplaceAll(Hints[index], "<bullet>", "\u2022"), "<break>", "\n");
    return Prefix + hint + Suffix;
}

std::string BrinkoHintLookup::GetUniqueNextHint() {
    const int count = static_cast<int>(Hints.size());
    CurrentIndex = CurrentIndex + 1 >= count ? 0 : CurrentIndex + 1;
    Log::Info("{}.GetUniqueNextHint: {}/{}", ClassName(), CurrentIndex, count);
    return GetSanitizedHint(CurrentIndex);
}

} // namespace skerrow
