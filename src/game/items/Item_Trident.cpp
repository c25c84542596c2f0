/*
 * Counts glow balls in Collected, shows the count on the item's HUD slot, and raises a trident on
 * the player's ship. A timed check sets IsBossBelowHalfHealth once the count is full and the boss
 * is weak enough, and only then may the trident rise and charge. Fire needs the charge, that flag
 * and the mission manager's CanActivateTrident. The launch event clears the slot and the
 * inventory, and OnItemEnd undoes what OnItemBegin set up.
 */
#include "game/items/Item_Trident.h"

#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/bosses/BrinkoEnemy_FinalBoss.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/hud/slots/UIItemSlots.h"
#include "game/hud/trident/UITridentProgress.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/IShip.h"
#include "game/weapons/TridentWeapon.h"

#include <algorithm>
#include <climits>

namespace skerrow {

namespace {

Ref<BrinkoEnemy_FinalBoss> FinalBoss() {
    const Ref<BrinkoAIManager> ai = GameManager::AI_MANAGER;
    return ai ? ai->FinalBoss : nullptr;
}

} // namespace

REFLECT(Item_Trident, ShipItem, FIELDS(TridentPrefab, ProgressPrefab));

void Item_Trident::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    MissionManager::OnTridentGlowBallCollected.Add(this, &Item_Trident::OnCollected);
    UIItemSlots::OnItemSlotsLaidOut.Add(this, &Item_Trident::FollowSlot);
    if (const Ref<MissionManager> missions = MissionManager::Instance)
        missions->OnFinalBossFightStarted.Add(this, &Item_Trident::StartCheckingForBossHalfHealth);
    // The handle is kept so that OnItemEnd can cancel the call if the item leaves within the
    // quarter second.
    SlotEvent = InvokePauseable(this, &Item_Trident::InitializeSlot, SlotDelay);
    // Equipped anew in the middle of the fight, it would otherwise wait for a start that has been and gone.
    if (const Ref<BrinkoEnemy_FinalBoss> boss = FinalBoss(); boss && boss->Health() > 0)
        StartCheckingForBossHalfHealth();
}

void Item_Trident::InitializeSlot() {
    if (!ItemSlot)
        ItemSlot = GetOwningSlot();
    if (!ItemSlot || !ProgressPrefab)
        return;
    // This also runs after the slot has changed, so an earlier counter goes before a new one is
    // made.
    if (ProgressTracker)
        Destroy(&ProgressTracker->Self());
    UITridentProgress& counter = SpawnCopy(*ProgressPrefab, &ItemSlot->Self());
    ResetTransform(counter.Self(), true);
    counter.Self().SetActive(true);
    // Starting from Collected lets a rebuilt counter resume, say at 30 of 50, instead of at 0.
    counter.Initialize(Collected, GlowBallsNeeded);
    counter.OnProgressCompletedEvent.Add(this, &Item_Trident::OnTridentReady);
    if (IsBossBelowHalfHealth)
        counter.TurnOnGlowUI();
    ProgressTracker = counter;
    ShowSlotFill(SlotFill());
}

void Item_Trident::FollowSlot() {
    const bool inPlace = ItemSlot && !ItemSlot->Self().IsDoomed() && Equals(ItemSlot->Item.Get()) && ProgressTracker &&
                         !ProgressTracker->Self().IsDoomed();
    if (inPlace || Fired)
        return;
    // InitializeSlot looks for a slot only when ItemSlot is null; otherwise it would build on the
    // old one.
    ItemSlot = nullptr;
    InitializeSlot();
}

void Item_Trident::ShowSlotFill(float fill) const {
    if (ItemSlot)
        ItemSlot->SetCooldownPercent(fill);
}

float Item_Trident::Progress() const {
    return static_cast<float>(Collected) / GlowBallsNeeded;
}

// At 40 balls the fill is 0.2. At 50 it goes back to 1 until the boss flag is set, and then to 0.
float Item_Trident::SlotFill() const {
    // A full trident still looks out of reach until the boss is weak enough to take it.
    const float progress = Progress();
    return progress >= 1 && !IsBossBelowHalfHealth ? 1 : 1 - progress;
}

