#pragma once

#include "game/items/kinds/ConsumableItem.h"
#include "game/missions/StoryCollectable.h"

namespace skerrow {

class PirateRankReward;

/// Tokens that each stand in for watching an ad.
class Item_Blinky : public ConsumableItem {
    REFLECTED(Item_Blinky);

public:
    std::string GetItemStatsForCard() const override;
    void GiveConsumableReward() override;
};

/// Gold, or one kind of gem.
class Item_Currency : public ConsumableItem {
    REFLECTED(Item_Currency);

public:
    E_CURRENCY_TYPE CurrencyType = E_CURRENCY_TYPE::GOLD;

    ParticleList GetRewardParticles() override;
    std::string GetItemStatsForCard() const override;
    std::string GetItemLongDescriptionForCaptainsLog() const override { return GetItemStatsForCard(); }
    void GiveConsumableReward() override;
};

/// The coins that pay for upgrades.
class Item_Dabloons : public ConsumableItem {
    REFLECTED(Item_Dabloons);

public:
    ParticleList GetRewardParticles() override;
    std::string GetItemStatsForCard() const override;
    void GiveConsumableReward() override;
};

/// Cargo to trade.
class Item_Goods : public ConsumableItem {
    REFLECTED(Item_Goods);

public:
    ParticleList GetRewardParticles() override;
    std::string GetItemStatsForCard() const override;
    void GiveConsumableReward() override;
};

/// Keys towards a chest of the item's own rarity.
class Item_Keys : public ConsumableItem {
    REFLECTED(Item_Keys);

public:
    std::string GetItemStatsForCard() const override;
    void GiveConsumableReward() override;
};

/// Experience.
class Item_XP : public ConsumableItem {
    REFLECTED(Item_XP);

public:
    std::string GetItemStatsForCard() const override;
    void GiveConsumableReward() override;
};

/// One of the relics that the story sends the player after.
class Item_StoryCollectable : public ConsumableItem {
    REFLECTED(Item_StoryCollectable);

public:
    E_STORY_COLLECTABLE Collectable{};

    std::string GetItemDescriptionForCard() const override { return {}; }
    std::string GetItemStatsForCard() const override { return ItemDescription; }
    // A relic is one of a kind: its log and its reward popup name it and tell of it, with no amount beside it.
    std::string GetItemShortDescriptionForCaptainsLog() const override { return ItemName; }
    std::string GetItemLongDescriptionForCaptainsLog() const override { return ItemDescription; }
    void GiveConsumableReward() override;
};

/// Shows a pirate-rank reward as a card. The reward is given by its own means, not by this item.
class Item_PirateRankReward : public ConsumableItem {
    REFLECTED(Item_PirateRankReward);

public:
    Ref<PirateRankReward> RewardToGive;

    void Init() override;
    void OnItemGiven() override;
    ParticleList GetRewardParticles() override;
    std::string GetItemDescriptionForCard() const override { return {}; }
    std::string GetItemStatsForCard() const override { return ItemDescription; }
    std::string GetItemShortDescriptionForCaptainsLog() const override;
    std::string GetItemLongDescriptionForCaptainsLog() const override;
    std::string GenerateSaveData() override;
    void SetSaveData(std::string_view data) override;
    void GiveConsumableReward() override {}
};

} // namespace skerrow
