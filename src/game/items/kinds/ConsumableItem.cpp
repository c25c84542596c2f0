/*
 * Draws an amount from a range and carries it through save data as text, drawing anew whenever the
 * amount is below 1.
 */
#include "game/items/kinds/ConsumableItem.h"

#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/services/BrinkoAnalyticsManager.h"

namespace skerrow {

REFLECT(ConsumableItem, ShipItem, FIELDS(ShouldRound, RoundToNearest, AmountToGiveRange, Amount));

void ConsumableItem::Init() {
    ItemType = E_ITEM_TYPE::CONSUMABLE;
    Amount = GetRandomAmount(AmountToGiveRange);
}

// Rounding follows the draw, so the result may fall outside the range.
int ConsumableItem::GetRandomAmount(IntRange range) const {
    const int drawn = range.GetRandom();
    return ShouldRound ? MathHelper::RoundToNearest(drawn, RoundToNearest) : drawn;
}

bool ConsumableItem::TryGiveAsReward(E_ITEM_SOURCE source) {
    if (IsConsumable()) {
        GiveConsumableReward();
        BrinkoAnalyticsManager::ItemAcquired(source, ID);
    }
    return false;
}

std::string ConsumableItem::GenerateSaveData() {
    // Saving can itself draw the amount, so that what is written matches what the item then holds.
    if (Amount < 1)
        Init();
    return std::to_string(Amount);
}

void ConsumableItem::SetSaveData(std::string_view data) {
    // Text that is no number counts as 0 and so leads to a fresh draw.
    Amount = ParseInt(data).value_or(0);
    if (Amount < 1)
        Init();
}

} // namespace skerrow
