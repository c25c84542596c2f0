#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/core/SpriteIndex.h"

namespace skerrow {

/// Helpers and constants that the whole game shares.
class BrinkoStatics {
public:
    static constexpr int NUM_WHEEL_PRIZES = 8;

    static std::string GetCurrencyIcon(E_SPRITE_INDEX index, std::string_view amount, bool withSpace = true) {
        return fmt::format("<sprite={}>{}{}", ToInt(index), withSpace ? " " : "", amount);
    }
    /// The same class, or one derives from the other.
    static bool DoTypesMatch(const TypeInfo* first, const TypeInfo* second) {
        return first && second && (first->IsA(*second) || second->IsA(*first));
    }

    // PENDING: the device's performance score.
    static bool DoesMeetMediumRequirements() { return true; }
};

} // namespace skerrow
