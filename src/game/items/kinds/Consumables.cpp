/*
 * Turns a rolled Amount into a change to the loaded profile, a line of card text and, for
 * currency, dabloons and goods, a shower of particles. These read the same field, so the amount
 * has to be settled before a card is drawn or the reward is given. The story collectable hands
 * over its Collectable instead, and the pirate-rank item forwards its work and its save data to
 * RewardToGive.
 */
#include "game/items/kinds/Consumables.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/Texts.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/PirateRankReward.h"
#include "game/weapons/effects/RewardParticles.h"

namespace skerrow {

namespace {

// A profile must be loaded before a reward is given through this.
PlayerProfile& Profile() {
    return *PlayerProfile::LoadedProfile;
}

// Drops empty Refs, so callers can pass on whatever the pools returned: two showers of which one
// is null make a list of one emitter.
ShipItem::ParticleList EmittersOf(std::initializer_list<Ref<CurrencyParticle>> showers) {
    ShipItem::ParticleList emitters;
    for (const CurrencyParticle* shower : showers)
        if (shower)
            emitters.push_back(shower->ParticleSystemComp());
    return emitters;
}

} // namespace

REFLECT(Item_Blinky, ConsumableItem);
REFLECT(Item_Currency, ConsumableItem, FIELDS(CurrencyType));
REFLECT(Item_Dabloons, ConsumableItem);
REFLECT(Item_Goods, ConsumableItem);
REFLECT(Item_Keys, ConsumableItem);
REFLECT(Item_XP, ConsumableItem);
REFLECT(Item_StoryCollectable, ConsumableItem, FIELDS(Collectable));
REFLECT(Item_PirateRankReward, ConsumableItem, FIELDS(RewardToGive));

std::string Item_Blinky::GetItemStatsForCard() const {
    return fmt::format("{} Blinky Ad Skips", Amount);
}

void Item_Blinky::GiveConsumableReward() {
    Profile().PlayerInventory.GiveRewardAdSkip(Amount);
}

ShipItem::ParticleList Item_Currency::GetRewardParticles() {
    BrinkoObjectManager* pools = BrinkoObjectManager::Instance;
    const Ref<CurrencyParticle> shower = pools ? pools->GetCurrencyParticle(CurrencyType) : nullptr;
    // The shower is pooled, so its rate is set for this amount before it is handed out: an Amount
    // of 40 sets a rate of 40.
    if (shower)
        shower->SetEmissionRateOverTime(Amount);
    return EmittersOf({shower});
}

std::string Item_Currency::GetItemStatsForCard() const {
    // An Amount of 1 passes true; 0 and 2 both pass false.
    return fmt::format("{} {}", Amount, BrinkoStatics::CurrencyName(CurrencyType, Amount == 1));
}

void Item_Currency::GiveConsumableReward() {
    Profile().PlayerInventory.GiveCurrencySingle(CurrencyType, Amount, E_REWARD_SOURCE_TYPE::CHEST, false);
}

ShipItem::ParticleList Item_Dabloons::GetRewardParticles() {
    BrinkoObjectManager* pools = BrinkoObjectManager::Instance;
    return pools ? EmittersOf({pools->GetDabloonsParticle(Amount), pools->GetSparklesParticle()}) : ParticleList();
}

std::string Item_Dabloons::GetItemStatsForCard() const {
    return fmt::format("{} Dabloons", Amount);
}

void Item_Dabloons::GiveConsumableReward() {
    Profile().GiveDabloons(Amount);
}

ShipItem::ParticleList Item_Goods::GetRewardParticles() {
    BrinkoObjectManager* pools = BrinkoObjectManager::Instance;
    return pools ? EmittersOf({pools->GetGoodsParticle(Amount)}) : ParticleList();
}

std::string Item_Goods::GetItemStatsForCard() const {
    return fmt::format("{} Goods", Amount);
}

void Item_Goods::GiveConsumableReward() {
    Profile().PlayerInventory.GiveGoods(Amount);
}

std::string Item_Keys::GetItemStatsForCard() const {
    // An Amount of 2 reads "Keys", while 1 and 0 read "Key". The 5 is fixed text and does not
    // depend on Amount.
    return fmt::format("{} {} {}\n5 Keys will earn a chest!", Amount, FirstLetterUppercase(ItemRarity),
                       Amount > 1 ? "Keys" : "Key");
}

void Item_Keys::GiveConsumableReward() {
    Profile().GiveKey(ItemRarity, Amount);
}

std::string Item_XP::GetItemStatsForCard() const {
    return fmt::format("{} XP", Amount);
}

void Item_XP::GiveConsumableReward() {
    Profile().GiveXp(Amount, Vec3(0), E_REWARD_SOURCE_TYPE::CHEST);
}

void Item_StoryCollectable::GiveConsumableReward() {
    Profile().GiveCollectable(Collectable);
    // Saving comes after the hand-over, so that the saved profile includes the collectable.
    PlayerProfile::SaveProfile();
}

// RewardToGive has to be assigned by now, as the overrides below go through it too.
void Item_PirateRankReward::Init() {
    ConsumableItem::Init();
    RewardToGive->Initialize();
}

// The reward is collected here, because GiveConsumableReward is empty for this kind.
void Item_PirateRankReward::OnItemGiven() {
    RewardToGive->OnRewardCollected();
}

// The reward plays its own effects, so the caller gets no emitters. Calling this again plays them
// again.
ShipItem::ParticleList Item_PirateRankReward::GetRewardParticles() {
    RewardToGive->PlayRewardEffects();
    return {};
}

std::string Item_PirateRankReward::GetItemShortDescriptionForCaptainsLog() const {
    return RewardToGive->GetShortRewardDescription();
}

std::string Item_PirateRankReward::GetItemLongDescriptionForCaptainsLog() const {
    return RewardToGive->GetLongRewardDescription();
}

// Neither this nor SetSaveData calls the base, so the reward's own string is saved in place of
// Amount.
std::string Item_PirateRankReward::GenerateSaveData() {
    return RewardToGive->GenerateSaveData();
}

void Item_PirateRankReward::SetSaveData(std::string_view data) {
    RewardToGive->SetData(std::string(data));
}

} // namespace skerrow
