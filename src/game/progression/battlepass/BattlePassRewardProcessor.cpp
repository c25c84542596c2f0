/*
 * Turns a reward id into a reward object in two steps: DetermineRewardType sorts the id into a
 * type, and GetRewardByType looks up the maker for that type and calls it with the id. The makers
 * sit in one shared map that is filled on first use and can be emptied and refilled. Failures are
 * logged and come back as a null pointer, so callers must check the result.
 */
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/items/ShipItem.h"
#include "game/items/kinds/RewardItems.h"
#include "game/progression/battlepass/BattlePassRewardKinds.h"
#include "game/ship/Ship.h"

namespace skerrow {

namespace BattlePass {
namespace {

// Builds a throwaway Kind just to ask for its type, so no separate table of types has to be kept
// in step with the classes. try_emplace leaves an existing entry alone: running Initialize again
// does no harm, but of two kinds reporting the same type the first one registered wins.
template <class Kind>
void Register(std::map<E_BATTLE_PASS_REWARD_TYPE, BattlePassRewardProcessor::Maker>& registry) {
    registry.try_emplace(Kind().RewardType(), [](const std::string& id) { return std::make_shared<Kind>(id); });
}

} // namespace

// The map is created on the first call and handed out by mutable reference, so Initialize,
// EditorClear and the lookups all work on the same one.
std::map<E_BATTLE_PASS_REWARD_TYPE, BattlePassRewardProcessor::Maker>& BattlePassRewardProcessor::RewardTemplates() {
    static std::map<E_BATTLE_PASS_REWARD_TYPE, Maker> registry = Resettable(registry);
    return registry;
}

// A new reward kind needs a line here as well as a test in DetermineRewardType; without the line
// GetRewardByType logs an error and returns null for its type.
void BattlePassRewardProcessor::Initialize() {
    IsInitialized = true;
    auto& registry = RewardTemplates();
    Register<BattlePassReward_Item>(registry);
    Register<BattlePassReward_Boost>(registry);
    Register<BattlePassReward_Ship>(registry);
    Register<BattlePassReward_Currency>(registry);
    Register<BattlePassReward_Goods>(registry);
    Register<BattlePassReward_XP>(registry);
    Register<BattlePassReward_Chest>(registry);
    Register<BattlePassReward_Key>(registry);
    Register<BattlePassReward_Mercenary>(registry);
    Register<BattlePassReward_Dabloons>(registry);
    Register<BattlePassReward_HealScrap>(registry);
    Register<BattlePassReward_Lives>(registry);
}

// Lowers the flag together with emptying the map, so the next GetRewardByType fills it again.
void BattlePassRewardProcessor::EditorClear() {
    IsInitialized = false;
    RewardTemplates().clear();
}

std::shared_ptr<BattlePassReward> BattlePassRewardProcessor::GetRewardByType(E_BATTLE_PASS_REWARD_TYPE rewardType,
                                                                             const std::string& id) {
    if (rewardType == E_BATTLE_PASS_REWARD_TYPE::NONE) {
        Log::Error("BattlePassRewardProcessor.GetRewardByType: {} CANNOT have rewardType equal NONE!", id);
        return nullptr;
    }
    if (!IsInitialized)
        Initialize();
    // Covers a map that lacks the type although the flag is set, by rebuilding it once. A type
    // that is still absent afterwards ends in the throw below.
    if (!RewardTemplates().contains(rewardType)) {
        EditorClear();
        Initialize();
    }
    // The catch serves both the missing maker and a constructor that refuses its id, such as a
    // chest with an unknown name. Either way the caller gets null and not an exception.
    try {
        const auto maker = RewardTemplates().find(rewardType);
        if (maker == RewardTemplates().end())
            throw std::out_of_range("no kind reports this type");
        return maker->second(id);
    } catch (const std::exception& failure) {
        Log::Error("BattlePassRewardProcessor.GetRewardType {} {} error:\n{}", rewardType, id, failure.what());
        return nullptr;
    }
}

// The first matching test wins, so the order is part of the result. Exact lookups of items and
// ships come before the loose substring tests, which keeps a ship whose id happens to contain
// "key" a SHIP. An id such as "scrap_key" that passes the earlier tests becomes KEY, because that
// test precedes the one for scrap.
E_BATTLE_PASS_REWARD_TYPE BattlePassRewardProcessor::DetermineRewardType(std::string_view id) {
    using enum E_BATTLE_PASS_REWARD_TYPE;
    if (id.empty())
        return NONE;
    if (IsActiveOrPassiveWeapon(id))
        return ITEM;
    if (Ship::DoesExist(id))
        return SHIP;
    // IsCurrency is true for dabloons too; without the second condition they would stop here and
    // the DABLOONS branch could not be reached.
    if (IsCurrency(id) && !IsDabloons(id))
        return CURRENCY;
    if (IsGoods(id))
        return GOODS;
    if (ToLower(id) == "xp")
        return XP;
    if (IsBoost(id))
        return BOOST;
    if (IsChest(id))
        return CHEST;
    if (ToLowerContains(id, "key"))
        return KEY;
    if (ToLowerContains(id, "mercenary"))
        return MERCENARY;
    if (IsDabloons(id))
        return DABLOONS;
    if (ToLowerContains(id, "scrap"))
        return SCRAP;
    if (ToLowerContains(id, "extra_life"))
        return LIVES;
    return NONE;
}

// Accepts every known item type except CONSUMABLE. An id with no item type gives an empty optional
// and so false.
bool BattlePassRewardProcessor::IsActiveOrPassiveWeapon(std::string_view id) {
    const std::optional<E_ITEM_TYPE> type = ShipItem::GetItemType(id);
    return type && *type != E_ITEM_TYPE::CONSUMABLE;
}

// Compares the whole id with the enum names, ignoring case, so "Gold" matches GOLD. Dabloons are
// the exception and match by substring.
bool BattlePassRewardProcessor::IsCurrency(std::string_view id) {
    const std::string lowered = ToLower(id);
    for (const E_CURRENCY_TYPE type : EnumValues<E_CURRENCY_TYPE>())
        if (lowered == ToLower(EnumName(type)))
            return true;
    return IsDabloons(id);
}

bool BattlePassRewardProcessor::IsDabloons(std::string_view id) {
    return ToLowerContains(id, "dabloon");
}

bool BattlePassRewardProcessor::IsGoods(std::string_view id) {
    const std::string lowered = ToLower(id);
    return lowered == "goods" || lowered == "good";
}

bool BattlePassRewardProcessor::IsBoost(std::string_view id) {
    // An unknown id is harmless: dynamic_cast on a null pointer gives null, hence false.
    return dynamic_cast<const Item_Perk*>(ShipItem::GetItemById(id).Get()) != nullptr;
}

// Needs both "chest" and the name of a rarity somewhere in the id. This is looser than the
// constructor of BattlePassReward_Chest, which wants an exact name, so an id can pass here and
// still yield a null reward.
bool BattlePassRewardProcessor::IsChest(std::string_view id) {
    if (!ToLowerContains(id, "chest"))
        return false;
    for (const E_ITEM_RARITY rarity : EnumValues<E_ITEM_RARITY>())
        if (ToLowerContains(id, EnumName(rarity)))
            return true;
    return false;
}

// Stores the lookup in the out parameter and returns it too, so a caller can test it inside a
// condition. The old value of ship is overwritten even when the lookup finds nothing.
Ref<Ship> BattlePassRewardProcessor::GetShip(std::string_view id, Ref<Ship>& ship) {
    return ship = Ship::GetPlayerShip(id);
}

} // namespace BattlePass

} // namespace skerrow
