/*
 * Changes the player's money, goods, dabloons, ad skips, lives and chests, and reads the boosts
 * that enlarge some of the gains. A gain of gold or goods may first pass through Boosted, which
 * takes its factor from the loaded profile's perk. The balance changes next, then the event is
 * raised, and a save comes last, so listeners and the file both get the new balance. World gold
 * and goods are also counted in the loaded profile's current run. Spending does not test the
 * balance, so a price has to be checked beforehand with the HasEnough methods.
 */
#include "game/profile/Inventory.h"

#include "engine/base/Saturating.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/PlayerPerk.h"
#include "game/structures/StructureCost.h"

namespace skerrow {

namespace {

constexpr int MaxLivesAfterTaking = 10;

// Without a HUD or a player ship the text is dropped, while the caller still credits the amount.
void ThrowPickupText(Event<const std::string&>& listeners, E_SPRITE_INDEX icon, int amount) {
    if (InGameHUD::Instance && GameManager::GetPlayer(false))
        listeners.Raise(BrinkoStatics::GetCurrencyIcon(icon, std::to_string(amount), false));
}

PlayerRunStats& CurrentRun() {
    return PlayerProfile::LoadedProfile->CurrentRunStats;
}

// The last chest takes its entry with it, so a rarity that is used up leaves no zero behind. A
// rarity that is not held is ignored.
void TakeOne(Inventory::ChestCounts& chests, E_ITEM_RARITY rarity) {
    const auto entry = chests.find(rarity);
    if (entry == chests.end())
        return;
    if (entry->second > 1)
        --entry->second;
    else
        chests.erase(entry);
}

} // namespace

bool Inventory::HasEnoughToPurchaseStructureCost(const StructureCost& cost) const {
    return PlayerCurrency.Gold >= cost.Gold && HasEnoughGoods(cost.Goods);
}

void Inventory::GiveCurrencySingle(E_CURRENCY_TYPE type, int amount, E_REWARD_SOURCE_TYPE source, bool shouldSave) {
    if (amount < 1)
        return;
    if (type == E_CURRENCY_TYPE::GOLD && source == E_REWARD_SOURCE_TYPE::WORLD) {
        // The boosted amount replaces the original before the text, the run's count and the purse
        // use it, so all three agree. With a perk value of 1.5, 3 gold become 4.5 and then 5.
        amount = Boosted(amount, E_PERK_TYPE::GOLD);
        const bool boosted = GetIsPerkActive(E_PERK_TYPE::GOLD);
        ThrowPickupText(ThrowGoldText, boosted ? E_SPRITE_INDEX::GOLD_MULTIPLIER : E_SPRITE_INDEX::GOLD, amount);
        Increase(CurrentRun().GoldGained, amount);
    }
    PlayerCurrency.SetCurrencyAmount(type, amount);
    OnCurrencyUpdated.Raise();
    if (shouldSave)
        PlayerProfile::SaveProfile();
}

void Inventory::GiveWholeCurrency(Currency currency, E_REWARD_SOURCE_TYPE source, bool shouldSave) {
    // Must come before the boost, because the run counts what was found: at a perk value of 2, 100
    // world gold add 100 to the run and 200 to the purse. The gems are never boosted here.
    if (source == E_REWARD_SOURCE_TYPE::WORLD)
        Increase(CurrentRun().GoldGained, currency.Gold);
    currency.Gold = Boosted(currency.Gold, E_PERK_TYPE::GOLD);
    GiveWholeCurrency(currency);
    if (shouldSave)
        PlayerProfile::SaveProfile();
}

void Inventory::GiveWholeCurrency(Currency currency) {
    PlayerCurrency.GiveCurrency(currency);
    OnCurrencyUpdated.Raise();
}

void Inventory::TakeCurreny(Currency cost) {
    PlayerCurrency.TakeCurrency(cost);
    OnCurrencyUpdated.Raise();
    PlayerProfile::SaveProfile();
}

void Inventory::GiveGoods(int amount) {
    if (amount < 1)
        return;
    amount = Boosted(amount, E_PERK_TYPE::GOODS);
    const bool boosted = GetIsPerkActive(E_PERK_TYPE::GOODS);
    ThrowPickupText(ThrowGoodsText, boosted ? E_SPRITE_INDEX::GOODS_MULTIPLIER : E_SPRITE_INDEX::GOODS_SMALL, amount);
    Increase(PlayerGoods, amount);
    Increase(CurrentRun().GoodsGained, amount);
    OnCurrencyUpdated.Raise();
}

void Inventory::TakeGoods(int amount) {
    Deplete(PlayerGoods, amount);
    OnCurrencyUpdated.Raise();
    PlayerProfile::SaveProfile();
}

void Inventory::GiveDabloons(int amount) {
    // A negative amount counts as 0, so giving cannot take dabloons away.
    Increase(CollectedDabloons, std::max(amount, 0));
}

void Inventory::TakeDabloons(int amount) {
    Deplete(CollectedDabloons, amount);
    PlayerProfile::SaveProfile();
}

void Inventory::InitRewardAdSkips(int value) {
    NumRewardAdSkips = value;
    OnRewardedAdSkipsChangedEvent.Raise(value);
}

void Inventory::GiveRewardAdSkip(int quantity) {
    // TakeRewardAdSkip comes through here with -1, so the floor of 0 covers spending as well.
    // Going through InitRewardAdSkips makes the event carry the final number.
    InitRewardAdSkips(std::max(SaturatingAdd(NumRewardAdSkips, quantity), 0));
}

void Inventory::AddLives(int value) {
    Increase(NumLives, value);
}

void Inventory::TakeLife() {
    // The cap applies only when a life is lost: 15 lives become 10, not 14, while 5 become 4 and 0
    // stays 0.
    NumLives = std::clamp(SaturatingSubtract(NumLives, 1), 0, MaxLivesAfterTaking);
}

void Inventory::GiveChest(E_ITEM_RARITY rarity, int amount) {
    // The map makes a missing rarity's entry at 0 before the amount is added.
    Increase(SavedChests[rarity], amount);
    OnChestsChanged.Raise();
}

void Inventory::GiveGameChest(E_ITEM_RARITY rarity, int amount) {
    Increase(SavedGameChests[rarity], amount);
    OnChestsChanged.Raise();
}

void Inventory::TakeChest(E_ITEM_RARITY rarity) {
    TakeOne(SavedChests, rarity);
    OnChestsChanged.Raise();
}

void Inventory::TakeGameChest(E_ITEM_RARITY rarity) {
    TakeOne(SavedGameChests, rarity);
    OnChestsChanged.Raise();
}

std::vector<Inventory::ChestRarityData> Inventory::GetChestRarities() const {
    std::vector<ChestRarityData> chests;
    // Wheel chests are laid down before game chests, and the stable sort keeps that order within a
    // rarity. The floor of 0 matters because a negative count would turn into a huge number of
    // copies.
    for (bool isGameChest : {false, true})
        for (const auto& [rarity, count] : isGameChest ? SavedGameChests : SavedChests)
            chests.insert(chests.end(), std::max(count, 0), {rarity, isGameChest});
    std::ranges::stable_sort(chests, std::greater(), &ChestRarityData::Rarity);
    return chests;
}

Ref<PlayerPerk> Inventory::GetPerk(E_PERK_TYPE type) const {
    return PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->TryGetPerk(type) : nullptr;
}

float Inventory::GetPerkValue(E_PERK_TYPE type) const {
    const auto perk = GetPerk(type);
    // A factor of 1 leaves amounts as they are when no profile is loaded.
    return perk ? perk->GetValue() : 1;
}

bool Inventory::GetIsPerkActive(E_PERK_TYPE type) const {
    const auto perk = GetPerk(type);
    return perk && perk->IsActive();
}

int Inventory::Boosted(int amount, E_PERK_TYPE type) const {
    return CeilToInt(GetPerkValue(type) * static_cast<float>(amount));
}

} // namespace skerrow
