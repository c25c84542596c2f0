/*
 * Carries out the rewards for pirate ranks: a chest, a key, timed boosts, currency or experience.
 * Currency and experience first draw a random choice from their lists, write it out as save text,
 * and later read that text back when the reward is given, so the writing and reading formats must
 * stay in step. The drawn choice is also kept in the object, where descriptions and effects read
 * it.
 */
#include "game/progression/rewards/PirateRankReward.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Texts.h"
#include "game/hud/InGameHUD.h"
#include "game/items/ShipItem.h"
#include "game/items/kinds/RewardItems.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/ChestQueue.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"

#include <charconv>

namespace skerrow {

REFLECT(PirateRankReward, Asset);
REFLECT(PirateRankReward_Chest, PirateRankReward);
REFLECT(PirateRankReward_Key, PirateRankReward);
REFLECT(PirateRankReward_Boost, PirateRankReward);
REFLECT(PirateRankReward_BoostXP, PirateRankReward_Boost);
REFLECT(PirateRankReward_BoostGold, PirateRankReward_Boost);
REFLECT(PirateRankReward_BoostGoods, PirateRankReward_Boost);
REFLECT(PirateRankReward_Currency, PirateRankReward, FIELDS(CurrencyPool));
REFLECT(PirateRankReward_XP, PirateRankReward, FIELDS(Amounts));

namespace {

constexpr char Separator = '#';

/// A whole number, or 0.
int ReadWhole(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

// The chest is handed over here and not in GiveReward, which is empty for this kind.
void PirateRankReward_Chest::OnRewardCollected() {
    StoreAndQueueGameChest(E_ITEM_RARITY::COMMON);
}

// Needs a loaded profile, as do the currency and experience rewards when they give something.
void PirateRankReward_Key::GiveReward(const std::string&) {
    PlayerProfile::LoadedProfile->GiveKey();
}

Ref<Item_Perk> PirateRankReward_Boost::ItemPerk() const {
    // Null both for an unknown id and for an item that is not a perk; the callers below test for
    // it.
    return dynamic_cast<Item_Perk*>(ShipItem::GetItemById(PerkItemId()).Get());
}

std::string PirateRankReward_Boost::GetRewardName() {
    const Ref<Item_Perk> perk = ItemPerk();
    return perk ? perk->ItemName : "";
}

std::string PirateRankReward_Boost::GetRewardIcon() {
    const Ref<Item_Perk> perk = ItemPerk();
    return perk ? perk->IconName : "";
}

std::string PirateRankReward_Boost::GetLongRewardDescription() const {
    const Ref<Item_Perk> perk = ItemPerk();
    return perk ? perk->GetPerkShortDescription() : "";
}

void PirateRankReward_Boost::GiveReward(const std::string&) {
    if (const Ref<Item_Perk> perk = ItemPerk())
        perk->TryGiveAsReward(E_ITEM_SOURCE::PIRATE_RANK_LEVEL_UP);
}

void PirateRankReward_Currency::Initialize() {
    if (!CurrencyPool.empty())
        SelectedCurrency = GetRandom(CurrencyPool);
}

// Draws only while no amount is above zero, so the name, icon and save text all refer to one and
// the same pack.
void PirateRankReward_Currency::InitializeIfEmpty() {
    if (!SelectedCurrency.HasOneCurrencyAboveZero())
        Initialize();
}

std::string PirateRankReward_Currency::GetRewardName() {
    InitializeIfEmpty();
    return "Mega Pack";
}

std::string PirateRankReward_Currency::GetRewardIcon() {
    InitializeIfEmpty();
    return "Combo";
}

// Being const, it does not draw: before a pack is chosen the text is empty.
std::string PirateRankReward_Currency::GetLongRewardDescription() const {
    std::string text;
    for (const E_CURRENCY_TYPE type : EnumValues<E_CURRENCY_TYPE>()) {
        const int amount = SelectedCurrency.GetCurrencyAmount(type);
        if (amount <= 0)
            continue;
        if (type != E_CURRENCY_TYPE::GOLD)
            text += ' ';
        text += BrinkoStatics::GetCurrencyIcon(type) + std::to_string(amount);
    }
    return text;
}

std::string PirateRankReward_Currency::GenerateSaveData() {
    InitializeIfEmpty();
    const Currency& pack = SelectedCurrency;
    return fmt::format("{}#{}#{}#{}#{}", pack.Gold, pack.Emerald, pack.Sapphire, pack.Ruby, pack.Diamond);
}

Currency PirateRankReward_Currency::GetCurrency(std::string_view info) const {
    if (info.find(Separator) == std::string_view::npos)
        return CurrencyPool.empty() ? Currency() : GetRandom(CurrencyPool);
    // "10#0#5" becomes 10, 0, 5 and is padded with zeros to five fields; fields past the fifth are
    // dropped.
    std::vector<int> fields;
    while (true) {
        const size_t cut = info.find(Separator);
        fields.push_back(ReadWhole(info.substr(0, cut)));
        if (cut == std::string_view::npos)
            break;
        info.remove_prefix(cut + 1);
    }
    fields.resize(5);
    // The field order must match the one GenerateSaveData writes.
    return {.Gold = fields[0], .Emerald = fields[1], .Sapphire = fields[2], .Ruby = fields[3], .Diamond = fields[4]};
}

void PirateRankReward_Currency::GiveReward(const std::string& rewardInfo) {
    const std::optional<Currency> pack = Currency::TryParse(rewardInfo, Separator);
    // Set even when parsing fails, so that PlayRewardEffects, which reads SelectedCurrency, does
    // not show an earlier pack that was not given.
    SelectedCurrency = pack.value_or(Currency());
    if (pack)
        PlayerProfile::LoadedProfile->PlayerInventory.GiveWholeCurrency(*pack);
}

void PirateRankReward_Currency::PlayRewardEffects() {
    PlaySoundEffect(E_GAME_SFX::CURRENCY_REWARD);
    if (InGameHUD::Instance)
        InGameHUD::Instance->SpawnCurrencyParticles(SelectedCurrency);
}

void PirateRankReward_XP::Initialize() {
    if (!Amounts.empty())
        AmountToGive = GetRandom(Amounts);
}

void PirateRankReward_XP::SetData(const std::string& data) {
    AmountToGive = ReadWhole(data);
}

std::string PirateRankReward_XP::GenerateSaveData() {
    if (AmountToGive < 1)
        Initialize();
    return std::to_string(AmountToGive);
}

// The text's amount replaces any held one: "250" gives 250, while unreadable text reads as 0 and
// leads to a fresh draw from Amounts.
void PirateRankReward_XP::GiveReward(const std::string& rewardInfo) {
    AmountToGive = ReadWhole(rewardInfo);
    if (AmountToGive < 1)
        Initialize();
    const Ref<Ship> ship = GameManager::GetPlayer();
    // Without a player ship the experience is still given, placed at the origin.
    const Vec3 place = ship ? ship->GetDamageTargetPosition() : Vec3(0);
    PlayerProfile::LoadedProfile->GiveXp(AmountToGive, place, E_REWARD_SOURCE_TYPE::WORLD);
}

} // namespace skerrow
