/*
 * Declares the concrete rewards that a battle pass tier can hold, with the type, texts, sprites
 * and handover of each behind the BattlePassReward interface. BattlePassRewardProcessor
 * default-constructs a kind to read its RewardType, then builds the real object from an id, so a
 * registered kind needs both constructors. BattlePassTierReward keeps the result as a base
 * pointer, asks it for texts, sprite and sound, and passes the tier's quantity to GiveReward.
 * Kinds with fixed texts and sprites merely forward the id to the base.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "game/items/ItemEnums.h"
#include "game/profile/Currency.h"
#include "game/progression/battlepass/BattlePassReward.h"

namespace skerrow {

// Forward declarations are enough because the classes below only hold a Ref to these types. Code
// that looks inside one must include its own header.
class BrinkoFriend;
class Item_Perk;
class Ship;
class ShipItem;

namespace BattlePass {

// A ship item named by its id. DetermineRewardType picks this kind when the id has an item type
// other than CONSUMABLE. It is also the base of BattlePassReward_Boost, so a cast to this class
// succeeds for a boost too; compare RewardType to tell the two apart.
class BattlePassReward_Item : public BattlePassReward {
public:
    BattlePassReward_Item() = default;
    explicit BattlePassReward_Item(const std::string& id);

    Ref<ShipItem> RewardItem;

    E_BATTLE_PASS_REWARD_TYPE RewardType() const override { return E_BATTLE_PASS_REWARD_TYPE::ITEM; }
    std::string DisplayName() const override;
    std::string FreeSpriteName() const override;
    std::string Description() const override;
    void GiveReward(int quantity) override;
    // Returns the seconds to wait for the sound; BattlePassTierReward::PlayRewardSound passes the
    // number on unchanged.
    float PlayRewardSound() override;
};

/// A perk item, described by its perk.
class BattlePassReward_Boost : public BattlePassReward_Item {
public:
    BattlePassReward_Boost() = default;
    explicit BattlePassReward_Boost(const std::string& id);

    Ref<Item_Perk> boostReward;

    // Must differ from the inherited ITEM. The registry is keyed by this value, so with the same
    // type Register would find the slot taken and boosts would have no maker.
    E_BATTLE_PASS_REWARD_TYPE RewardType() const override { return E_BATTLE_PASS_REWARD_TYPE::BOOST; }
    // Only the type and the two texts differ from a plain item; sprite, handover and sound are
    // inherited.
    std::string DisplayName() const override;
    std::string Description() const override;
};

/// A ship; one the player already owns turns into a chest of its class.
class BattlePassReward_Ship : public BattlePassReward {
public:
    BattlePassReward_Ship() = default;
    explicit BattlePassReward_Ship(const std::string& id);

    Ref<Ship> ShipReward;

    int ShipLevel() const;
    /// "Cruiser", "Destroyer" or "Battleship" by the ship's level; "" for any other.
    std::string ShipType() const;
    /// UNCOMMON, RARE and LEGENDARY for levels 0, 10 and 20.
    static std::optional<E_ITEM_RARITY> ChestOfShipLevel(int level);

    E_BATTLE_PASS_REWARD_TYPE RewardType() const override { return E_BATTLE_PASS_REWARD_TYPE::SHIP; }
    std::string DisplayName() const override;
    // A fixed string, not the ship's own icon. For a record written as SHIP,
    // BattlePassTierReward::GetSpriteName reads the icon from the ship itself and never calls
    // this.
    std::string FreeSpriteName() const override { return "ShipSpriteName"; }
    std::string Description() const override;
    void GiveReward(int quantity) override;
};

// A currency whose id is the whole name of an E_CURRENCY_TYPE value in any letter case. Ids
// containing "dabloon" are sent to BattlePassReward_Dabloons instead.
class BattlePassReward_Currency : public BattlePassReward {
public:
    BattlePassReward_Currency() = default;
    explicit BattlePassReward_Currency(const std::string& id);

    E_CURRENCY_TYPE CurrencyType = E_CURRENCY_TYPE::GOLD;

    E_BATTLE_PASS_REWARD_TYPE RewardType() const override { return E_BATTLE_PASS_REWARD_TYPE::CURRENCY; }
    std::string DisplayName() const override;
    std::string FreeSpriteName() const override;
    // The only kind here that overrides the paid sprite. It is used when the record's Version is
    // Paid; on the free track FreeSpriteName is asked instead.
    std::string PaidSpriteName() const override;
    std::string Description() const override;
    void GiveReward(int quantity) override;
};

// Chosen when the whole id is "goods" or "good" in any letter case. The texts and sprite ignore
// the id, so they are the same for every instance.
class BattlePassReward_Goods : public BattlePassReward {
public:
    BattlePassReward_Goods() = default;
    explicit BattlePassReward_Goods(const std::string& id) : BattlePassReward(id) {}

    E_BATTLE_PASS_REWARD_TYPE RewardType() const override { return E_BATTLE_PASS_REWARD_TYPE::GOODS; }
    std::string DisplayName() const override { return "Goods"; }
    std::string FreeSpriteName() const override { return "Item_Goods"; }
    std::string Description() const override { return "Goods."; }
    void GiveReward(int quantity) override;
    float PlayRewardSound() override;
};

// Chosen when the whole id is "xp" in any letter case; a longer id such as "xp_bonus" does not
// match.
class BattlePassReward_XP : public BattlePassReward {
public:
    BattlePassReward_XP() = default;
    explicit BattlePassReward_XP(const std::string& id) : BattlePassReward(id) {}

    E_BATTLE_PASS_REWARD_TYPE RewardType() const override { return E_BATTLE_PASS_REWARD_TYPE::XP; }
    std::string DisplayName() const override { return "XP"; }
    std::string FreeSpriteName() const override { return "Item_XP"; }
    std::string Description() const override { return "Experience."; }
    void GiveReward(int quantity) override;
};

/// A stored chest, opened at once through the HUD's queue.
class BattlePassReward_Chest : public BattlePassReward {
public:
    BattlePassReward_Chest() = default;
    /// Throws std::out_of_range unless the id is exactly one of the four chest names.
    explicit BattlePassReward_Chest(const std::string& id);

    E_ITEM_RARITY Rarity = E_ITEM_RARITY::COMMON;

    E_BATTLE_PASS_REWARD_TYPE RewardType() const override { return E_BATTLE_PASS_REWARD_TYPE::CHEST; }
    std::string DisplayName() const override;
    std::string FreeSpriteName() const override;
    std::string Description() const override;
    void GiveReward(int quantity) override;
};

// Chosen when the id contains "key" and no earlier test in DetermineRewardType claims it. The
// chest test runs first, so "rare_chest_key" becomes a chest, not a key.
class BattlePassReward_Key : public BattlePassReward {
public:
    BattlePassReward_Key() = default;
    explicit BattlePassReward_Key(const std::string& id);

    E_ITEM_RARITY Rarity = E_ITEM_RARITY::COMMON;

    E_BATTLE_PASS_REWARD_TYPE RewardType() const override { return E_BATTLE_PASS_REWARD_TYPE::KEY; }
    std::string DisplayName() const override { return "Key"; }
    std::string FreeSpriteName() const override;
    std::string Description() const override;
    void GiveReward(int quantity) override;
};

/// A hired ship that joins the player's fleet.
class BattlePassReward_Mercenary : public BattlePassReward {
public:
    BattlePassReward_Mercenary() = default;
    explicit BattlePassReward_Mercenary(const std::string& id);

    Ref<BrinkoFriend> MercenaryToSpawn;

    E_BATTLE_PASS_REWARD_TYPE RewardType() const override { return E_BATTLE_PASS_REWARD_TYPE::MERCENARY; }
    std::string DisplayName() const override;
    std::string FreeSpriteName() const override;
    std::string Description() const override;
    void GiveReward(int quantity) override;
};

// Kept apart from BattlePassReward_Currency. IsCurrency accepts dabloon ids as well, and
// DetermineRewardType filters them out there so that they arrive here.
class BattlePassReward_Dabloons : public BattlePassReward {
public:
    BattlePassReward_Dabloons() = default;
    explicit BattlePassReward_Dabloons(const std::string& id) : BattlePassReward(id) {}

    E_BATTLE_PASS_REWARD_TYPE RewardType() const override { return E_BATTLE_PASS_REWARD_TYPE::DABLOONS; }
    std::string DisplayName() const override { return "Dabloons"; }
    std::string FreeSpriteName() const override { return "Dabloon"; }
    std::string Description() const override { return "Dabloons."; }
    void GiveReward(int quantity) override;
};

/// Patches the hull over a few seconds.
class BattlePassReward_HealScrap : public BattlePassReward {
public:
    BattlePassReward_HealScrap() = default;
    explicit BattlePassReward_HealScrap(const std::string& id);

    /// Copied from the tier's reward.
    int Quantity = 0;

    E_BATTLE_PASS_REWARD_TYPE RewardType() const override { return E_BATTLE_PASS_REWARD_TYPE::SCRAP; }
    std::string DisplayName() const override;
    std::string FreeSpriteName() const override;
    // Built on DisplayName, so a change to the name changes the description too.
    std::string Description() const override { return DisplayName() + "."; }
    // When given through BattlePassTierReward, the argument equals Quantity, because GetReward
    // copies the record's quantity into the object before handing it out. An object taken straight
    // from GetRewardByType has not had that copy made.
    void GiveReward(int quantity) override;
    float PlayRewardSound() override;

private:
    std::string Size = "large";
};

// Chosen by the last test in DetermineRewardType, so an id containing "extra_life" gets here only
// if nothing before it matched.
class BattlePassReward_Lives : public BattlePassReward {
public:
    BattlePassReward_Lives() = default;
    explicit BattlePassReward_Lives(const std::string& id) : BattlePassReward(id) {}

    E_BATTLE_PASS_REWARD_TYPE RewardType() const override { return E_BATTLE_PASS_REWARD_TYPE::LIVES; }
    std::string DisplayName() const override { return "Extra Lives"; }
    std::string FreeSpriteName() const override { return "Extra_Life"; }
    std::string Description() const override { return "Extra Lives."; }
    void GiveReward(int quantity) override;
};

} // namespace BattlePass

} // namespace skerrow
