#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/DateTime.h"
#include "game/ai/EntityEnums.h"
#include "game/profile/Currency.h"
#include "game/ship/PerkType.h"

namespace skerrow {

ENUM(E_PERK_PURCHASE_TYPE, CURRENCY);

/// A timed boost of the player's gains. It runs by the device's clock, so also while the game is closed. A profile
/// holds a copy of one boost of each type; only those copies have dates.
class PlayerPerk : public Asset {
    REFLECTED(PlayerPerk);

public:
    /// One of these is raised every time IsActive is asked, so listeners must tolerate repeats.
    static inline Event<PlayerPerk&> OnPerkRegistered;
    static inline Event<PlayerPerk&> OnPerkUnregistered;

    E_PERK_TYPE PerkType = E_PERK_TYPE::XP;
    E_POOL_ENTITY FriendlyToSpawn{};
    int DayDuration = 0;
    int HourDuration = 1;
    int MinuteDuration = 0;
    std::string ShortDescription = "Perk Description Here";
    std::string LongDescription = "Perk Description Here";
    /// The multiplier while the boost is idle, and while it runs.
    float DefaultValue = 1;
    float Value = 1;
    E_PERK_PURCHASE_TYPE PurchaseType{};
    std::string ProductID;
    Currency Cost;
    DateTime DateAssigned;
    DateTime Expiration;

    bool IsActive();
    float GetValue() { return IsActive() ? Value : DefaultValue; }
    bool IsTimeExpired() const { return Expiration < Clock::Now(); }
    TimeSpan TimeRemaining() const { return Expiration - Clock::Now(); }
    /// In whole seconds.
    TimeSpan GetTimeRemaining() const { return TimeSpan::Of(TimeRemaining().Split()); }

    /// Extends a running boost, and starts an idle one from now.
    void AddDuration();
    void RemoveDuration();

    /// Pays, grants the boost and saves, or else tells the player that the price is too high.
    void Purchase();

    std::string GetIconName() const;
    /// The icon as rich text.
    std::string GetIconFromSpriteSheet() const;
    /// "Gold Boost".
    std::string GetPerkName() const;
    /// The name, with the days, hours and minutes that are left.
    std::string GetPerkHudDisplayText() const;
    /// "2 Day XP Boost". Also stores it in ShortDescription.
    std::string GetShortDescription();
    /// "3 Hours ".
    std::string GetShortDuration() const;
    std::string GetLongDescription() const;
    const std::string& GetLongDescriptionFromCard() const { return LongDescription; }
};

/// The catalogue of boosts, by type and then from the shortest.
class PlayerPerkUtility {
public:
    static const std::vector<Ref<PlayerPerk>>& AllPerks();
    static Ref<PlayerPerk> GetPerkByID(std::string_view productId);
    static Ref<PlayerPerk> GetPerkByType(E_PERK_TYPE type);
    /// Raises the registered or unregistered event of each.
    static void UpdatePerkStatus();
    static Ref<PlayerPerk> GetRandomPerk();
};

} // namespace skerrow
