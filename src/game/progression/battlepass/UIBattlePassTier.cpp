/*
 * Fills one tier of the battle pass row from a BattlePassTier and the loaded pass's saved state at
 * the same index. Initialize checks the index and copies the tier, then SetUIElements unlocks the
 * saved states by rank before it draws both rewards and the circle. Drawing a reward can also
 * write to the loaded pass: SetAlternate records a chest id for a ship that the player already
 * owns. These changes stay in memory here, since no method in this code saves the profile.
 */
#include "game/progression/battlepass/UIBattlePassTier.h"

#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/interaction/HitBox.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/battlepass/BattlePassRewardKinds.h"
#include "game/ship/Ship.h"

namespace skerrow {

using namespace BattlePass;

REFLECT_RECORD(UIBattlePassTier::UIElements, FIELDS(Icon, LockUI, QuantityText, TierTextBackGround, ScrollCollider));
REFLECT(UIBattlePassTier, Component, FIELDS(FreeUI, PaidUI, TierNumText, TierCircleFillSprite, Index));

namespace {

bool IsStoredId(const std::string& id) {
    // "0" marks a slot without a recorded chest, just as an empty id does.
    return !id.empty() && id != "0";
}

} // namespace

void UIBattlePassTier::Initialize(const BattlePassTier& tier, int tierIndex) {
    // SetTierData and SetAlternate index TierRewardStates without a check of their own, so a bad
    // index has to stop here. With 30 saved states, 0 to 29 pass and 30 destroys the object.
    if (tierIndex < 0 || tierIndex >= CountOf(LoadedPass().TierRewardStates)) {
        Log::Info("Player profile contains no tier reward state at index: {}", tierIndex);
        Destroy(Self());
        return;
    }
    TierData = tier;
    Index = tierIndex;
    SetUIElements();
    // The index counts from 0 and the label from 1: index 0 reads "1".
    if (TierNumText)
        TierNumText->Text = std::to_string(tierIndex + 1);
}

void UIBattlePassTier::SetUIElements() {
    SetTierData();
    const SavedBattlePassData::SavedTierState& state = LoadedPass().TierRewardStates[Index];
    FreeUI.Initalize(TierData.Free, state.FreeState, Index, false);
    PaidUI.Initalize(TierData.Paid, state.PaidState, Index, true);
    SetTierCircle();
}

void UIBattlePassTier::SetTierData() {
    const Ref<BattlePassSeason> season = BattlePassSeason::Current();
    // A rank equal to the required one is enough: rank 5 unlocks a tier that needs 5. Without a
    // season the saved states stay as they are.
    if (!season || LoadedPass().Rank < season->GetTierAt(Index).RequiredRank)
        return;
    SavedBattlePassData::SavedTierState& state = LoadedPass().TierRewardStates[Index];
    // Only Locked moves on, so drawing the tier again never sets back a state that has gone
    // further.
    if (state.FreeState == RewardState::Locked) {
        state.FreeState = RewardState::Unlocked;
        Log::Info("Unlocking tier {} free state", Index);
    }
    if (state.PaidState == RewardState::Locked) {
        state.PaidState = RewardState::Unlocked;
        Log::Info("Unlocking tier {} paid state", Index);
    }
}

void UIBattlePassTier::SetTierCircle() {
    if (TierCircleFillSprite)
        TierCircleFillSprite->SetActive(LoadedPass().Rank >= TierData.RequiredRank);
}

void UIBattlePassTier::EnableDragColliders() {
    FreeUI.EnableCollider();
    PaidUI.EnableCollider();
}

void UIBattlePassTier::DisableDragColliders() {
    FreeUI.DisableCollider();
    PaidUI.DisableCollider();
}

void UIBattlePassTier::UIElements::Initalize(const BattlePassTierReward& reward, RewardState, int tierIndex,
                                             bool isPaid) {
    // The icon and the number both come from the reward after the swap. A chest that replaces a
    // ship has quantity 1 and so shows no number.
    BattlePassTierReward shown = SetAlternate(reward, tierIndex, isPaid);
    if (Icon)
        SetSprite(Icon.Get(), shown.GetSpriteName());
    SetText(shown.Quantity);
    if (LockUI)
        LockUI->SetActive(false);
}

BattlePassTierReward UIBattlePassTier::UIElements::SetAlternate(const BattlePassTierReward& reward, int tierIndex,
                                                                bool isPaid) {
    const Ref<Ship> ship = Ship::GetPlayerShip(reward.Id);
    // Other kinds of reward, and ids for which no ship is found, are shown unchanged.
    if (reward.RewardType != E_BATTLE_PASS_REWARD_TYPE::SHIP || !ship)
        return reward;
    SavedBattlePassData::SavedTierState& state = LoadedPass().TierRewardStates[tierIndex];
    // A reference into the saved state, so the assignment below records the chest in the loaded
    // pass itself.
    std::string& altId = isPaid ? state.PaidAltID : state.FreeAltID;
    BattlePassTierReward chest = SetNewTier(ship->ShipLevel);
    // A recorded swap lasts. If a tier needs rank 10 and the ship was owned at rank 7, the test
    // below fails from rank 10 on, and without this line the chest would turn back into the ship.
    if (IsStoredId(altId))
        return chest;
    const int required = RequiredRankOf(tierIndex);
    // The swap is first recorded only while the tier is still out of reach. A ship that the player
    // comes to own at the required rank or later stays a ship here.
    if (PlayerProfile::LoadedProfile->OwnsShip(reward.Id) && LoadedPass().Rank < required) {
        altId = chest.Id;
        return chest;
    }
    return reward;
}

BattlePassTierReward UIBattlePassTier::UIElements::SetNewTier(int shipLevel) {
    const std::optional<E_ITEM_RARITY> rarity = BattlePassReward_Ship::ChestOfShipLevel(shipLevel);
    // The id is the rarity's name in lower case plus " chest", so an enumerator named RARE would
    // give "rare chest". A level without a rarity gives an empty id, which IsStoredId doesn't
    // count as recorded.
    return {.Id = rarity ? ToLower(EnumName(*rarity)) + " chest" : "",
            .Index = 0,
            .Quantity = 1,
            .RewardType = E_BATTLE_PASS_REWARD_TYPE::CHEST,
            .Version = RewardVersion::Free};
}

void UIBattlePassTier::UIElements::SetText(int quantity) {
    if (quantity > 1 && QuantityText) {
        if (TierTextBackGround)
            TierTextBackGround->SetActive(true);
        QuantityText->Self().SetActive(true);
        QuantityText->Text = std::to_string(quantity);
        // canEnableText remembers that there is a number worth showing, while textEnabled follows
        // whether it is shown now.
        canEnableText = textEnabled = true;
        return;
    }
    if (TierTextBackGround)
        TierTextBackGround->SetActive(false);
    canEnableText = textEnabled = false;
    Log::Info("Can't enable text. Battle pass tier amount is {} is too low or text component not set.", quantity);
}

void UIBattlePassTier::UIElements::EnableText() {
    // Brings back only what SetText allowed, so a single reward gets no number from here.
    if (canEnableText && QuantityText && !QuantityText->Self().IsActive()) {
        QuantityText->Self().SetActive(true);
        textEnabled = true;
    }
}

void UIBattlePassTier::UIElements::DisableText() {
    // canEnableText is left as it was, which lets EnableText show the number again later.
    if (QuantityText && QuantityText->Self().IsActive()) {
        QuantityText->Self().SetActive(false);
        textEnabled = false;
    }
}

void UIBattlePassTier::UIElements::EnableCollider() {
    if (ScrollCollider)
        ScrollCollider->SetEnabled(true);
}

void UIBattlePassTier::UIElements::DisableCollider() {
    if (ScrollCollider)
        ScrollCollider->SetEnabled(false);
}

} // namespace skerrow
