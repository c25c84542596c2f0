#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Enum.h"
#include "game/profile/Currency.h"

namespace skerrow {

class Item_Perk;

ENUM(E_RANK_REWARD_TYPE, CHEST, KEY, BOOST_XP, BOOST_GOLD, BOOST_GOODS, CURRENCY, XP);

/// What reaching a pirate rank gives. An Item_PirateRankReward shows it as a card and hands its life on to it: its
/// set-up, its captain's-log texts, its effects, its save text and the moment it is given.
class PirateRankReward : public Asset {
    REFLECTED(PirateRankReward);

public:
    virtual E_RANK_REWARD_TYPE RewardType() const { return E_RANK_REWARD_TYPE::CHEST; }
    virtual void Initialize() {}
    virtual std::string GetRewardName() = 0;
    /// A sprite of the ui atlas.
    virtual std::string GetRewardIcon() = 0;
    virtual std::string GetShortRewardDescription() const { return {}; }
    virtual std::string GetLongRewardDescription() const { return {}; }
    virtual void GiveReward(const std::string& rewardInfo) = 0;
    virtual void PlayRewardEffects() {}
    virtual void SetData(const std::string&) {}
    virtual std::string GenerateSaveData() { return {}; }
    virtual void OnRewardCollected() {}
};

/// A common chest, opened on the HUD with cards drawn when it opens.
class PirateRankReward_Chest : public PirateRankReward {
    REFLECTED(PirateRankReward_Chest);

public:
    std::string GetRewardName() override { return "Chest"; }
    std::string GetRewardIcon() override { return "TreasureChest"; }
    std::string GetLongRewardDescription() const override { return "1 Common Chest"; }
    void GiveReward(const std::string&) override {}
    void OnRewardCollected() override;
};

class PirateRankReward_Key : public PirateRankReward {
    REFLECTED(PirateRankReward_Key);

public:
    E_RANK_REWARD_TYPE RewardType() const override { return E_RANK_REWARD_TYPE::KEY; }
    std::string GetRewardName() override { return "Key"; }
    std::string GetRewardIcon() override { return "Key"; }
    std::string GetLongRewardDescription() const override { return "1 Key"; }
    void GiveReward(const std::string&) override;
};

/// A timed boost, by its perk item in the catalogue; without that item it shows and gives nothing.
class PirateRankReward_Boost : public PirateRankReward {
    REFLECTED(PirateRankReward_Boost);

public:
    /// Looked up on every use.
    Ref<Item_Perk> ItemPerk() const;
    std::string GetRewardName() override;
    std::string GetRewardIcon() override;
    std::string GetLongRewardDescription() const override;
    void GiveReward(const std::string&) override;

protected:
    virtual std::string_view PerkItemId() const = 0;
};

class PirateRankReward_BoostXP : public PirateRankReward_Boost {
    REFLECTED(PirateRankReward_BoostXP);

public:
    E_RANK_REWARD_TYPE RewardType() const override { return E_RANK_REWARD_TYPE::BOOST_XP; }

protected:
    std::string_view PerkItemId() const override { return "perk_xp_common"; }
};

class PirateRankReward_BoostGold : public PirateRankReward_Boost {
    REFLECTED(PirateRankReward_BoostGold);

public:
    E_RANK_REWARD_TYPE RewardType() const override { return E_RANK_REWARD_TYPE::BOOST_GOLD; }

protected:
    std::string_view PerkItemId() const override { return "perk_gold_common"; }
};

class PirateRankReward_BoostGoods : public PirateRankReward_Boost {
    REFLECTED(PirateRankReward_BoostGoods);

public:
    E_RANK_REWARD_TYPE RewardType() const override { return E_RANK_REWARD_TYPE::BOOST_GOODS; }

protected:
    std::string_view PerkItemId() const override { return "perk_goods_common"; }
};

/// One of several packs of currency, drawn once and stored as "gold#emerald#sapphire#ruby#diamond".
class PirateRankReward_Currency : public PirateRankReward {
    REFLECTED(PirateRankReward_Currency);

public:
    std::vector<Currency> CurrencyPool;
    Currency SelectedCurrency;

    E_RANK_REWARD_TYPE RewardType() const override { return E_RANK_REWARD_TYPE::CURRENCY; }
    void Initialize() override;
    std::string GetRewardName() override;
    std::string GetRewardIcon() override;
    std::string GetLongRewardDescription() const override;
    void GiveReward(const std::string& rewardInfo) override;
    void PlayRewardEffects() override;
    std::string GenerateSaveData() override;
    /// A pack read from a save text; a text without "#" draws one from the pool.
    Currency GetCurrency(std::string_view info) const;

private:
    void InitializeIfEmpty();
};

/// One of several amounts of experience.
class PirateRankReward_XP : public PirateRankReward {
    REFLECTED(PirateRankReward_XP);

public:
    std::vector<int> Amounts;
    int AmountToGive = 0;

    E_RANK_REWARD_TYPE RewardType() const override { return E_RANK_REWARD_TYPE::XP; }
    void Initialize() override;
    std::string GetRewardName() override { return "XP"; }
    std::string GetRewardIcon() override { return "Item_XP"; }
    std::string GetShortRewardDescription() const override { return GetLongRewardDescription(); }
    std::string GetLongRewardDescription() const override { return std::to_string(AmountToGive) + " XP"; }
    void GiveReward(const std::string& rewardInfo) override;
    void SetData(const std::string& data) override;
    std::string GenerateSaveData() override;
};

} // namespace skerrow
