#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Random.h"
#include "engine/base/Statics.h"
#include "game/core/data/Ranges.h"
#include "game/hud/CurveProperties.h"
#include "game/items/ItemEnums.h"
#include "game/profile/Currency.h"

namespace skerrow {

class ParticleEmitter;
class PlayerPerk;

/// What one segment of the prize wheel gives. Every prize is an asset in WheelPrizes/; the wheel holds copies.
class BrinkoPrize : public Asset {
    REFLECTED(BrinkoPrize);

public:
    using ParticleList = std::vector<Ref<ParticleEmitter>>;

    /// Every draw of prizes and amounts comes from here rather than from the gameplay stream, since each profile
    /// draws a wheel when it is made, and that must not move the seeded world that follows it.
    static inline RandomStream Draws = Resettable(Draws, RandomStream(0x5717));

    static const std::vector<Ref<BrinkoPrize>>& AllPrizes();
    static Ref<BrinkoPrize> GetPrizeByID(std::string_view id);

    /// The key under which a profile saves the prize.
    std::string ID;
    E_ITEM_RARITY Rarity{};
    std::string IconName;
    /// How the prize's name bends over its segment.
    CurveProperties CurveConfig = CurveProperties::Arch(12);

    const std::string& PrizeID() const { return ID; }
    E_ITEM_RARITY PrizeRarity() const { return Rarity; }
    const std::string& SpriteName() const { return IconName; }
    const CurveProperties& PrizeCurve() const { return CurveConfig; }

    /// Draws what differs between two copies of one prize, such as an amount.
    virtual void Init() {}
    virtual std::string GetPrizeText() const = 0;
    /// To the loaded profile.
    virtual void GivePrize() = 0;
    virtual std::string GetPrizeAmountText() { return {}; }
    virtual void SetPrizeAmountFromText(std::string_view) {}
    /// Pooled showers to play over the won prize; none outside the sea scene.
    virtual ParticleList GetPrizeParticles() { return {}; }
    virtual void PlayRewardSound() const;
    /// Runs once the win has been shown: the first win of a kind explains it.
    virtual void PostPrizeGiven() {}

protected:
    static void ExplainOnce(int windowType);
};

/// A prize with an amount, drawn when it is put on the wheel.
class BrinkoPrize_Consumeable : public BrinkoPrize {
    REFLECTED(BrinkoPrize_Consumeable);

public:
    bool ShouldRound = false;
    int RoundToNearest = 10;
    IntRange AmountToGiveRange{1, 1};
    int Amount = 0;

    void Init() override;
    std::string GetPrizeAmountText() override { return std::to_string(Amount); }
    void SetPrizeAmountFromText(std::string_view text) override;
};

class BrinkoPrize_Currency : public BrinkoPrize_Consumeable {
    REFLECTED(BrinkoPrize_Currency);

public:
    E_CURRENCY_TYPE CurrencyType = E_CURRENCY_TYPE::GOLD;

    /// A gold prize is known by its id, as the wheel's gold cap counts them.
    bool IsGold() const;
    bool IsGem() const { return CurrencyType != E_CURRENCY_TYPE::GOLD; }

    std::string GetPrizeText() const override;
    void GivePrize() override;
    ParticleList GetPrizeParticles() override;
    void PlayRewardSound() const override;
    void PostPrizeGiven() override;
};

class BrinkoPrize_Chest : public BrinkoPrize {
    REFLECTED(BrinkoPrize_Chest);

public:
    std::string GetPrizeText() const override { return "Chest"; }
    void GivePrize() override;
};

class BrinkoPrize_Dabloons : public BrinkoPrize_Consumeable {
    REFLECTED(BrinkoPrize_Dabloons);

public:
    std::string GetPrizeText() const override { return "Dabloons"; }
    void GivePrize() override;
    ParticleList GetPrizeParticles() override;
    void PostPrizeGiven() override;
};

class BrinkoPrize_ExtraLife : public BrinkoPrize_Consumeable {
    REFLECTED(BrinkoPrize_ExtraLife);

public:
    std::string GetPrizeText() const override { return Amount < 2 ? "Extra Life" : "Extra Lives"; }
    void GivePrize() override;
};

class BrinkoPrize_Goods : public BrinkoPrize_Consumeable {
    REFLECTED(BrinkoPrize_Goods);

public:
    std::string GetPrizeText() const override { return "Goods"; }
    void GivePrize() override;
    ParticleList GetPrizeParticles() override;
    void PlayRewardSound() const override;
    void PostPrizeGiven() override;
};

class BrinkoPrize_Key : public BrinkoPrize_Consumeable {
    REFLECTED(BrinkoPrize_Key);

public:
    std::string GetPrizeText() const override;
    void GivePrize() override;
};

class BrinkoPrize_Perk : public BrinkoPrize {
    REFLECTED(BrinkoPrize_Perk);

public:
    Ref<PlayerPerk> PerkTemplate;
    int DayDuration = 0;
    int HourDuration = 1;
    int MinuteDuration = 0;

    std::string GetPrizeText() const override;
    void GivePrize() override;
    std::string GetPrizeAmountText() override;
    void SetPrizeAmountFromText(std::string_view) override { Perk(); }
    void PostPrizeGiven() override;

private:
    /// The prize's own copy of the perk, which carries the prize's duration.
    PlayerPerk* Perk() const;
    mutable Held<PlayerPerk> PerkToGive;
};

class BrinkoPrize_Rank : public BrinkoPrize_Consumeable {
    REFLECTED(BrinkoPrize_Rank);

public:
    std::string GetPrizeText() const override { return "Pirate Rank"; }
    void GivePrize() override;
};

class BrinkoPrize_ShipItem : public BrinkoPrize {
    REFLECTED(BrinkoPrize_ShipItem);

public:
    std::string ItemID = "Item Prize Name";

    std::string GetPrizeText() const override;
    void GivePrize() override;
    void PostPrizeGiven() override;
};

class BrinkoPrize_XP : public BrinkoPrize_Consumeable {
    REFLECTED(BrinkoPrize_XP);

public:
    std::string GetPrizeText() const override { return "XP"; }
    void GivePrize() override;
    void PostPrizeGiven() override;
};

} // namespace skerrow
