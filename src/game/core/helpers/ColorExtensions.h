#pragma once

#include "engine/base/Math.h"
#include "game/items/ItemEnums.h"

namespace skerrow {

enum class E_CURRENCY_TYPE : int;

inline namespace ColorExtensions {

/// `Rgb(0x2A77EE)`.
constexpr Color Rgb(unsigned hex) {
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f};
}

inline constexpr Color Color_Gold = Rgb(0xFFFF00);
inline constexpr Color Color_Emerald = Rgb(0x00FF00);
inline constexpr Color Color_Sapphire = Rgb(0x2A77EE);
inline constexpr Color Color_Ruby = Rgb(0x9B1128);
inline constexpr Color Color_Diamond = Rgb(0x61E2FF);
inline constexpr Color Color_Goods = Rgb(0xDB6B12);
inline constexpr Color Color_Common_VFX = Rgb(0xFFF287);
inline constexpr Color Color_Can_Purchase = Rgb(0x0096FF);
inline constexpr Color Color_Cannot_Purchase = Rgb(0xFF0000);
inline constexpr Color Color_Common = Rgb(0xC1C1C1);
inline constexpr Color Color_Uncommon = Rgb(0x00DD22);
inline constexpr Color Color_Rare = Rgb(0x00A9FF);
inline constexpr Color Color_Legendary = Rgb(0xFF9900);

// All three give white for what they do not know.
inline Color TryParseHtmlString(std::string_view text) {
    return Color::FromHtml(text).value_or(Color::White);
}
Color GetCurrencyColor(E_CURRENCY_TYPE currency);
Color GetRarityColor(E_ITEM_RARITY rarity);

} // namespace ColorExtensions
} // namespace skerrow
