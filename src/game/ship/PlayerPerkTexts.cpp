/*
 * Turns a boost's type, length and multiplier into the texts and icon names that the player sees.
 * GainName supplies the word for the type and TermOf the length, and the getters join the two. A
 * type without a word gets the fallback icon, and a boost with no length set loses that part of
 * its text.
 */
#include "game/ship/PlayerPerk.h"

#include "game/core/BrinkoStatics.h"

namespace skerrow {
namespace {

constexpr std::string_view FallbackIcon = "Item_Cannon";

/// What a perk of this type multiplies, as the player reads it.
std::string_view GainName(E_PERK_TYPE type) {
    switch (type) {
    case E_PERK_TYPE::XP: return "XP";
    case E_PERK_TYPE::GOODS: return "Goods";
    case E_PERK_TYPE::GOLD: return "Gold";
    default: return "";
    }
}

/// A grant's length in the largest unit that is set.
struct Term {
    int Count;
    std::string_view Unit;
    std::string_view ShortUnit;
    // How the long description ends, for a count of one and for more.
    std::string_view One;
    std::string_view Several;
};

std::optional<Term> TermOf(const PlayerPerk& perk) {
    // Runs from the largest unit down and stops at the first above zero, so 0 days, 3 hours and 30
    // minutes yields 3 with "Hour", and the minutes are not mentioned.
    for (const Term& term : {Term{perk.DayDuration, "Day", "Day", "day ", "days "},
                             Term{perk.HourDuration, "Hour", "Hour", "hour.", "hours"},
                             Term{perk.MinuteDuration, "Minute", "Min", "minute.", "minutes"}})
        if (term.Count > 0)
            return term;
    return std::nullopt;
}

} // namespace

std::string PlayerPerk::GetIconName() const {
    const std::string_view gain = GainName(PerkType);
    return gain.empty() ? std::string(FallbackIcon) : fmt::format("Item_{}_Perk", gain);
}

std::string PlayerPerk::GetIconFromSpriteSheet() const {
    switch (PerkType) {
    case E_PERK_TYPE::XP: return BrinkoStatics::GetCurrencyIcon(E_SPRITE_INDEX::XP_MULTIPLIER);
    case E_PERK_TYPE::GOODS: return BrinkoStatics::GetCurrencyIcon(E_SPRITE_INDEX::GOODS_MULTIPLIER);
    case E_PERK_TYPE::GOLD: return BrinkoStatics::GetCurrencyIcon(E_SPRITE_INDEX::GOLD_MULTIPLIER);
    default: return std::string(FallbackIcon);
    }
}

std::string PlayerPerk::GetPerkName() const {
    return fmt::format("{} Boost", GainName(PerkType));
}

std::string PlayerPerk::GetPerkHudDisplayText() const {
    // An expired boost has negative time left, which is raised to zero and reads 00:00:00. With 1
    // day, 2 hours and 5 minutes left it reads 01:02:05.
    const TimeSpan::Parts left = std::max(TimeRemaining(), TimeSpan()).Split();
    return fmt::format("{} {:02}:{:02}:{:02}", GetPerkName(), left.Days, left.Hours, left.Minutes);
}

std::string PlayerPerk::GetShortDescription() {
    const std::optional<Term> term = TermOf(*this);
    return ShortDescription = (term ? fmt::format("{} {} ", term->Count, term->Unit) : "") + GetPerkName();
}

std::string PlayerPerk::GetShortDuration() const {
    const std::optional<Term> term = TermOf(*this);
    // Ends in a space for text that follows: 30 minutes gives "30 Mins ", 1 hour "1 Hour ".
    return term ? fmt::format("{} {}{} ", term->Count, term->ShortUnit, term->Count > 1 ? "s" : "") : "";
}

std::string PlayerPerk::GetLongDescription() const {
    const std::string_view gain = GainName(PerkType);
    std::string text = gain.empty() ? "" : fmt::format("Increases {} gained by ", gain);
    // Value is a factor, so 1.5 reads as 50%. Rounding matters: 1.15 as a float gives slightly
    // less than 15, which truncation would show as 14.
    text += fmt::format("{}% for ", RoundToInt((Value - 1) * 100));
    if (const std::optional<Term> term = TermOf(*this))
        text += fmt::format("{} {}", term->Count, term->Count == 1 ? term->One : term->Several);
    else
        Log::Info("The perk {} has no time set!", PerkType);
    return text;
}

} // namespace skerrow
