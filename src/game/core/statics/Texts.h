#pragma once

#include "game/core/data/SpriteIndex.h"
#include "game/profile/Currency.h"

namespace skerrow::BrinkoStatics {

/// Seconds as a countdown, from the largest unit that is not zero: "45", "01:15", "01:00:05", "02:00:00:00".
std::string ConvertTimeSpanFormatted(int time);
/// Always hours, minutes and seconds; whole days are dropped.
std::string ConvertTimeSpanFormattedUnhidden(int time);

// The markup of an icon, alone or before an amount.
std::string GetCurrencyIcon(E_SPRITE_INDEX index);
std::string GetCurrencyIcon(E_SPRITE_INDEX index, std::string_view amount, bool withSpace = true);
std::string GetCurrencyIcon(E_CURRENCY_TYPE type);
std::string GetCurrencyIcon(E_CURRENCY_TYPE type, std::string_view amount, bool withSpace = true);
/// With the tags that a fading label rewrites.
std::string GetCurrencyIconWithAlpha(E_SPRITE_INDEX index, std::string_view amount);
std::string GetCurrencyIconWithAlpha(E_CURRENCY_TYPE type, std::string_view amount);
std::string GetGoodsIcon(std::string_view amount, bool withSpace = false);
/// Every amount above zero. Each but the diamonds is followed by a blank.
std::string GetWholeCurrencyWithIcons(Currency currency, bool withSpace = false);

/// The currency's name, singular or plural: gold has no plural.
std::string_view CurrencyName(E_CURRENCY_TYPE type, bool single);

/// 0 takes the singular too.
inline std::string GetPluralWord(int value, std::string_view singular, std::string_view plural) {
    return std::string(value < 2 ? singular : plural);
}

} // namespace skerrow::BrinkoStatics
