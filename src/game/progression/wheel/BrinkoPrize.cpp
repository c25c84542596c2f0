/*
 * Defines the prizes of the wheel: a catalogue of assets under WheelPrizes/ and, for each kind,
 * how it is worded, paid, shown and explained. For prizes with an amount, Init draws it once or
 * SetPrizeAmountFromText reads it back, and the text and GivePrize then use that same Amount.
 * Payouts go to the loaded profile or its inventory, and without one nothing is paid.
 * PostPrizeGiven opens the window that explains the kind of prize, where there is one.
 */
#include "game/progression/wheel/BrinkoPrize.h"

#include "engine/assets/Catalogue.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/tutorial/GraphicWindowType.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BrinkoRewards.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/PlayerPerk.h"
#include "game/weapons/effects/RewardParticles.h"

namespace skerrow {

namespace {

Catalogue<BrinkoPrize> prizes("WheelPrizes/");

// A missing particle gives an empty list and not a list with a null in it, so callers can play
// every entry.
BrinkoPrize::ParticleList Shower(const Ref<CurrencyParticle>& particle) {
    if (!particle)
        return {};
    return {&particle->ParticleSystemComp()};
}

} // namespace

REFLECT(BrinkoPrize, Asset, FIELDS(ID, Rarity, IconName, CurveConfig));
REFLECT(BrinkoPrize_Consumeable, BrinkoPrize, FIELDS(ShouldRound, RoundToNearest, AmountToGiveRange));
REFLECT(BrinkoPrize_Currency, BrinkoPrize_Consumeable, FIELDS(CurrencyType));
REFLECT(BrinkoPrize_Chest, BrinkoPrize);
REFLECT(BrinkoPrize_Dabloons, BrinkoPrize_Consumeable);
REFLECT(BrinkoPrize_ExtraLife, BrinkoPrize_Consumeable);
REFLECT(BrinkoPrize_Goods, BrinkoPrize_Consumeable);
REFLECT(BrinkoPrize_Key, BrinkoPrize_Consumeable);
REFLECT(BrinkoPrize_Perk, BrinkoPrize, FIELDS(PerkTemplate, DayDuration, HourDuration, MinuteDuration));
REFLECT(BrinkoPrize_Rank, BrinkoPrize_Consumeable);
REFLECT(BrinkoPrize_ShipItem, BrinkoPrize, FIELDS(ItemID));
REFLECT(BrinkoPrize_XP, BrinkoPrize_Consumeable);

const std::vector<Ref<BrinkoPrize>>& BrinkoPrize::AllPrizes() {
    return prizes.All();
}

Ref<BrinkoPrize> BrinkoPrize::GetPrizeByID(std::string_view id) {
    // An empty id is turned away before the search, as it would otherwise match an asset whose ID
    // was left blank.
    return id.empty() ? nullptr : prizes.Find([&](const BrinkoPrize& prize) { return prize.ID == id; });
}

void BrinkoPrize::PlayRewardSound() const {
    if (BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->PlayDedicatedSFX(E_DEDICATED_GAME_SFX::PURCHASE_ITEM, 1, false, false);
}

// The type travels as an int because the header does not include the enum; callers convert with
// ToInt and it is cast back here.
void BrinkoPrize::ExplainOnce(int windowType) {
    UIModalWindow_WithGraphic::OpenWindow(static_cast<E_GRAPHIC_WINDOW_TYPE>(windowType), true, {}, false);
}

void BrinkoPrize_Consumeable::Init() {
    // The range may be written in either order: 50 to 20 is read as 20 to 50.
    const int low = std::min(AmountToGiveRange.RangeStart, AmountToGiveRange.RangeEnd);
    const int high = std::max(AmountToGiveRange.RangeStart, AmountToGiveRange.RangeEnd);
    // One is added so that the upper end itself can be drawn: 20 to 50 asks for Int(20, 51).
    Amount = Draws.Int(low, high + 1);
    // Divides as floats, since whole numbers would drop the fraction before rounding: 37 to the
    // nearest 10 is 3.7, then 4, then 40. The result can therefore lie above the range. A step of
    // zero or less skips the rounding and so the division by zero.
    if (ShouldRound && RoundToNearest > 0)
        Amount = RoundToInt(static_cast<float>(Amount) / static_cast<float>(RoundToNearest)) * RoundToNearest;
}

// Takes over a saved amount in place of a new draw: "40" gives 40. Text that is not a number gives
// 0.
void BrinkoPrize_Consumeable::SetPrizeAmountFromText(std::string_view text) {
    Amount = ParseInt(text).value_or(0);
}

// Goes by the id in any case of letters, while IsGem goes by CurrencyType. A gold asset therefore
// needs "gold" in its ID as well as the right type.
bool BrinkoPrize_Currency::IsGold() const {
    return ToLowerContains(ID, "gold");
}

std::string BrinkoPrize_Currency::GetPrizeText() const {
    // Turns the enum's capitals into a word to show: GOLD becomes "gold" and then "Gold".
    return Capitalised(ToLower(EnumName(CurrencyType)));
}

void BrinkoPrize_Currency::GivePrize() {
    if (Inventory* inventory = PlayerProfile::LoadedInventory())
        inventory->GiveCurrencySingle(CurrencyType, Amount, E_REWARD_SOURCE_TYPE::AD, true);
}

BrinkoPrize::ParticleList BrinkoPrize_Currency::GetPrizeParticles() {
    if (!BrinkoObjectManager::Instance)
        return {};
    const Ref<CurrencyParticle> particle = BrinkoObjectManager::Instance->GetCurrencyParticle(CurrencyType);
    // The emission rate follows the amount, so a prize of 40 emits at 40. It is set on each call,
    // as the same particle may have served another amount before.
    if (particle)
        particle->SetEmissionRateOverTime(Amount);
    return Shower(particle);
}

void BrinkoPrize_Currency::PlayRewardSound() const {
    PlaySoundEffect(E_GAME_SFX::CURRENCY_REWARD);
}

void BrinkoPrize_Currency::PostPrizeGiven() {
    // Other currencies open no window.
    if (IsGold())
        ExplainOnce(ToInt(E_GRAPHIC_WINDOW_TYPE::CURRENCY));
}

void BrinkoPrize_Chest::GivePrize() {
    if (Inventory* inventory = PlayerProfile::LoadedInventory())
        inventory->GiveChest(Rarity, 1);
    BrinkoAnalyticsManager::ChestAcquired(E_ITEM_SOURCE::SPIN_TO_WIN, Rarity, 1);
}

void BrinkoPrize_Dabloons::GivePrize() {
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->GiveDabloons(Amount);
}

BrinkoPrize::ParticleList BrinkoPrize_Dabloons::GetPrizeParticles() {
    if (!BrinkoObjectManager::Instance)
        return {};
    // The pool sizes the shower, and keeps it thin: the wheel shows it over the prize's plate.
    ParticleList particles = Shower(BrinkoObjectManager::Instance->GetDabloonsParticle(Amount));
    // Added only if there is one. The list may hold the coins, the sparkles, both or neither.
    if (const Ref<CurrencyParticle> sparkles = BrinkoObjectManager::Instance->GetSparklesParticle())
        particles.push_back(&sparkles->ParticleSystemComp());
    return particles;
}

void BrinkoPrize_Dabloons::PostPrizeGiven() {
    ExplainOnce(ToInt(E_GRAPHIC_WINDOW_TYPE::DABLOONS));
}

void BrinkoPrize_ExtraLife::GivePrize() {
    if (Inventory* inventory = PlayerProfile::LoadedInventory())
        inventory->AddLives(Amount);
}

void BrinkoPrize_Goods::GivePrize() {
    if (Inventory* inventory = PlayerProfile::LoadedInventory())
        inventory->GiveGoods(Amount);
}

BrinkoPrize::ParticleList BrinkoPrize_Goods::GetPrizeParticles() {
    if (!BrinkoObjectManager::Instance)
        return {};
    return Shower(BrinkoObjectManager::Instance->GetGoodsParticle(Amount));
}

void BrinkoPrize_Goods::PlayRewardSound() const {
    PlaySoundEffect(E_GAME_SFX::REWARD_GOODS);
}

void BrinkoPrize_Goods::PostPrizeGiven() {
    ExplainOnce(ToInt(E_GRAPHIC_WINDOW_TYPE::GOODS));
}

std::string BrinkoPrize_Key::GetPrizeText() const {
    return Capitalised(ToLower(EnumName(Rarity))) + " Key";
}

void BrinkoPrize_Key::GivePrize() {
    // GiveKey takes a rarity and no count, so it is called once for each key; an amount of 0 gives
    // none.
    if (PlayerProfile::LoadedProfile)
        for (int i = 0; i < Amount; ++i)
            PlayerProfile::LoadedProfile->GiveKey(Rarity);
}

// Copies the template on first use and keeps the copy, which the prize owns; the pointer is valid
// only as long as the prize. Returns null when there is neither a copy nor a template, so callers
// check it.
PlayerPerk* BrinkoPrize_Perk::Perk() const {
    if (!PerkToGive && PerkTemplate)
        PerkToGive = CopyAsset(*PerkTemplate);
    if (PerkToGive) {
        // Written to the copy on every call, so the duration follows the prize's current fields
        // while the shared template keeps its own.
        PerkToGive->DayDuration = DayDuration;
        PerkToGive->HourDuration = HourDuration;
        PerkToGive->MinuteDuration = MinuteDuration;
    }
    return PerkToGive.Get();
}

std::string BrinkoPrize_Perk::GetPrizeText() const {
    const PlayerPerk* perk = Perk();
    return perk ? perk->GetPerkName() : std::string();
}

void BrinkoPrize_Perk::GivePrize() {
    if (const PlayerPerk* perk = Perk(); perk && PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->TryGivePerk(*perk);
}

std::string BrinkoPrize_Perk::GetPrizeAmountText() {
    const PlayerPerk* perk = Perk();
    return perk ? perk->GetShortDuration() : std::string();
}

void BrinkoPrize_Perk::PostPrizeGiven() {
    ExplainOnce(ToInt(E_GRAPHIC_WINDOW_TYPE::BOOST));
}

void BrinkoPrize_Rank::GivePrize() {
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->GiveBattlePassRank(Amount);
}

std::string BrinkoPrize_ShipItem::GetPrizeText() const {
    const Ref<ShipItem> item = ShipItem::GetItemById(ItemID);
    // An id that no item answers to is shown as it stands, so the segment still has a text.
    return item ? item->ItemName : ItemID;
}

void BrinkoPrize_ShipItem::GivePrize() {
    if (Inventory* inventory = PlayerProfile::LoadedInventory())
        inventory->GivePrizeItem(ItemID, 1);
}

void BrinkoPrize_ShipItem::PostPrizeGiven() {
    const Ref<ShipItem> item = ShipItem::GetItemById(ItemID);
    if (!item)
        return;
    // Passive items and passive weapons share one window, active items have their own, and other
    // types are not explained.
    switch (item->ItemType) {
    case E_ITEM_TYPE::PASSIVE_ITEM:
    case E_ITEM_TYPE::PASSIVE_WEAPON: ExplainOnce(ToInt(E_GRAPHIC_WINDOW_TYPE::PASSIVES)); break;
    case E_ITEM_TYPE::ACTIVE_ITEM: ExplainOnce(ToInt(E_GRAPHIC_WINDOW_TYPE::ACTIVES)); break;
    default: break;
    }
}

void BrinkoPrize_XP::GivePrize() {
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->GiveXp(Amount, Vec3(0), E_REWARD_SOURCE_TYPE::CHEST);
}

void BrinkoPrize_XP::PostPrizeGiven() {
    ExplainOnce(ToInt(E_GRAPHIC_WINDOW_TYPE::XP));
}

} // namespace skerrow
