/*
 * Turns battle pass reward ids into things that can be shown and given. A constructor reads the id
 * once, by looking it up or by matching it against enum names, and the texts, sprites and
 * GiveReward work from that result. Item, ship and mercenary rewards may end up with nothing found
 * and then show placeholder texts, while a chest refuses a bad id by throwing. Several kinds pay
 * straight into PlayerProfile::LoadedProfile, so a profile must be loaded before anything is
 * given. PlayRewardSound starts a sound and returns how long the caller should wait.
 */
#include "game/progression/battlepass/BattlePassRewardKinds.h"

#include "engine/base/Text.h"
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Texts.h"
#include "game/items/ShipItem.h"
#include "game/items/kinds/RewardItems.h"
#include "game/profile/Inventory.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/battlepass/UIBattlePassMenu.h"
#include "game/progression/rewards/BrinkoRewards.h"
#include "game/progression/rewards/ChestQueue.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"

#include <stdexcept>

namespace skerrow {

namespace BattlePass {
namespace {

// Seconds added to a sound's own length, so that the wait ends shortly after the sound does.
constexpr float SoundMargin = 0.1f;
constexpr int ScrapSteps = 6;

// Enum names in lower case, the form in which ids are compared with them.
std::string LowerName(auto member) {
    return ToLower(EnumName(member));
}

} // namespace

// Serves the kinds that bring no sound of their own.
float BattlePassReward::PlayRewardSound() {
    return PlaySoundEffect(E_GAME_SFX::PIRATE_RANK_REWARD) + SoundMargin;
}

// The lookup may leave RewardItem null, which is why the methods below test it before use.
BattlePassReward_Item::BattlePassReward_Item(const std::string& id)
    : BattlePassReward(id), RewardItem(ShipItem::GetItemById(id)) {}

std::string BattlePassReward_Item::DisplayName() const {
    return RewardItem ? RewardItem->ItemName : "No ITEM";
}

std::string BattlePassReward_Item::FreeSpriteName() const {
    return RewardItem ? RewardItem->GetItemIconName() : "NO ITEM";
}

std::string BattlePassReward_Item::Description() const {
    return RewardItem ? DisplayName() + "." : "a Item.";
}

void BattlePassReward_Item::GiveReward(int quantity) {
    if (!RewardItem)
        return;
    // The item is repeated once per unit, so a quantity of 3 makes a list of three. A negative
    // quantity is raised to 0, as it would otherwise turn into a huge vector size.
    BrinkoRewards::GiveRewards(std::vector<Ref<ShipItem>>(std::max(quantity, 0), RewardItem),
                               E_ITEM_SOURCE::BATTLE_PASS);
    Log::Info("BattlePassReward_Item.GiveReward: {} x {}", RewardItem->ItemName, quantity);
}

float BattlePassReward_Item::PlayRewardSound() {
    return PlaySoundEffect(E_GAME_SFX::PIRATE_RANK_REWARD) + SoundMargin;
}

BattlePassReward_Boost::BattlePassReward_Boost(const std::string& id) : BattlePassReward_Item(id) {
    // The base has already looked the item up. If it is not a perk the cast gives null, and the
    // texts fall back on those of a plain item.
    boostReward = dynamic_cast<Item_Perk*>(RewardItem.Get());
}

std::string BattlePassReward_Boost::DisplayName() const {
    return boostReward ? boostReward->ItemName : BattlePassReward_Item::DisplayName();
}

std::string BattlePassReward_Boost::Description() const {
    if (!boostReward)
        return BattlePassReward_Item::Description();
    return fmt::format("\n{} {}.\n{}", FirstLetterUppercase(boostReward->ItemRarity), DisplayName(),
                       boostReward->GetBattlePassDescription());
}

BattlePassReward_Ship::BattlePassReward_Ship(const std::string& id)
    : BattlePassReward(id), ShipReward(Ship::GetPlayerShip(id)) {}

// A ship that was not found counts as level 0.
int BattlePassReward_Ship::ShipLevel() const {
    return ShipReward ? ShipReward->ShipLevel : 0;
}

std::string BattlePassReward_Ship::ShipType() const {
    // Tested before the level, because a missing ship would otherwise pass for a Cruiser.
    if (!ShipReward)
        return "";
    switch (ShipLevel()) {
    case 0: return "Cruiser";
    case 10: return "Destroyer";
    case 20: return "Battleship";
    default: return "";
    }
}

// Tells which chest stands in for a ship that the player already owns. Levels other than these
// three have none, and the content rules refuse them for reward ships.
std::optional<E_ITEM_RARITY> BattlePassReward_Ship::ChestOfShipLevel(int level) {
    switch (level) {
    case 0: return E_ITEM_RARITY::UNCOMMON;
    case 10: return E_ITEM_RARITY::RARE;
    case 20: return E_ITEM_RARITY::LEGENDARY;
    default: return std::nullopt;
    }
}

std::string BattlePassReward_Ship::DisplayName() const {
    return ShipReward ? ShipReward->ShipName : "No Ship";
}

std::string BattlePassReward_Ship::Description() const {
    return ShipReward ? DisplayName() + "." : "a Ship.";
}

// Gives the ship if the player lacks it, else one chest by its level: an owned ship of level 10
// becomes a rare chest. The quantity is only logged, since a ship is owned once.
void BattlePassReward_Ship::GiveReward(int quantity) {
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    if (!profile.OwnsShip(RewardId())) {
        profile.GiveShip(ShipReward.Get());
        Log::Info("BattlePassReward_Ship.GiveReward: {} x {}", DisplayName(), quantity);
        return;
    }
    const std::optional<E_ITEM_RARITY> chest = ChestOfShipLevel(ShipLevel());
    // A level without a chest leaves before the menu is hidden, so the battle pass does not close
    // for nothing.
    if (!chest)
        return;
    // The chest screen opens over the sea, so the battle pass steps aside for it.
    if (const auto menu = UIBattlePassMenu::Instance())
        menu->Self().SetActive(false);
    StoreAndQueueGameChest(*chest);
    Log::Info("BattlePassReward_Ship.GiveReward: {} chest x 1", *chest);
}

// Here the currency's name must contain the id, the reverse of the test for keys. "Gold" is
// lowered to "gold" and matches GOLD; a part of a name would match as well, and the first hit in
// enum order wins. Without a match CurrencyType keeps its initial value.
BattlePassReward_Currency::BattlePassReward_Currency(const std::string& id) : BattlePassReward(id) {
    const std::string lowered = ToLower(id);
    for (const E_CURRENCY_TYPE type : EnumValues<E_CURRENCY_TYPE>()) {
        if (ContainsText(LowerName(type), lowered)) {
            CurrencyType = type;
            return;
        }
    }
}

std::string BattlePassReward_Currency::DisplayName() const {
    return CurrencyType == E_CURRENCY_TYPE::GOLD ? "Gold" : "Gems";
}

std::string BattlePassReward_Currency::FreeSpriteName() const {
    return CurrencyType == E_CURRENCY_TYPE::GOLD ? "Gold_Free" : "Sales_Ad_" + FirstLetterUppercase(CurrencyType);
}

// Only gold has a picture for each track; the other currencies show the same one on both.
std::string BattlePassReward_Currency::PaidSpriteName() const {
    return CurrencyType == E_CURRENCY_TYPE::GOLD ? "Gold_100" : FreeSpriteName();
}

// By the currency's own plural: "Rubies.", where adding an "s" to the name would give "Rubys.".
std::string BattlePassReward_Currency::Description() const {
    return std::string(BrinkoStatics::CurrencyName(CurrencyType, false)) + ".";
}

void BattlePassReward_Currency::GiveReward(int quantity) {
    PlayerProfile::LoadedProfile->PlayerInventory.GiveCurrencySingle(CurrencyType, quantity,
                                                                     E_REWARD_SOURCE_TYPE::BATTLE_BASS, true);
    Log::Info("BattlePassReward_Currency.GiveReward: {} x {}", FirstLetterUppercase(CurrencyType), quantity);
}

void BattlePassReward_Goods::GiveReward(int quantity) {
    PlayerProfile::LoadedProfile->PlayerInventory.GiveGoods(quantity);
    Log::Info("BattlePassReward_Goods.GiveReward: Goods x {}", quantity);
}

float BattlePassReward_Goods::PlayRewardSound() {
    // Without a sound manager nothing plays and the wait shrinks to the margin of 0.1 seconds.
    const float seconds =
        BrinkoAudioManager::SFXManager
            ? BrinkoAudioManager::SFXManager->PlayDedicatedSFX(E_DEDICATED_GAME_SFX::PURCHASE_ITEM, 1, false, false)
            : 0;
    return seconds + SoundMargin;
}

void BattlePassReward_XP::GiveReward(int quantity) {
    PlayerProfile::LoadedProfile->GiveXp(quantity, Vec3(0), E_REWARD_SOURCE_TYPE::BATTLE_BASS);
    Log::Info("BattlePassReward_XP.GiveReward: XP x {}", quantity);
}

// The id must match exactly, in lower case: "rare chest" is taken, while "Rare Chest" matches no
// rarity and throws. The exception is how this kind refuses an id, so whoever makes a chest reward
// must be ready to catch it.
BattlePassReward_Chest::BattlePassReward_Chest(const std::string& id) : BattlePassReward(id) {
    for (const E_ITEM_RARITY rarity : EnumValues<E_ITEM_RARITY>()) {
        if (id == LowerName(rarity) + " chest") {
            Rarity = rarity;
            return;
        }
    }
    throw std::out_of_range("RarityID for chest doesnt match possible values");
}

std::string BattlePassReward_Chest::DisplayName() const {
    return FirstLetterUppercase(Rarity) + " Chest";
}

std::string BattlePassReward_Chest::FreeSpriteName() const {
    // The common chest's sprite carries no rarity in its name; the others append theirs after an
    // underscore.
    return Rarity == E_ITEM_RARITY::COMMON ? "TreasureChest" : "TreasureChest_" + FirstLetterUppercase(Rarity);
}

std::string BattlePassReward_Chest::Description() const {
    return "a " + DisplayName() + ".";
}

// The quantity is ignored and one chest is queued; the content rules hold chest rewards to a
// quantity of 1.
void BattlePassReward_Chest::GiveReward(int) {
    StoreAndQueueGameChest(Rarity);
    Log::Info("BattlePassReward_Chest.GiveReward: {} chest x 1", Rarity);
}

// Looks for a rarity's name anywhere in the id, in any case. An id that holds none of the four
// keeps the initial Rarity and is not refused, unlike a chest's.
BattlePassReward_Key::BattlePassReward_Key(const std::string& id) : BattlePassReward(id) {
    // "uncommon" holds "common", so it is tested first.
    const std::string lowered = ToLower(id);
    for (const E_ITEM_RARITY rarity :
         {E_ITEM_RARITY::UNCOMMON, E_ITEM_RARITY::COMMON, E_ITEM_RARITY::RARE, E_ITEM_RARITY::LEGENDARY}) {
        if (ContainsText(lowered, LowerName(rarity))) {
            Rarity = rarity;
            return;
        }
    }
}

std::string BattlePassReward_Key::FreeSpriteName() const {
    return "Key_" + FirstLetterUppercase(Rarity);
}

std::string BattlePassReward_Key::Description() const {
    const std::string rarity = FirstLetterUppercase(Rarity);
    return fmt::format("a {} Key.\nCollect 5 to gain a {} Chest.", rarity, rarity);
}

// Gives one key whatever the quantity, which the content rules hold to 1.
void BattlePassReward_Key::GiveReward(int) {
    PlayerProfile::LoadedProfile->GiveKey(Rarity);
    Log::Info("BattlePassReward_Key.GiveReward: {} key x 1", Rarity);
}

// Goes from the id to a size, from the size to a pool and from the pool to the entity that will be
// spawned. An id that names no size counts as small.
BattlePassReward_Mercenary::BattlePassReward_Mercenary(const std::string& id) : BattlePassReward(id) {
    const std::string lowered = ToLower(id);
    E_ENTITY_SIZE size = E_ENTITY_SIZE::SMALL;
    // Tested on its own before the others, because an id such as "extra large" also holds "large"
    // and could be taken for the smaller ship.
    if (ContainsText(lowered, "extra")) {
        size = E_ENTITY_SIZE::EXTRA_LARGE;
    } else {
        for (const E_ENTITY_SIZE member : EnumValues<E_ENTITY_SIZE>()) {
            if (ContainsText(lowered, LowerName(member))) {
                size = member;
                break;
            }
        }
    }
    // Small is the starting value, so any size without a branch below falls back to the small
    // ship.
    E_POOL_ENTITY pool = E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_SMALL;
    if (size == E_ENTITY_SIZE::MEDIUM)
        pool = E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_MEDIUM;
    else if (size == E_ENTITY_SIZE::LARGE)
        pool = E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_LARGE;
    else if (size == E_ENTITY_SIZE::EXTRA_LARGE)
        pool = E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_EXTRA_LARGE;
    MercenaryToSpawn = BrinkoEntitySpawner::GetEntity<BrinkoFriend>(pool);
}

std::string BattlePassReward_Mercenary::DisplayName() const {
    return MercenaryToSpawn ? MercenaryToSpawn->EntityName : "Mercenary";
}

std::string BattlePassReward_Mercenary::FreeSpriteName() const {
    // The picture follows the size of the entity that was found, not the words of the id. No
    // entity, or a size without a case, shows the small ship's picture.
    switch (MercenaryToSpawn ? MercenaryToSpawn->GetEntitySize() : E_ENTITY_SIZE::SMALL) {
    case E_ENTITY_SIZE::MEDIUM: return "BattlePass_Ship_Merc_KillMonger";
    case E_ENTITY_SIZE::LARGE: return "BattlePass_Ship_Merc_Deathicus";
    case E_ENTITY_SIZE::EXTRA_LARGE: return "BattlePass_Ship_Merc_Bruticus";
    default: return "BattlePass_Ship_Merc_Ratchet";
    }
}

std::string BattlePassReward_Mercenary::Description() const {
    return MercenaryToSpawn ? "mercenary " + MercenaryToSpawn->EntityName + "." : "a Mercenary.";
}

void BattlePassReward_Mercenary::GiveReward(int quantity) {
    if (!MercenaryToSpawn)
        return;
    // Each ship gets a new id of its own, so that several from one reward stay apart in the save.
    // A quantity of 0 or less spawns none.
    for (int i = 0; i < quantity; ++i)
        GameManager::SpawnSavedFriendly(*MercenaryToSpawn, MercenaryToSpawn->NumLives, SavedFriendlyAIData::NewId(), 0);
    Log::Info("BattlePassReward_Mercenary.GiveReward: {} x {}", DisplayName(), quantity);
}

void BattlePassReward_Dabloons::GiveReward(int quantity) {
    PlayerProfile::LoadedProfile->GiveDabloons(quantity);
    Log::Info("BattlePassReward_Dabloons.GiveReward: Dabloons x {}", quantity);
}

BattlePassReward_HealScrap::BattlePassReward_HealScrap(const std::string& id) : BattlePassReward(id) {
    const std::string lowered = ToLower(id);
    // Whatever names neither small nor medium counts as large, so Size is always one of the three
    // words that the methods below compare or print.
    Size = ContainsText(lowered, "small") ? "small" : ContainsText(lowered, "medium") ? "medium" : "large";
}

std::string BattlePassReward_HealScrap::DisplayName() const {
    return Capitalised(Size) + " Scrap";
}

std::string BattlePassReward_HealScrap::FreeSpriteName() const {
    return "Repair-Scrap-" + Capitalised(Size);
}

void BattlePassReward_HealScrap::GiveReward(int quantity) {
    // Health restored by one scrap: two medium ones ask for 400 in all.
    const int perScrap = Size == "small" ? 100 : Size == "medium" ? 200 : 300;
    const Ref<Ship> ship = GameManager::GetPlayer();
    const Ref<GameManager> manager = GameManager::Instance();
    // The healing is a routine spread over time, so it needs the game manager to run it as well as
    // a ship to heal.
    if (ship && manager)
        manager->StartRoutine(ship->GiveHealthOverTime_Lerped(quantity * perScrap, ScrapSteps, false));
    Log::Info("BattlePassReward_HealScrap.GiveReward: {} x {}", DisplayName(), quantity);
}

float BattlePassReward_HealScrap::PlayRewardSound() {
    // No margin is added here, so the wait is just what the sound call returns.
    return PlaySoundEffect(E_GAME_SFX::BURST_REPAIR);
}

void BattlePassReward_Lives::GiveReward(int quantity) {
    PlayerProfile::LoadedProfile->PlayerInventory.AddLives(quantity);
    Log::Info("BattlePassReward_Lives.GiveReward: Extra Lives x {}", quantity);
}

} // namespace BattlePass

} // namespace skerrow
