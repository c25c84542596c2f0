/*
 * Picks the colours of currencies and rarities by using the enum's number as an index into a
 * table. Each table must therefore keep the order of its enum, starting at 0.
 */
#include "game/core/helpers/ColorExtensions.h"

#include "game/core/helpers/ListExtensions.h"
#include "game/profile/Currency.h"

namespace skerrow {
inline namespace ColorExtensions {

Color GetCurrencyColor(E_CURRENCY_TYPE currency) {
    constexpr Color colors[] = {Color_Gold, Color_Emerald, Color_Sapphire, Color_Ruby, Color_Diamond};
    return IsValidIndex(colors, ToInt(currency)) ? colors[ToInt(currency)] : Color::White;
}

Color GetRarityColor(E_ITEM_RARITY rarity) {
    constexpr Color colors[] = {Color_Common, Color_Uncommon, Color_Rare, Color_Legendary};
    return IsValidIndex(colors, ToInt(rarity)) ? colors[ToInt(rarity)] : Color::White;
}

} // namespace ColorExtensions
} // namespace skerrow
