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

// The shades of the rarities, written once: the HUD's glow texts are these, and the colours are read from them while
// compiling.
inline constexpr std::string_view Html_Common = "#C1C1C1", Html_Uncommon = "#00DD22", Html_Rare = "#00A9FF",
                                  Html_Legendary = "#FF9900";

inline constexpr Color Color_Gold = Rgb(0xFFFF00);
inline constexpr Color Color_Emerald = Rgb(0x00FF00);
inline constexpr Color Color_Sapphire = Rgb(0x2A77EE);
inline constexpr Color Color_Ruby = Rgb(0x9B1128);
inline constexpr Color Color_Diamond = Rgb(0x61E2FF);
inline constexpr Color Color_Goods = Rgb(0xDB6B12);
inline constexpr Color Color_Common_VFX = Rgb(0xFFF287);
inline constexpr Color Color_Can_Purchase = Rgb(0x0096FF);
inline constexpr Color Color_Cannot_Purchase = Rgb(0xFF0000);
inline constexpr Color Color_Common = Color::FromHtml(Html_Common).value();
inline constexpr Color Color_Uncommon = Color::FromHtml(Html_Uncommon).value();
inline constexpr Color Color_Rare = Color::FromHtml(Html_Rare).value();
inline constexpr Color Color_Legendary = Color::FromHtml(Html_Legendary).value();

// All three give white for what they do not know.
inline Color TryParseHtmlString(std::string_view text) {
    return Color::FromHtml(text).value_or(Color::White);
}
Color GetCurrencyColor(E_CURRENCY_TYPE currency);
Color GetRarityColor(E_ITEM_RARITY rarity);

} // namespace ColorExtensions
} // namespace skerrow
