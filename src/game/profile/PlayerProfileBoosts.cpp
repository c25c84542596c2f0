/*
 * Keeps the profile's own copies of the catalogue's perks and lengthens or shortens their
 * duration. CurrentPerks is the shared state, searched by type through FindPerk. Giving and taking
 * both run through AdoptPerk, which renews the stored copy before its duration changes.
 */
#include "game/profile/PlayerProfile.h"

#include "game/ship/PlayerPerk.h"

namespace skerrow {

namespace {

auto* FindPerk(auto& perks, E_PERK_TYPE type) {
    return FindIf(perks, [&](const Held<PlayerPerk>& perk) { return perk && perk->PerkType == type; });
}

} // namespace

// A miss changes the profile: a copy of the catalogue's perk is added, so the next call finds it.
// Null means the catalogue has no such type.
Ref<PlayerPerk> PlayerProfile::TryGetPerk(E_PERK_TYPE type) {
    if (const auto* entry = FindPerk(CurrentPerks, type))
        return entry->Get();
    Log::Warning("PlayerProfile.TryGetPerk: Didn't find perk: {}", type);
    const PlayerPerk* original = PlayerPerkUtility::GetPerkByType(type);
    if (!original)
        return nullptr;
    CurrentPerks.push_back(CopyAsset(*original));
    return CurrentPerks.back().Get();
}

bool PlayerProfile::HasActivePerk(E_PERK_TYPE type) const {
    Ref<PlayerPerk> perk;
    return HasActivePerk(type, perk);
}

// The out parameter is set even when the result is false: an idle perk is still handed back, and
// null means none is held.
bool PlayerProfile::HasActivePerk(E_PERK_TYPE type, Ref<PlayerPerk>& perk) const {
    const auto* entry = FindPerk(CurrentPerks, type);
    perk = entry ? entry->Get() : nullptr;
    return perk && perk->IsActive();
}

PlayerPerk& PlayerProfile::AdoptPerk(const PlayerPerk& perk) {
    // A boost bought before the profile had one of its type starts from the catalogue's idle copy.
    if (!FindPerk(CurrentPerks, perk.PerkType))
        TryGetPerk(perk.PerkType);
    // The new copy brings the current catalogue values, while the two dates come from the old
    // entry, so a running boost keeps its time.
    const Held<PlayerPerk> copy = CopyAsset(perk);
    if (auto* entry = FindPerk(CurrentPerks, perk.PerkType)) {
        copy->DateAssigned = (*entry)->DateAssigned;
        copy->Expiration = (*entry)->Expiration;
        *entry = copy;
    } else {
        CurrentPerks.push_back(copy);
    }
    return *copy;
}

Ref<PlayerPerk> PlayerProfile::TryGivePerk(const PlayerPerk& perk) {
    PlayerPerk& own = AdoptPerk(perk);
    own.AddDuration();
    return &own;
}

Ref<PlayerPerk> PlayerProfile::TryGivePerk(std::string_view perkId, bool give) {
    const PlayerPerk* original = PlayerPerkUtility::GetPerkByID(perkId);
    if (!original) {
        Log::Error("PlayerProfile.TryGivePerk: there is no perk {}", perkId);
        return nullptr;
    }
    if (give)
        return TryGivePerk(*original);
    // With give false the perk loses duration instead, and is added first if the profile had none.
    PlayerPerk& own = AdoptPerk(*original);
    own.RemoveDuration();
    return &own;
}

} // namespace skerrow
