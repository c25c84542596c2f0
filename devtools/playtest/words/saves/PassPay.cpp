// Which tiers of the pirate pass a stretch of play paid, and what they put in the captain's profile: a launch pays
// every tier that the last run's rank reached and left unclaimed, so that a check of a profile against its last save
// credits exactly those, and nothing else.

#include "devtools/playtest/words/saves/PassPay.h"

#include "engine/base/Lists.h"
#include "engine/base/Saturating.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/battlepass/BattlePassRewardKinds.h"
#include "game/ship/Ship.h"

namespace skerrow::playtest {

using namespace BattlePass;

namespace {

int* KeysOf(PlayerProfile& profile, E_ITEM_RARITY rarity) {
    switch (rarity) {
    case E_ITEM_RARITY::COMMON: return &profile.CommonNumKeys;
    case E_ITEM_RARITY::UNCOMMON: return &profile.UncommonNumKeys;
    case E_ITEM_RARITY::RARE: return &profile.RareNumKeys;
    case E_ITEM_RARITY::LEGENDARY: return &profile.LegendaryNumKeys;
    }
    return nullptr;
}

void AddItems(Inventory& inventory, const std::string& id, int count) {
    for (PlayerItem& item : inventory.PlayerItems)
        if (item.ID == id)
            return Increase(item.Count, count);
    inventory.PlayerItems.push_back({.ID = id, .Count = count});
}

/// As PlayerProfile::GiveXp adds it, with the gifts of the titles that it reaches.
void AddXp(PlayerProfile& profile, int amount) {
    if (amount <= 0 || !profile.CanLevelUp())
        return;
    Increase(profile.PlayerXP, profile.BoostedXp(amount, E_REWARD_SOURCE_TYPE::BATTLE_BASS));
    if (profile.PlayerXP >= profile.PlayerMaxXP && profile.ClimbLevels())
        profile.UncelebratedTitleLevels.clear();
}

/// One reward, as its kind gives it to the loaded profile, given to this one.
void Credit(PlayerProfile& profile, BattlePassTierReward& reward) {
    const std::shared_ptr<BattlePassReward> kind = reward.GetReward();
    if (!kind)
        return;
    Inventory& inventory = profile.PlayerInventory;
    const int quantity = reward.Quantity;
    if (const auto* money = dynamic_cast<const BattlePassReward_Currency*>(kind.get())) {
        if (quantity > 0)
            inventory.PlayerCurrency.SetCurrencyAmount(money->CurrencyType, quantity);
    } else if (dynamic_cast<const BattlePassReward_Goods*>(kind.get())) {
        if (quantity > 0)
            Increase(inventory.PlayerGoods, inventory.Boosted(quantity, E_PERK_TYPE::GOODS));
    } else if (dynamic_cast<const BattlePassReward_Dabloons*>(kind.get())) {
        inventory.GiveDabloons(quantity);
    } else if (const auto* key = dynamic_cast<const BattlePassReward_Key*>(kind.get())) {
        if (int* keys = KeysOf(profile, key->Rarity))
            *keys = std::max(SaturatingAdd(*keys, 1), 0);
    } else if (const auto* chest = dynamic_cast<const BattlePassReward_Chest*>(kind.get())) {
        inventory.GiveGameChest(chest->Rarity, 1);
    } else if (dynamic_cast<const BattlePassReward_XP*>(kind.get())) {
        AddXp(profile, quantity);
    } else if (const auto* ship = dynamic_cast<const BattlePassReward_Ship*>(kind.get())) {
        // A ship already owned comes as a chest that opens at once and is never stored.
        if (ship->ShipReward && !profile.OwnsShip(ship->RewardId()))
            profile.GiveShip(ship->ShipReward.Get());
    } else if (const auto* item = dynamic_cast<const BattlePassReward_Item*>(kind.get())) {
        // A boost's perk item is used up as it is given; only an item that the hold keeps shows.
        if (item->RewardItem && !item->RewardItem->IsConsumable() && quantity > 0)
            AddItems(inventory, item->RewardItem->ID, quantity);
    }
}

} // namespace

PassProgress PassProgress::Of(const PlayerProfile& profile) {
    const SavedBattlePassData& pass = profile.SavedBattlePass;
    return {.SeasonIndex = pass.SeasonIndex, .Rank = pass.Rank, .States = pass.TierRewardStates};
}

std::vector<BattlePassTierReward> PassPaidSince(const PassProgress& before, const PlayerProfile& now) {
    std::vector<BattlePassTierReward> paid;
    const Ref<BattlePassSeason> season = BattlePassSeason::GetSeasonAt(before.SeasonIndex);
    if (!season)
        return paid;
    const SavedBattlePassData& pass = now.SavedBattlePass;
    const bool seasonEnded = pass.SeasonIndex != before.SeasonIndex;
    for (int i = 0; i < CountOf(season->Tiers) && i < CountOf(before.States); ++i) {
        BattlePassTier tier = season->GetTierAt(i);
        if (before.Rank < tier.RequiredRank)
            continue;
        const SavedBattlePassData::SavedTierState& then = before.States[i];
        const SavedBattlePassData::SavedTierState* later =
            i < CountOf(pass.TierRewardStates) ? &pass.TierRewardStates[i] : nullptr;
        const auto paidOn = [&](RewardState thenState, RewardState laterState) {
            return thenState != RewardState::Claimed && (seasonEnded || laterState == RewardState::Claimed);
        };
        if (paidOn(then.FreeState, later ? later->FreeState : RewardState::Locked)) {
            tier.Free.ReplaceWithAlternative(then.FreeAltID);
            paid.push_back(tier.Free);
        }
        if (paidOn(then.PaidState, later ? later->PaidState : RewardState::Locked)) {
            tier.Paid.ReplaceWithAlternative(then.PaidAltID);
            paid.push_back(tier.Paid);
        }
    }
    return paid;
}

void CreditPassPay(PlayerProfile& profile, std::vector<BattlePassTierReward> paid) {
    for (BattlePassTierReward& reward : paid)
        Credit(profile, reward);
}

int ShipsOf(std::vector<BattlePassTierReward> paid, const std::vector<std::string>& ownedBefore) {
    int ships = 0;
    for (BattlePassTierReward& reward : paid)
        if (const auto* ship = dynamic_cast<const BattlePassReward_Ship*>(reward.GetReward().get()))
            ships += ship->ShipReward && PlayerProfile::LoadedProfile->OwnsShip(ship->RewardId()) &&
                     !Contains(ownedBefore, ship->RewardId());
    return ships;
}

Currency PurseOf(std::vector<BattlePassTierReward> paid) {
    Currency purse;
    for (BattlePassTierReward& reward : paid)
        if (const auto* money = dynamic_cast<const BattlePassReward_Currency*>(reward.GetReward().get()))
            if (reward.Quantity > 0)
                purse.SetCurrencyAmount(money->CurrencyType, reward.Quantity);
    return purse;
}

} // namespace skerrow::playtest