void Item_Trident::OnCollected(int amount) {
    // Counted before the counter is looked for, so balls gathered while none exists are kept for
    // the next one.
    Collected = std::clamp(Collected + amount, 0, GlowBallsNeeded);
    if (!ProgressTracker)
        return;
    ProgressTracker->Increment(amount);
    ShowSlotFill(SlotFill());
}

void Item_Trident::StartCheckingForBossHalfHealth() {
    // Both OnItemBegin and the fight's start event can lead here; dropping the earlier timer
    // leaves one running.
    RemovePauseableEvent(BossHealthCheckEvent);
    BossHealthCheckEvent = InvokePauseable(this, &Item_Trident::CheckForBossBelowHalfHealth, CheckPeriod, true);
}

void Item_Trident::CheckForBossBelowHalfHealth() {
    const Ref<BrinkoEnemy_FinalBoss> boss = FinalBoss();
    // The balls come first: a boss already at half health changes nothing until Progress reaches
    // 1. A delta of exactly 0.5 passes.
    if (Progress() < 1 || IsBossBelowHalfHealth || !boss || boss->GetHealthDelta() > 0.5f)
        return;
    IsBossBelowHalfHealth = true;
    RemovePauseableEvent(std::exchange(BossHealthCheckEvent, {}));
    // Adds no balls but redraws the slot: with the flag now set, the fill of a full count goes
    // from 1 to 0.
    OnCollected(0);
    if (ProgressTracker)
        ProgressTracker->TurnOnGlowUI();
    OnTridentReady();
}

// Reached from the full counter and from the health check. While the flag is unset the counter's
// call does nothing, and the check raises the trident later.
void Item_Trident::OnTridentReady() {
    if (Trident || !IsBossBelowHalfHealth)
        return;
    RaiseTrident();
    if (Trident)
        Trident->StartCharge();
}

void Item_Trident::RaiseTrident() {
    if (!TridentPrefab || !PlayerShip)
        return;
    TridentWeapon& trident = SpawnCopy(*TridentPrefab, &PlayerShip->GetTransform());
    trident.Self().SetActive(true);
    trident.OnTridentReadyEvent.Add(this, [this] { IsCharged = true; });
    trident.OnTridentLaunchedEvent.Add(this, &Item_Trident::OnTridentLaunched);
    Trident = trident;
}

void Item_Trident::Fire() {
    const Ref<MissionManager> missions = MissionManager::Instance;
    if (!IsCharged || !IsBossBelowHalfHealth || !missions || !missions->CanActivateTrident)
        return;
    // Cleared before firing, so that a second press stops at the test above.
    missions->CanActivateTrident = false;
    missions->OnTridentActivated.Raise();
    if (!Trident)
        RaiseTrident();
    if (!Trident)
        return;
    Trident->Self().SetActive(true);
    Trident->FireWeapon();
    Fired = true;
}

void Item_Trident::OnTridentLaunched() {
    if (ProgressTracker)
        Destroy(&ProgressTracker->Self());
    if (ItemSlot)
        ItemSlot->SetItem("");
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->PlayerInventory.TakeItem(ID, INT_MAX);
}

void Item_Trident::OnItemEnd() {
    ShipItem::OnItemEnd();
    RemovePauseableEvent(std::exchange(BossHealthCheckEvent, {}));
    RemovePauseableEvent(std::exchange(SlotEvent, {}));
    // This event and the next are static and outlast the item, so its handlers must come off here.
    MissionManager::OnTridentGlowBallCollected.Remove(this, &Item_Trident::OnCollected);
    UIItemSlots::OnItemSlotsLaidOut.Remove(this, &Item_Trident::FollowSlot);
    if (const Ref<MissionManager> missions = MissionManager::Instance)
        missions->OnFinalBossFightStarted.Remove(this, &Item_Trident::StartCheckingForBossHalfHealth);
    // The count lives on the slot and a raised trident over the ship; neither may outlast the item, unless the
    // trident has been fired and is on its way to the boss.
    if (ProgressTracker)
        Destroy(&ProgressTracker->Self());
    if (Trident && !Fired)
        Destroy(&Trident->Self());
}

} // namespace skerrow
