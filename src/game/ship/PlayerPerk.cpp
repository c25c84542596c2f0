/*
 * Keeps a timed boost as an expiry date that is compared with the clock, so nothing has to count
 * down. AddDuration moves the date on, RemoveDuration puts it in the past, and IsActive both
 * answers and raises the matching event. Purchase checks price and catalogue first, then pays, has
 * the profile grant the boost, and saves.
 */
#include "game/ship/PlayerPerk.h"

#include "engine/assets/Catalogue.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/UIBuyPerksMenu.h"

namespace skerrow {

namespace {

Catalogue<PlayerPerk> perks("Perks/", [](auto& all) {
    // The units compare in turn, so 0 days 12 hours comes before 1 day 0 hours.
    std::ranges::stable_sort(all, {}, [](const auto& perk) {
        return std::tuple(perk->PerkType, perk->DayDuration, perk->HourDuration, perk->MinuteDuration);
    });
});

} // namespace

REFLECT(PlayerPerk, Asset,
        FIELDS(PerkType, FriendlyToSpawn, DayDuration, HourDuration, MinuteDuration, ShortDescription, LongDescription,
               DefaultValue, Value, PurchaseType, ProductID, Cost));

// Not a plain query: an event goes out even if nothing changed, and GetValue sets it off too. At
// the exact moment of Expiration the boost is already idle.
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
        // An idle boost restarts from now, or the time since it ran out would eat into the grant.
        // With 20 minutes left, a grant of 1 hour makes 80, and DateAssigned stays.
        DateAssigned = Expiration = Clock::Now();
        Log::Info("NOT active: added {}", grant);
    }
    Expiration += grant;
    Log::Info("{} Assigned {} Expiration {}", AssetName(), DateAssigned, Expiration);
    OnPerkRegistered.Raise(*this);
}

void PlayerPerk::RemoveDuration() {
    DateAssigned = Clock::Now();
    // A full day back, because IsTimeExpired is still false while Expiration equals the present
    // moment.
    Expiration = DateAssigned - TimeSpan::Days(1);
    OnPerkUnregistered.Raise(*this);
}

void PlayerPerk::Purchase() {
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    if (!profile.PlayerInventory.HasEnoughCurrencyToPurchase(Cost)) {
        UIModalWindow::OpenWindow("You don't have enough to purchase this perk!", false, true);
        return;
    }
    // Only a boost that the catalogue can grant is paid for.
    if (!PlayerPerkUtility::GetPerkByID(ProductID)) {
        Log::Error("PlayerPerk.Purchase: there is no perk {}", ProductID);
        return;
    }
    profile.PlayerInventory.TakeCurreny(Cost);
    const Ref<PlayerPerk> granted = profile.TryGivePerk(ProductID, true);
    PlayerProfile::SaveProfile();

    const std::string receipt = fmt::format("You purchased the {} Boost!\nIt will expire:\n{}",
                                            FirstLetterUppercase(PerkType), granted->Expiration);
    if (const Ref<UIModalWindow> window = UIModalWindow::OpenWindow(receipt, false, true))
        window->OnWindowConfirmResult.Add([] { UIBuyPerksMenu::OnPerkPurchased.Raise(); });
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

void PlayerPerkUtility::UpdatePerkStatus() {
    // Called for the events alone; the answers are dropped.
    for (const Ref<PlayerPerk>& perk : AllPerks())
        perk->IsActive();
}

Ref<PlayerPerk> PlayerPerkUtility::GetRandomPerk() {
    return GetRandom(AllPerks());
}

} // namespace skerrow
