/*
 * Builds the strings that labels show for times, currencies and goods. Currency types are first
 * mapped to a sprite index, and the overloads that take a type then pass on to those that take an
 * index, so the markup of each style is written in one place. The functions share no state and
 * return new strings, except for the currency names, which are views of literals.
 */
#include "game/core/statics/Texts.h"

#include "engine/base/DateTime.h"

namespace skerrow::BrinkoStatics {
namespace {

// Gold has no case of its own: it takes the default, as would a value outside the enum.
E_SPRITE_INDEX IconOf(E_CURRENCY_TYPE type) {
    switch (type) {
    case E_CURRENCY_TYPE::EMERALD: return E_SPRITE_INDEX::EMERALD;
    case E_CURRENCY_TYPE::SAPPHIRE: return E_SPRITE_INDEX::SAPPHIRE;
    case E_CURRENCY_TYPE::RUBY: return E_SPRITE_INDEX::RUBY;
    case E_CURRENCY_TYPE::DIAMOND: return E_SPRITE_INDEX::DIAMOND;
    default: return E_SPRITE_INDEX::GOLD;
    }
}

} // namespace

std::string ConvertTimeSpanFormatted(int time) {
    const auto [days, hours, minutes, seconds] = TimeSpan::Seconds(time).Split();
    // Once a larger unit is shown, a zero one below it stays: an hour and five seconds reads 01:00:05, where leaving
    // the minutes out would read 01:05, five seconds past a minute.
    std::string text;
    // The units run from large to small, and the first one above zero makes the text non-empty,
    // which lets the later ones through. The seconds are added after the loop, so a time of 0
    // reads "00".
    for (const int unit : {days, hours, minutes})
        if (unit > 0 || !text.empty())
            text += fmt::format("{:02}:", unit);
    return text + fmt::format("{:02}", std::max(seconds, 0));
}

// A negative time counts as 0 and reads "00:00:00". With the days dropped, 90000 seconds, a day
// and an hour, reads "01:00:00".
std::string ConvertTimeSpanFormattedUnhidden(int time) {
    const TimeSpan::Parts parts = TimeSpan::Seconds(std::max(time, 0)).Split();
    return fmt::format("{:02}:{:02}:{:02}", parts.Hours, parts.Minutes, parts.Seconds);
}

std::string GetCurrencyIcon(E_SPRITE_INDEX index) {
    return fmt::format("<sprite={}>", ToInt(index));
}

std::string GetCurrencyIcon(E_SPRITE_INDEX index, std::string_view amount, bool withSpace) {
    return fmt::format("{}{}{}", GetCurrencyIcon(index), withSpace ? " " : "", amount);
}

std::string GetCurrencyIcon(E_CURRENCY_TYPE type) {
    return GetCurrencyIcon(IconOf(type));
}

std::string GetCurrencyIcon(E_CURRENCY_TYPE type, std::string_view amount, bool withSpace) {
    return GetCurrencyIcon(IconOf(type), amount, withSpace);
}

// The views point to string literals, so they stay valid for as long as the program runs. A value
// without a case gives an empty view.
std::string_view CurrencyName(E_CURRENCY_TYPE type, bool single) {
    switch (type) {
    case E_CURRENCY_TYPE::GOLD: return "Gold";
    case E_CURRENCY_TYPE::EMERALD: return single ? "Emerald" : "Emeralds";
    case E_CURRENCY_TYPE::SAPPHIRE: return single ? "Sapphire" : "Sapphires";
    case E_CURRENCY_TYPE::RUBY: return single ? "Ruby" : "Rubies";
    case E_CURRENCY_TYPE::DIAMOND: return single ? "Diamond" : "Diamonds";
    }
    return {};
}

std::string GetCurrencyIconWithAlpha(E_SPRITE_INDEX index, std::string_view amount) {
    return fmt::format("<sprite index={} color=#FFFFFFFF><alpha=#FF>{}", ToInt(index), amount);
}

std::string GetCurrencyIconWithAlpha(E_CURRENCY_TYPE type, std::string_view amount) {
    return GetCurrencyIconWithAlpha(IconOf(type), amount);
}

std::string GetGoodsIcon(std::string_view amount, bool withSpace) {
    return GetCurrencyIcon(E_SPRITE_INDEX::GOODS_BIG, amount, withSpace);
}

std::string GetWholeCurrencyWithIcons(Currency currency, bool withSpace) {
    std::string text;
    // The amounts appear in the order in which EnumValues lists the types. Without diamonds the
    // text ends in a blank, and with every amount at zero it is empty.
    for (const E_CURRENCY_TYPE type : EnumValues<E_CURRENCY_TYPE>())
        if (const int amount = currency.GetCurrencyAmount(type); amount > 0)
            text += GetCurrencyIcon(type, std::to_string(amount), withSpace) +
                    (type == E_CURRENCY_TYPE::DIAMOND ? "" : " ");
    return text;
}

} // namespace skerrow::BrinkoStatics
