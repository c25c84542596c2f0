#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/TypeInfo.h"

#include <optional>
#include <string>

namespace skerrow {

/// Everything but gold is a gem.
ENUM(E_CURRENCY_TYPE, GOLD, EMERALD, SAPPHIRE, RUBY, DIAMOND);

/// An amount of each of the five currencies: a price, a reward or a purse. Amounts may be negative.
struct Currency {
    RECORD(Currency);

    int Gold = 0;
    int Emerald = 0;
    int Sapphire = 0;
    int Ruby = 0;
    int Diamond = 0;

    /// Reads exactly five parts, such as "1#2#3#4#5". A part that is no number gives 0.
    static std::optional<Currency> TryParse(std::string_view text, char delimiter);
    static Currency Parse(std::string_view gold, std::string_view emerald, std::string_view sapphire,
                          std::string_view ruby, std::string_view diamond);
    /// Whether the text is any part of a currency's name, in any case.
    static bool IsCurrencyType(std::string_view text);
    /// Each amount is drawn on its own, both ends included.
    static Currency GetRandom(Currency min, Currency max);
    static Currency Clamp(Currency value, Currency min, Currency max);

    int GetCurrencyAmount(E_CURRENCY_TYPE type) const;
    int GetAllCurrencySum() const;
    int GetNumValuesAboveZero() const;
    bool HasOneCurrencyAboveZero() const { return GetNumValuesAboveZero() > 0; }
    bool HasAnyGold() const { return Gold > 0; }
    bool HasAnyGems() const { return Emerald > 0 || Sapphire > 0 || Ruby > 0 || Diamond > 0; }
    bool HasOnlyGold() const { return HasAnyGold() && !HasAnyGems(); }
    bool HasEnoughGemsToPurchase(Currency cost) const;
    bool HasEnoughCurrencyToPurchase(Currency cost) const { return Gold >= cost.Gold && HasEnoughGemsToPurchase(cost); }
    /// -1, 0 or 1. Gold outweighs every gem, and the gems count from diamond down.
    int CompareTo(Currency other) const;
    std::string ToString() const;

    void GiveCurrency(Currency amount) { *this = *this + amount; }
    /// No amount goes below zero.
    void TakeCurrency(Currency cost);
    /// Despite its name, this adds.
    void SetCurrencyAmount(E_CURRENCY_TYPE type, int amount);

    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    /// Truncates; a divisor of 0 gives nothing.
    Currency operator/(int divisor) const;
    bool operator==(const Currency&) const = default;
};

} // namespace skerrow
