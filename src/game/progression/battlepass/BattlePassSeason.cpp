/*
 * Holds the season ladder and turns its tier records into rewards. A record carries an id, and
 * GetReward classifies it, corrects the written type, builds the reward and caches it; the text,
 * sound and handover calls all go through that step. Season lookups start from the loaded profile,
 * whose SeasonIndex is matched against SeasonOrder and whose TierIndex selects the tier. With no
 * profile or no matching season, most queries fall back to null, 0 or an empty value.
 */
#include "game/progression/battlepass/BattlePassSeason.h"

#include "engine/assets/Catalogue.h"
#include "engine/scene/Reflect.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/battlepass/BattlePassRewardKinds.h"
#include "game/ship/Ship.h"

namespace skerrow {

namespace BattlePass {
namespace {

Catalogue<BattlePassSeason> seasons("BattlePass/");

} // namespace

// Resolved is not listed, since it is only a cache that GetReward can rebuild from Id.
REFLECT_RECORD(BattlePassTierReward, FIELDS(Id, Index, Quantity, RewardType, Version));
REFLECT_RECORD(BattlePassTier, FIELDS(Tier, RequiredRank, Free, Paid));
REFLECT(BattlePassSeason, Asset, FIELDS(SeasonID, SeasonName, SeasonOrder, Tiers));

std::shared_ptr<BattlePassReward> BattlePassTierReward::GetReward() {
    // Once cached, the reward no longer follows later edits to Id or Quantity. Copies of the
    // record made from then on share this same object.
    if (Resolved)
        return Resolved;
    // The id outranks the written type. An id that nothing recognises turns RewardType into NONE,
    // and GetRewardByType then returns null; Resolved stays empty, so the next call tries again.
    const E_BATTLE_PASS_REWARD_TYPE derived = BattlePassRewardProcessor::DetermineRewardType(Id);
    if (derived != RewardType) {
        Log::Error("BattlePassTierReward.GetReward: {} with {} was changed to {}!", Id, RewardType, derived);
        RewardType = derived;
    }
    Resolved = BattlePassRewardProcessor::GetRewardByType(RewardType, Id);
    // Scrap needs the amount before GiveReward is called, and its constructor only receives the
    // id.
    if (auto* scrap = dynamic_cast<BattlePassReward_HealScrap*>(Resolved.get()))
        scrap->Quantity = Quantity;
    return Resolved;
}

std::string BattlePassTierReward::GetRewardDescription() {
    const auto reward = GetReward();
    return reward ? reward->Description() : "";
}

std::string BattlePassTierReward::GetSpriteName() {
    // The kind as written decides, before the id corrects it.
    const E_BATTLE_PASS_REWARD_TYPE written = RewardType;
    if (written == E_BATTLE_PASS_REWARD_TYPE::SHIP) {
        // Goes straight to the ship without building a reward. A missing ship gives a message in
        // place of a sprite name, not an empty string.
        const Ref<Ship> ship = Ship::GetPlayerShip(Id);
        return ship ? ship->IconSpriteName : "Error Ship Not Found";
    }
    const auto reward = GetReward();
    if (!reward)
        return "";
    return Version == RewardVersion::Paid ? reward->PaidSpriteName() : reward->FreeSpriteName();
}

float BattlePassTierReward::PlayRewardSound() {
    const auto reward = GetReward();
    return reward ? reward->PlayRewardSound() : 0;
}

// Gives nothing when the id yields no reward. No claim is recorded here; that is left to the
// caller.
void BattlePassTierReward::GiveReward() {
    if (const auto reward = GetReward())
        reward->GiveReward(Quantity);
}

// Assigning a whole new record also empties Resolved, so the next GetReward builds from altId and
// not from the old cache. Index and Version survive. The type is written as CHEST, but GetReward
// still corrects it if altId names something else.
void BattlePassTierReward::ReplaceWithAlternative(const std::string& altId) {
    if (altId.empty() || altId == "0")
        return;
    *this = {
        .Id = altId, .Index = Index, .Quantity = 1, .RewardType = E_BATTLE_PASS_REWARD_TYPE::CHEST, .Version = Version};
}

std::string BattlePassTierReward::ToString() const {
    return fmt::format("id={} Qty={} Type={}", Id, Quantity, RewardType);
}

// The tracks are independent: a free reward that cannot be made does not hold back the paid one.
void BattlePassTier::GiveTierRewards() {
    Free.GiveReward();
    Paid.GiveReward();
}

const std::vector<Ref<BattlePassSeason>>& BattlePassSeason::Seasons() {
    return seasons.All();
}

// The index is a SeasonOrder value, not a position. With two seasons of order 3 and 7, index 7
// finds the second, while index 1 finds none and returns a null Ref.
Ref<BattlePassSeason> BattlePassSeason::GetSeasonAt(int index) {
    BattlePassSeason* found = seasons.Find([&](const BattlePassSeason& season) { return season.SeasonOrder == index; });
    if (!found)
        Log::Error("BattlePassSeason.GetSeasonAt: Could not find season at index {}/{}", index, Seasons().size());
    return found;
}

// Null without a log entry when no profile is loaded; a loaded profile with an unknown SeasonIndex
// also logs an error through GetSeasonAt.
Ref<BattlePassSeason> BattlePassSeason::Current() {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    return profile ? GetSeasonAt(profile->SavedBattlePass.SeasonIndex) : nullptr;
}

// Returns a copy, so rewards resolved through it are cached in the copy and not in the season.
BattlePassTier BattlePassSeason::GetTierAt(int tierIndex) const {
    if (tierIndex >= 0 && tierIndex < CountOf(Tiers))
        return Tiers[tierIndex];
    Log::Error("BattlePassSeason.GetCurrentTier: index out of range! Trying to get {} / {}", tierIndex, Tiers.size());
    // Free and Paid are emptied explicitly, because a default tier would carry the "Cannon" and
    // "Starter" rewards. RequiredRank is 0 in this result.
    return {.Free = {}, .Paid = {}};
}

// Applies the profile's TierIndex to the season it is called on; with no profile it takes the
// first tier.
BattlePassTier BattlePassSeason::GetCurrentTier() const {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    return GetTierAt(profile ? profile->SavedBattlePass.TierIndex : 0);
}

std::string BattlePassSeason::GetSeasonName() const {
    const Ref<BattlePassSeason> current = Current();
    return current ? current->SeasonName : "";
}

int BattlePassSeason::GetSeasonNumber() const {
    const Ref<BattlePassSeason> current = Current();
    return current ? current->SeasonOrder : 0;
}

std::vector<std::string> BattlePassSeason::GetCurrentSeasonShipIds() const {
    std::vector<std::string> ids;
    const Ref<BattlePassSeason> current = Current();
    if (!current)
        return ids;
    // The pointer to member lets one loop walk the whole free track first and then the paid one.
    for (BattlePassTierReward BattlePassTier::* track : {&BattlePassTier::Free, &BattlePassTier::Paid}) {
        // Copied on purpose of the call below: GetReward corrects and caches inside the record,
        // and the copy keeps those writes out of the season asset.
        for (BattlePassTier tier : current->Tiers) {
            const auto reward = (tier.*track).GetReward();
            if (reward && reward->RewardType() == E_BATTLE_PASS_REWARD_TYPE::SHIP)
                ids.push_back(reward->RewardId());
        }
    }
    return ids;
}

// Dereferences the profile without a check, so test LoadedProfile before calling.
SavedBattlePassData& LoadedPass() {
    return PlayerProfile::LoadedProfile->SavedBattlePass;
}

// A tier index outside the season also gives 0, by way of the empty tier, and logs an error.
int RequiredRankOf(int tierIndex) {
    const Ref<BattlePassSeason> season = BattlePassSeason::Current();
    return season ? season->GetTierAt(tierIndex).RequiredRank : 0;
}

int LastRequiredRank() {
    const Ref<BattlePassSeason> season = BattlePassSeason::Current();
    // The emptiness test must come first, since back() on an empty vector is undefined.
    return season && !season->Tiers.empty() ? season->Tiers.back().RequiredRank : 0;
}

} // namespace BattlePass

} // namespace skerrow
