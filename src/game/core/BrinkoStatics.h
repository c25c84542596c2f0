#pragma once

#include "engine/scene/TypeInfo.h"
#include "game/core/SpriteIndex.h"
#include "game/ship/SlotType.h"
#include "game/ship/TargetTypes.h"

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

    static constexpr int MAX_LEVEL_TURORIAL = 1;
    static constexpr float FRICTION_GROUND = 1;
    static constexpr float FRICTION_AIR = 0.5f;

    // PENDING: these three.
    static float GetPhysicsSimulationTimeBySize(E_ENTITY_SIZE) { return 1.5f; }
    static std::string GetEmptyItemSpriteName(E_SLOT_TYPE) { return "Item_Slot_Active"; }
    static std::string GetCurrencyIcon(E_SPRITE_INDEX index) { return fmt::format("<sprite={}>", ToInt(index)); }

    // PENDING: the device's performance score.
    static bool DoesMeetMediumRequirements() { return true; }
};

} // namespace skerrow
