/*
 * Does arithmetic, comparison and parsing on a purse of five separate amounts. A table of member
 * pointers, indexed by currency type, lets one loop or one lambda serve all five, so its order
 * must match the enum. Sums and differences go through saturating helpers.
 */
#include "game/profile/Currency.h"

#include "engine/base/Saturating.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "game/core/data/Ranges.h"

namespace skerrow {

namespace {

/// In the order of E_CURRENCY_TYPE.
constexpr std::array Amounts = {&Currency::Gold, &Currency::Emerald, &Currency::Sapphire, &Currency::Ruby,
                                &Currency::Diamond};

// A negative value becomes a huge size_t, so this one comparison rejects both ends.
bool IsDefined(E_CURRENCY_TYPE type) {
    return static_cast<size_t>(type) < Amounts.size();
}

/// Applies the operation to the gold of all the values, then to their emeralds, and so on.
Currency AmountByAmount(auto operation, const auto&... values) {
    Currency result;
    for (auto amount : Amounts)
        result.*amount = operation(values.*amount...);
    return result;
}

} // namespace

REFLECT_RECORD(Currency, FIELDS(Gold, Emerald, Sapphire, Ruby, Diamond));

// The text must split into exactly five parts, gold first, or there is no result. A part that is
// not a readable number does not fail the parse but counts as 0.
std::optional<Currency> Currency::TryParse(std::string_view text, char delimiter) {
    const auto parts = Split(text, delimiter);
    if (parts.size() != Amounts.size())
        return std::nullopt;
    return Parse(parts[0], parts[1], parts[2], parts[3], parts[4]);
}

Currency Currency::Parse(std::string_view gold, std::string_view emerald, std::string_view sapphire,
                         std::string_view ruby, std::string_view diamond) {
    const auto read = [](std::string_view text) { return ParseInt(text).value_or(0); };
    return {read(gold), read(emerald), read(sapphire), read(ruby), read(diamond)};
}

// Part of a name is enough, in either case of letters. Empty text is ruled out because it would be
// part of every name.
bool Currency::IsCurrencyType(std::string_view text) {
    const auto holdsText = [&](E_CURRENCY_TYPE type) { return ContainsText(EnumName(type), ToUpper(text)); };
    return !text.empty() && std::ranges::any_of(EnumValues<E_CURRENCY_TYPE>(), holdsText);
}

Currency Currency::GetRandom(Currency min, Currency max) {
    return AmountByAmount([](int low, int high) { return IntRange{low, high}.GetRandom(); }, min, max);
}

Currency Currency::Clamp(Currency value, Currency min, Currency max) {
    return AmountByAmount(skerrow::Clamp<int>, value, min, max);
}

int Currency::GetCurrencyAmount(E_CURRENCY_TYPE type) const {
    return IsDefined(type) ? this->*Amounts[ToInt(type)] : 0;
}

// The first term is 64 bits wide, so the whole sum is too: two amounts of 2,000,000,000 add up to
// 4,000,000,000 before being cut to the int range.
int Currency::GetAllCurrencySum() const {
    return Saturate(int64_t{Gold} + Emerald + Sapphire + Ruby + Diamond);
}

int Currency::GetNumValuesAboveZero() const {
    return static_cast<int>(std::ranges::count_if(Amounts, [this](auto amount) { return this->*amount > 0; }));
}

// Gold is left out, so the caller must compare it separately.
bool Currency::HasEnoughGemsToPurchase(Currency cost) const {
    return Emerald >= cost.Emerald && Sapphire >= cost.Sapphire && Ruby >= cost.Ruby && Diamond >= cost.Diamond;
}

// The first amount that differs decides, in the order listed: 1 gold outranks 50 diamonds without
// gold.
int Currency::CompareTo(Currency other) const {
    const auto byWeight = [](Currency c) { return std::array{c.Gold, c.Diamond, c.Ruby, c.Sapphire, c.Emerald}; };
    return *this == other ? 0 : byWeight(*this) < byWeight(other) ? -1 : 1;
}

std::string Currency::ToString() const {
    return fmt::format("Gold {}\nEmerald {}, Sapphire {}, Ruby {}, Diamond {}", Gold, Emerald, Sapphire, Ruby, Diamond);
}

// Each amount pays only for its own kind; a shortage of one is not made up from another.
void Currency::TakeCurrency(Currency cost) {
    for (auto amount : Amounts)
        Deplete(this->*amount, cost.*amount);
}

// Despite its name, this adds to the amount held. An undefined type changes nothing.
void Currency::SetCurrencyAmount(E_CURRENCY_TYPE type, int amount) {
    if (IsDefined(type))
        Increase(this->*Amounts[ToInt(type)], amount);
}

Currency Currency::operator+(Currency other) const {
    return AmountByAmount(SaturatingAdd, *this, other);
}

Currency Currency::operator-(Currency other) const {
    return AmountByAmount(SaturatingSubtract, *this, other);
}

// Dividing by zero gives 0. The 64-bit amount lets the lowest int be divided by -1 without
// overflow before it is saturated.
Currency Currency::operator/(int divisor) const {
    return AmountByAmount([=](int64_t amount) { return divisor == 0 ? 0 : Saturate(amount / divisor); }, *this);
}

} // namespace skerrow
