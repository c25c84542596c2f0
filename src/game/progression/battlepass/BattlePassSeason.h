#pragma once

#include "engine/assets/Asset.h"
#include "game/progression/battlepass/BattlePassReward.h"

#include <memory>

namespace skerrow {

struct SavedBattlePassData;

namespace BattlePass {

/// One track's reward of a tier, named by its id alone; the id decides what kind of reward it is.
struct BattlePassTierReward {
    RECORD(BattlePassTierReward);

    std::string Id;
    /// The position of the tier that holds it.
    int Index = 0;
    int Quantity = 0;
    /// As written; corrected from the id on first use.
    E_BATTLE_PASS_REWARD_TYPE RewardType = E_BATTLE_PASS_REWARD_TYPE::NONE;
    RewardVersion Version = RewardVersion::Free;

    /// Made from the id on first use, in this copy of the record.
    std::shared_ptr<BattlePassReward> GetReward();
    std::string GetRewardDescription();
    std::string GetSpriteName();
    /// The seconds to wait for the sound.
    float PlayRewardSound();
    void GiveReward();
    /// Becomes one chest of that id, which the save keeps in place of the tier's own reward; "0" or "" keeps this.
    void ReplaceWithAlternative(const std::string& altId);
    std::string ToString() const;

    /// Filled by GetReward; a copy made before then makes its own.
    std::shared_ptr<BattlePassReward> Resolved;
};

/// One step of a season's ladder, with a reward on each track; the player receives both.
struct BattlePassTier {
    RECORD(BattlePassTier);

    int Tier = 0;
    /// The season's total rank at which the tier is reached.
    int RequiredRank = 0;
    BattlePassTierReward Free{.Id = "Cannon", .RewardType = E_BATTLE_PASS_REWARD_TYPE::ITEM};
    BattlePassTierReward Paid{
        .Id = "Starter", .RewardType = E_BATTLE_PASS_REWARD_TYPE::SHIP, .Version = RewardVersion::Paid};

    std::shared_ptr<BattlePassReward> GetFreeReward() { return Free.GetReward(); }
    std::shared_ptr<BattlePassReward> GetPaidReward() { return Paid.GetReward(); }
    std::pair<std::shared_ptr<BattlePassReward>, std::shared_ptr<BattlePassReward>> GetRewards() {
        return {GetFreeReward(), GetPaidReward()};
    }
    void GiveTierRewards();
};

/// A ladder of 25 tiers. Seasons are found by their SeasonOrder, never by their place in the folder.
class BattlePassSeason : public Asset {
    REFLECTED(BattlePassSeason);

public:
    static constexpr int TierCount = 25;

    static const std::vector<Ref<BattlePassSeason>>& Seasons();
    /// Logs an error when there is none.
    static Ref<BattlePassSeason> GetSeasonAt(int index);
    static bool GetSeasonAt(int index, Ref<BattlePassSeason>& season) {
        return (season = GetSeasonAt(index)) != nullptr;
    }
    /// The loaded profile's season.
    static Ref<BattlePassSeason> Current();

    std::string SeasonID = "Battle Pass ID";
    std::string SeasonName = "Battle Pass Season Name";
    int SeasonOrder = 0;
    std::vector<BattlePassTier> Tiers = std::vector<BattlePassTier>(TierCount);

    /// Logs an error and gives an empty tier when there is none.
    BattlePassTier GetTierAt(int tierIndex) const;
    BattlePassTier GetCurrentTier() const;
    // These read the current season, whichever season they are asked of.
    std::string GetSeasonName() const;
    int GetSeasonNumber() const;
    /// The ships of the free track in tier order, then those of the paid track.
    std::vector<std::string> GetCurrentSeasonShipIds() const;
};

/// The loaded profile's place in its season. Only while a profile is loaded.
SavedBattlePassData& LoadedPass();
/// The rank at which a tier of the current season is reached; 0 with no season.
int RequiredRankOf(int tierIndex);
/// The rank at which the current season's last tier is reached; 0 with no season.
int LastRequiredRank();

} // namespace BattlePass

} // namespace skerrow
