/*
 * Draws the cards of a chest, shuffles and readies them, and hands cards or ad gold to the loaded
 * profile. A draw object picks a rarity from a curve for each card, chooses between item and
 * consumable with a second curve, then takes a random entry from the pool of that rarity. Its
 * Rewards list is both the result and the memory of what this chest has drawn, so each card must
 * be added before the next is drawn. The populate functions make a new draw object per chest, and
 * giving is a separate, later step that ends in a save.
 */
#include "game/progression/rewards/BrinkoRewards.h"

#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/data/RandomFromCurve.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/PlayerLevel.h"
#include "game/items/ShipItem.h"
#include "game/items/kinds/RewardItems.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BossItemReward.h"
#include "game/progression/rewards/ChestRewardsData.h"
#include "game/services/audio/BrinkoAudioManager.h"

#include <array>
#include <string_view>

namespace skerrow {
namespace {

constexpr int CardsPerChest = 3;
constexpr float MusicVolumeAfterAd = 0.25f;

/// Left out of every pool in the main menu, where they could not be used.
const std::array<const TypeInfo*, 1> ExcludedTypesInMainMenu{&Item_Scrap::StaticType()};

// With a GameManager present nothing is excluded, so the type list matters only outside a running
// game. IsA is asked of the runtime type, so kinds derived from a listed type can be caught too.
bool IsExcludedHere(const ShipItem& item) {
    if (GameManager::Instance())
        return false;
    return std::ranges::any_of(ExcludedTypesInMainMenu,
                               [&](const TypeInfo* kind) { return item.RuntimeType().IsA(*kind); });
}

// PickFrom walks down and stops at COMMON, and the consumable curve's path is built from the
// rarity's name, so both need a value inside the enum's range.
E_ITEM_RARITY Clamped(E_ITEM_RARITY rarity) {
    return static_cast<E_ITEM_RARITY>(
        std::clamp(ToInt(rarity), ToInt(E_ITEM_RARITY::COMMON), ToInt(E_ITEM_RARITY::LEGENDARY)));
}

/// Keeps the first of each item.
void Deduplicate(std::vector<Ref<ShipItem>>& items) {
    std::vector<Ref<ShipItem>> unique;
    for (const Ref<ShipItem>& item : items)
        if (item && std::ranges::find(unique, item) == unique.end())
            unique.push_back(item);
    items = std::move(unique);
}

E_ITEM_RARITY DrawRarity(const std::string& curvePath) {
    return Resources::Require<RandomRarityFromCurve>(curvePath).GetRarity();
}

} // namespace

std::string ChestRewardsData::ToString() const {
    std::string text = GenerateUniqueChestRewards::RarityName(ChestRarity) + " Rewards: ";
    for (size_t i = 0; i < Rewards.size(); ++i) {
        if (i > 0)
            text += ", ";
        // A null slot is printed as "none", so the text still shows one entry per slot.
        text += Rewards[i] ? Rewards[i]->ID : std::string("none");
    }
    return text;
}

// The draw.
std::string GenerateUniqueChestRewards::RarityName(E_ITEM_RARITY rarity) {
    std::string name = ToLower(EnumName(rarity));
    // The empty check guards name[0], and the cast is needed because toupper is undefined for
    // negative char values.
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// Chest level 2 and card 3 give "Curves/Chests/Lv2/Curve_ChestCard3". Cards count from 1.
std::string GenerateUniqueChestRewards::GameCardCurvePath(int chestLevel, int card) {
    return fmt::format("Curves/Chests/Lv{0}/Curve_ChestCard{1}", chestLevel, card);
}

std::string GenerateUniqueChestRewards::StoredCardCurvePath(E_ITEM_RARITY rarity, int card) {
    return fmt::format("Curves/Chests/{0}/Curve_ChestCard{1}", RarityName(rarity), card);
}

std::string GenerateUniqueChestRewards::ConsumableCurvePath(E_ITEM_RARITY rarity) {
    return "Curves/Chests/Curve_Consumable_" + RarityName(rarity);
}

std::vector<Ref<ShipItem>> GenerateUniqueChestRewards::Pool(E_ITEM_RARITY rarity, bool consumables) const {
    std::vector<Ref<ShipItem>> pool;
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (item && item->CanBeChestReward && item->IsConsumable() == consumables && item->ItemRarity == rarity &&
            !IsExcludedHere(*item))
            pool.push_back(item);
    return pool;
}

// Repeats are dropped as well as drawn cards: an item listed twice, as boss items can be, would
// otherwise have twice the chance of the others.
std::vector<Ref<ShipItem>> GenerateUniqueChestRewards::WithoutDrawn(std::vector<Ref<ShipItem>> pool) const {
    std::erase_if(pool, [&](const Ref<ShipItem>& item) { return std::ranges::find(Rewards, item) != Rewards.end(); });
    Deduplicate(pool);
    return pool;
}

std::vector<Ref<ShipItem>> GenerateUniqueChestRewards::GenerateRewardPool(E_ITEM_RARITY rarity) const {
    return WithoutDrawn(Pool(rarity, false));
}

std::vector<Ref<ShipItem>> GenerateUniqueChestRewards::GenerateConsumeableRewardPool(E_ITEM_RARITY rarity) const {
    return WithoutDrawn(Pool(rarity, true));
}

// Tries the asked rarity first and steps down one rarity for each empty pool, logging each miss.
// With no legendary or rare card left, for example, a legendary request logs twice and returns an
// uncommon one. Null comes back only when the common pool is empty even with drawn cards allowed
// again.
Ref<ShipItem> GenerateUniqueChestRewards::PickFrom(E_ITEM_RARITY rarity, bool consumables) const {
    const char* error = consumables ? "GetRandomConsumableItem item is NULL" : "TryGetItemOfRarity item is NULL!";
    for (rarity = Clamped(rarity);; rarity = RarityBelow(rarity)) {
        // GenerateRewardPool is virtual, so a stored chest's wider pool is used here at each step
        // down.
        const std::vector<Ref<ShipItem>> pool =
            consumables ? GenerateConsumeableRewardPool(rarity) : GenerateRewardPool(rarity);
        // The index relies on Random.Int leaving out its upper bound; the pool's size itself would
        // be past the end.
        if (!pool.empty())
            return pool[Random.Int(0, static_cast<int>(pool.size()))];
        Log::Error("{0}", error);
        if (rarity == E_ITEM_RARITY::COMMON)
            break;
    }
    // Nothing common is left that this chest has not drawn: a card may come twice rather than never.
    std::vector<Ref<ShipItem>> again = Pool(E_ITEM_RARITY::COMMON, consumables);
    Deduplicate(again);
    if (again.empty()) {
        Log::Error("GenerateUniqueChestRewards: no {0} chest card at all", consumables ? "consumable" : "item");
        return nullptr;
    }
    return again[Random.Int(0, static_cast<int>(again.size()))];
}

Ref<ShipItem> GenerateUniqueChestRewards::TryGetItemOfRarity(E_ITEM_RARITY rarity) const {
    return PickFrom(rarity, false);
}

Ref<ShipItem> GenerateUniqueChestRewards::GetRandomConsumableItem(E_ITEM_RARITY rarity) const {
    const Ref<ShipItem> card = PickFrom(rarity, true);
    if (card)
        card->Init();
    return card;
}

// Success on this curve means an item, failure a consumable. When getItem is false the curve is
// still read, but the result is a consumable either way.
Ref<ShipItem> GenerateUniqueChestRewards::GetRandomItemOfRarity(E_ITEM_RARITY rarity, bool getItem) {
    const bool item = Resources::Require<RandomBoolFromCurve>(ConsumableCurvePath(Clamped(rarity))).Success();
    return item && getItem ? TryGetItemOfRarity(rarity) : GetRandomConsumableItem(rarity);
}

std::vector<Ref<ShipItem>> GenerateUniqueChestRewards_Game::GenerateRewards(int) {
    Rewards.clear();
    const int chestLevel = BrinkoStatics::CalculateChestLevelFromPlayerLevel();
    for (int card = 1; card <= CardsPerChest; ++card) {
        const E_ITEM_RARITY rarity = DrawRarity(GameCardCurvePath(chestLevel, card));
        // True for an empty list, so the first card may be an item. Once one item is in, the rest
        // are forced to consumables: after a consumable and then a cannon, the third card must be
        // a consumable.
        const bool allowed =
            std::ranges::all_of(Rewards, [](const Ref<ShipItem>& drawn) { return drawn && drawn->IsConsumable(); });
        // A null draw is skipped rather than stored, so a chest can hold fewer than three cards
        // but no null ones.
        if (const Ref<ShipItem> drawn = GetRandomItemOfRarity(rarity, allowed))
            Rewards.push_back(drawn);
    }
    return Rewards;
}

std::vector<Ref<ShipItem>> GenerateUniqueChestRewards_IAP::GenerateRewards(E_ITEM_RARITY rarity) {
    Rewards.clear();
    // Unlike a game chest, getItem is true for each card, so all three may be items.
    for (int card = 1; card <= CardsPerChest; ++card)
        if (const Ref<ShipItem> drawn = GetRandomItemOfRarity(DrawRarity(StoredCardCurvePath(rarity, card)), true))
            Rewards.push_back(drawn);
    return Rewards;
}

// The additions skip the filter in Pool, so they take part whatever their CanBeChestReward says.
// If one is in the base pool too, WithoutDrawn reduces it to a single entry.
std::vector<Ref<ShipItem>> GenerateUniqueChestRewards_IAP::GenerateRewardPool(E_ITEM_RARITY rarity) const {
    std::vector<Ref<ShipItem>> pool = Pool(rarity, false);
    switch (rarity) {
    case E_ITEM_RARITY::RARE:
    case E_ITEM_RARITY::LEGENDARY:
        std::ranges::copy(BossItemReward::GetAllBossItemsOfRarity(rarity), std::back_inserter(pool));
        break;
    case E_ITEM_RARITY::UNCOMMON:
        for (const Ref<ShipItem>& item : ShipItem::AllItems())
            if (item && item->ID == "steel_trap")
                pool.push_back(item);
        break;
    case E_ITEM_RARITY::COMMON: break;
    }
    return WithoutDrawn(std::move(pool));
}

// The static operations.
namespace BrinkoRewards {

std::vector<Ref<ShipItem>> PopulateChest(int level) {
    std::vector<Ref<ShipItem>> rewards = GenerateUniqueChestRewards_Game().GenerateRewards(level);
    return ShuffleRewards(rewards);
}

std::vector<Ref<ShipItem>> PopulateChestIAPChest(E_ITEM_RARITY rarity) {
    std::vector<Ref<ShipItem>> rewards = GenerateUniqueChestRewards_IAP().GenerateRewards(rarity);
    return ShuffleRewards(rewards);
}

std::vector<Ref<ShipItem>> PopulateChestWithTutorialItems() {
    constexpr std::array<std::string_view, 3> TutorialItems{"ShipRepair_Tutorial", "tutorial_blinky", "gold_tutorial"};
    std::vector<Ref<ShipItem>> rewards;
    // An id without an item is left out, which makes the chest smaller instead of putting a null
    // card in it.
    for (const std::string_view id : TutorialItems)
        if (const Ref<ShipItem> item = ShipItem::GetItemById(id))
            rewards.push_back(item);
    return ShuffleRewards(rewards);
}

// Each position swaps with a random one from itself to the end. With three cards, position 0 picks
// from 0 to 2, position 1 from 1 to 2, and position 2 stays. Consumables were already readied when
// drawn, so Init runs on them a second time here.
std::vector<Ref<ShipItem>>& ShuffleRewards(std::vector<Ref<ShipItem>>& rewards) {
    const int count = static_cast<int>(rewards.size());
    for (int i = 0; i < count; ++i)
        std::swap(rewards[i], rewards[Random.Int(i, count)]);
    for (const Ref<ShipItem>& item : rewards)
        if (item)
            item->Init();
    return rewards;
}

std::vector<Ref<ShipItem>> ShuffleRewardsNewArray(const std::vector<Ref<ShipItem>>& rewards) {
    std::vector<Ref<ShipItem>> copy = rewards;
    // ShuffleRewards returns a reference to the local copy; returning by value here copies the
    // list out before that local is gone.
    return ShuffleRewards(copy);
}

namespace {

enum class Report { Switchable, Always };

/// Stored chests report a refusal to the engine's log; the rest go through the part of it that can be switched off.
bool Give(const std::vector<Ref<ShipItem>>& rewards, E_ITEM_SOURCE source, Report report = Report::Switchable) {
    const auto refuse = [report](std::string_view why) {
        if (report == Report::Always)
            Log::Error("{}", why);
        else
            BrinkoDebug::LogError(why);
        return false;
    };
    if (rewards.empty())
        return refuse("No rewards to give!");
    if (!PlayerProfile::LoadedProfile)
        return refuse("The loaded profile is null!");
    // Some cards save as they are given, such as dabloons, a level or a pirate-rank chest: every card of the opening
    // reaches the file in the one write at the end, or none does.
    const PlayerProfile::OneWrite oneWrite;
    // Runs inside the scope of oneWrite, which has to be alive before the first card is given.
    for (const Ref<ShipItem>& item : rewards)
        if (item)
            item->TryGiveAsReward(source);
    PlayerProfile::SaveProfile();
    return true;
}

} // namespace

void GiveRewards(const std::vector<Ref<ShipItem>>& rewards) {
    Give(rewards, E_ITEM_SOURCE::CHEST);
}

void GiveRewards(const std::vector<Ref<ShipItem>>& rewards, E_ITEM_SOURCE source) {
    Give(rewards, source);
}

void GiveRewardsIAP(const std::vector<Ref<ShipItem>>& rewards) {
    Give(rewards, E_ITEM_SOURCE::CHEST_IAP, Report::Always);
}

// Each manager and the profile are checked separately, so a missing one skips only its own step.
// The event is raised and the save requested in any case.
void GiveGoldFromAd() {
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->SetBGMVolume(MusicVolumeAfterAd);
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->PlayerInventory.GiveCurrencySingle(E_CURRENCY_TYPE::GOLD, GOLD_REWARD_FROM_AD,
                                                                         E_REWARD_SOURCE_TYPE::AD, true);
    if (BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->PlayDedicatedSFX(E_DEDICATED_GAME_SFX::MAKE_TRANSACTION, 1, false, false);
    // Raised before the save, so profile changes that listeners make during the call come ahead of
    // it.
    OnGoldAdWatched.Raise(GOLD_REWARD_FROM_AD);
    PlayerProfile::SaveProfile();
}

} // namespace BrinkoRewards
} // namespace skerrow
