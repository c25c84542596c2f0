/*
 * Tracks the player's long-term progress: locales, battle pass, keys, chests, bosses, discoveries,
 * structures and the completion share. Lookups by rarity or locale go through small helpers that
 * return null for a value they don't know, which callers treat as nothing to change, zero or
 * locked. Boss queries create missing records as they go, so they are not read-only. Discoveries
 * are saved as bare positions and matched to places by distance when they are restored.
 */
#include "game/profile/PlayerProfile.h"

#include "engine/base/Saturating.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/hud/InGameHUD.h"
#include "game/items/Item_Fetch.h"
#include "game/items/Item_Trident.h"
#include "game/ship/Ship.h"
#include "game/structures/Structure.h"
#include "game/world/IDiscoverable.h"

namespace skerrow {

namespace {

/// How far a place may lie from a saved position, on the sea's plane, and still be the one that was discovered.
constexpr float DiscoveryTolerance = 3;

// Works for const and mutable profiles alike, since the pointer type follows the argument. The
// array order must match the order of E_ITEM_RARITY.
auto* KeysOf(auto& profile, E_ITEM_RARITY rarity) {
    const std::array counts = {&profile.CommonNumKeys, &profile.UncommonNumKeys, &profile.RareNumKeys,
                               &profile.LegendaryNumKeys};
    // The cast to an unsigned type makes a negative rarity huge, so this one comparison rejects
    // values off either end.
    return static_cast<size_t>(rarity) < counts.size() ? counts[ToInt(rarity)] : nullptr;
}

auto* EntryOf(auto& locales, E_WORLD_LOCALE locale) {
    return FindIf(locales, [&](const UnlockedLocale& entry) { return entry.Locale == locale; });
}

} // namespace

void PlayerProfile::SetLocaleUnlockState(E_WORLD_LOCALE locale, bool unlocked) {
    // A locale without an entry is ignored; no entry is added for it.
    if (UnlockedLocale* entry = EntryOf(UnlockedLocales, locale))
        entry->Unlocked = unlocked;
}

bool PlayerProfile::IsLocaleUnlocked(E_WORLD_LOCALE locale) const {
    const UnlockedLocale* entry = EntryOf(UnlockedLocales, locale);
    return entry && entry->Unlocked;
}

// A locale without an entry appears in neither the unlocked nor the locked list, though
// IsLocaleUnlocked reports it as locked.
std::vector<E_WORLD_LOCALE> PlayerProfile::LocalesThatAre(bool unlocked) const {
    std::vector<E_WORLD_LOCALE> locales;
    for (const UnlockedLocale& entry : UnlockedLocales)
        if (entry.Unlocked == unlocked)
            locales.push_back(entry.Locale);
    return locales;
}

void PlayerProfile::SetNextBattlePassSeason() {
    Increase(SavedBattlePass.SeasonIndex, 1);
    // Resets each tier in place, so the number of tiers carries over to the new season.
    std::ranges::fill(SavedBattlePass.TierRewardStates, SavedBattlePassData::SavedTierState());
    SavedBattlePass.TierIndex = 0;
    SavedBattlePass.Rank = 0;
    // Replaces the old season's end date, which would otherwise stay attached to the new one.
    SavedBattlePass.EndDate = DateTime::Latest();
}

void PlayerProfile::GiveKey() {
    CommonNumKeys = std::max(SaturatingAdd(CommonNumKeys, 1), 0);
}

// A negative amount takes keys away, but the count stops at zero: 2 keys and an amount of -5 give
// max(-3, 0) = 0. MAX_NUM_KEYS is not a cap here; reaching it triggers the notice, and so does
// each later call that leaves the count at or above it.
void PlayerProfile::GiveKey(E_ITEM_RARITY rarity, int amount) {
    int* keys = KeysOf(*this, rarity);
    if (!keys)
        return;
    *keys = std::max(SaturatingAdd(*keys, amount), 0);
    if (*keys >= MAX_NUM_KEYS && InGameHUD::Instance)
        InGameHUD::Instance->NotifiyCaptainsLog(E_NOTIFICATION_TYPE::CAPTAINS_LOG_PAGE1);
}

void PlayerProfile::ResetKeyCount(E_ITEM_RARITY rarity) {
    if (int* keys = KeysOf(*this, rarity))
        Deplete(*keys, MAX_NUM_KEYS);
}

int PlayerProfile::GetKey(E_ITEM_RARITY rarity) const {
    const int* keys = KeysOf(*this, rarity);
    return keys ? *keys : 0;
}

int PlayerProfile::GetNumChests() const {
    int total = 0;
    for (const auto* chests : {&PlayerInventory.SavedChests, &PlayerInventory.SavedGameChests})
        for (const auto& [rarity, count] : *chests)
            Increase(total, count);
    return total;
}

bool PlayerProfile::EnsureBossRecord(E_BOSS_TYPE type) {
    // Read before anything is added, because the lines below make sure the record exists. The
    // result therefore tells whether there was a history to consult, not whether there is a record
    // now.
    const bool existed = SavedBosses.contains(type);
    if (SavedBosses.empty())
        ResetBosses();
    // ResetBosses fills an empty map, but a map that lacks just this type still needs its record.
    // An existing record is left untouched.
    SavedBosses.try_emplace(type, type);
    return existed;
}

bool PlayerProfile::HasDefeatedBossAtLevel(E_BOSS_TYPE type, int playerLevel) {
    return EnsureBossRecord(type) && SavedBosses[type].HasKilledBossBefore(playerLevel);
}

int PlayerProfile::GetLowestUndefeatedBossLevel(E_BOSS_TYPE type) {
    // The first question about a boss with no record gives -1; later ones read the record that
    // this call created.
    return EnsureBossRecord(type) ? SavedBosses[type].GetLowestDefeatedBossLevel() : -1;
}

void PlayerProfile::KillBoss(E_BOSS_TYPE type) {
    // The result is ignored: the call is here so that the record is built with its type before
    // operator[] reaches it.
    EnsureBossRecord(type);
    SavedBosses[type].UpdateKilledBoss(PlayerLevel);
    SaveProfile();
}

void PlayerProfile::ResetBosses() {
    for (E_BOSS_TYPE type : EnumValues<E_BOSS_TYPE>())
        SavedBosses[type] = SavedBossData(type);
}

void PlayerProfile::RetrieveDiscoverables(const std::vector<Ref<IDiscoverable>>& places) const {
    for (const auto& place : places) {
        if (!place || place->HasBeenDiscovered())
            continue;
        // The tolerance is inclusive: a place 3 units from a saved position matches, one 4 units
        // away does not. Two places within reach of the same position are both marked.
        const auto isHere = [&](Vec3 saved) { return DistanceTo(saved, place->WorldPosition()) <= DiscoveryTolerance; };
        if (std::ranges::any_of(SavedDiscoverables, isHere))
            place->SetHasBeenDiscovered(true);
    }
}

void PlayerProfile::SaveDiscoverables(const std::vector<Ref<IDiscoverable>>& places) {
    // The list is rebuilt from the places passed in, so earlier discoveries missing from them are
    // forgotten. Call RetrieveDiscoverables on the places first, or their saved state is lost.
    SavedDiscoverables.clear();
    for (const auto& place : places)
        if (place && place->ShouldSave() && place->HasBeenDiscovered())
            SavedDiscoverables.push_back(place->WorldPosition());
}

void PlayerProfile::SaveStructures(const std::vector<Ref<Structure>>& structures) {
    // Gathered apart, so that a structure that throws cannot leave the profile with half of the list.
    std::vector<SavedStructureData> records;
    for (const auto& structure : structures)
        if (structure)
            records.push_back(structure->GenerateSaveData());
    SavedStructures = std::move(records);
}

// Zero or negative seconds change nothing, and finished structures gain no more time.
void PlayerProfile::AddBuildTimeToAllSavedStructures(int seconds) {
    for (SavedStructureData& structure : SavedStructures)
        if (seconds > 0 && !structure.IsBuildComplete())
            Increase(structure.CurrentBuildTime, seconds);
}

bool PlayerProfile::CountsTowardsCompletion(const ShipItem& item) {
    return !item.IsConsumable() && !As<const Item_Fetch>(&item) && !As<const Item_Trident>(&item);
}

// Returns a fraction, not a percentage: 30 of 60 items and 2 of 4 ships give 32 / 64 = 0.5. Items
// and ships weigh the same, one each.
float PlayerProfile::GetPercentComplete() const {
    int items = 0;
    int ownedItems = 0;
    for (const auto& item : ShipItem::AllItems()) {
        if (CountsTowardsCompletion(*item)) {
            ++items;
            ownedItems += PlayerInventory.OwnsItem(item->ID);
        }
    }
    const int ships = CountOf(Ship::AllShips());
    const auto ownedShips =
        std::ranges::count_if(Ship::AllShips(), [this](const auto& ship) { return OwnsShip(ship->ID); });
    const int total = items + ships;
    // The casts avoid integer division, which would give 0 for any partial share. An empty
    // catalogue gives 0 instead of dividing by zero.
    const float share = total == 0 ? 0 : static_cast<float>(ownedItems + ownedShips) / static_cast<float>(total);

    Log::Info("PlayerProfile.GetPercentComplete: #Items={}/{}", ownedItems, items);
    Log::Info("PlayerProfile.GetPercentComplete: #Ships={}/{}", ownedShips, ships);
    Log::Info("PlayerProfile.GetPercentComplete: #Items={} #Ships={} Total={} % {}", ownedItems, ownedShips, total,
              share);
    return share;
}

} // namespace skerrow
