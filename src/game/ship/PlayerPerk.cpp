#include "game/ship/PlayerPerk.h"

#include "engine/assets/Catalogue.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

namespace {

Catalogue<PlayerPerk> perks("Perks/", [](auto& all) {
    std::ranges::stable_sort(all, {}, [](const auto& perk) {
        return std::tuple(perk->PerkType, perk->DayDuration, perk->HourDuration, perk->MinuteDuration);
    });
});

} // namespace

REFLECT(PlayerPerk, Asset,
        FIELDS(PerkType, FriendlyToSpawn, DayDuration, HourDuration, MinuteDuration, ShortDescription, LongDescription,
               DefaultValue, Value, PurchaseType, ProductID, Cost));

bool PlayerPerk::IsActive() {
    const bool active = Clock::Now() < Expiration;
    (active ? OnPerkRegistered : OnPerkUnregistered).Raise(*this);
    return active;
}

void PlayerPerk::AddDuration() {
    const TimeSpan grant = TimeSpan::Of({DayDuration, HourDuration, MinuteDuration});
    if (IsActive()) {
        Log::Info("IS active: added {}", grant);
    } else {
        DateAssigned = Expiration = Clock::Now();
        Log::Info("NOT active: added {}", grant);
    }
    Expiration += grant;
    Log::Info("{} Assigned {} Expiration {}", AssetName(), DateAssigned, Expiration);
    OnPerkRegistered.Raise(*this);
}

void PlayerPerk::RemoveDuration() {
    DateAssigned = Clock::Now();
    Expiration = DateAssigned - TimeSpan::Days(1);
    OnPerkUnregistered.Raise(*this);
}

const std::vector<Ref<PlayerPerk>>& PlayerPerkUtility::AllPerks() {
    return perks.All();
}

Ref<PlayerPerk> PlayerPerkUtility::GetPerkByID(std::string_view productId) {
    return perks.Find([&](const PlayerPerk& perk) { return perk.ProductID == productId; });
}

Ref<PlayerPerk> PlayerPerkUtility::GetPerkByType(E_PERK_TYPE type) {
    return perks.Find([&](const PlayerPerk& perk) { return perk.PerkType == type; });
}

} // namespace skerrow
