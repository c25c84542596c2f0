/*
 * Runs an item's life from being slotted to being removed. OnItemBegin starts a repeating tick
 * that counts CooldownTimer down; when it runs out, the tick asks for targets and, for an item
 * that fires by itself, schedules Fire after a small stagger. IsFiring holds the countdown still
 * from that moment until an override of Fire clears it. OnItemEnd cancels both timed events before
 * destroying the item.
 */
#include "game/items/ShipItem.h"

#include "game/core/managers/GameManager.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {

namespace {

constexpr float StaggerSeconds = 0.1f;

} // namespace

float ShipItem::CooldownTime() const {
    // A modifier of 0.2 turns a base of 10 seconds into 8.
    return PlayerShip ? BaseCooldownTime * (1 - PlayerShip->CooldownModifier) : BaseCooldownTime;
}

void ShipItem::OnItemBegin(int idx) {
    // Must be set before CooldownTime() is called below, which reads the ship's modifier.
    PlayerShip = GameManager::GetPlayer();
    IsFiring = false;
    DynamicFireDelay = StaggerBehindEarlierSlots(idx);
    ItemIndex = idx;
    CooldownTimer = CooldownTime();

    RemovePauseableEvent(CooldownEvent);
    CooldownEvent = InvokePauseable(this, &ShipItem::TickCooldown, 0, true);

    if (const auto critical = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::CRITICAL_DAMAGE))
        CriticalHitInfo = critical->CriticalHitInfo;
}

float ShipItem::StaggerBehindEarlierSlots(int idx) const {
    if (idx <= 0 || SlotType() != E_SLOT_TYPE::PASSIVE || !PlayerProfile::LoadedProfile)
        return 0;
    const auto loadout = PlayerProfile::LoadedProfile->GetCurrentShipSavedLoadout(E_SLOT_TYPE::PASSIVE);
    const auto sharesRhythm = [this](const ShipItem* other) {
        return other && (Equals(other) || other->BaseCooldownTime == BaseCooldownTime);
    };
    // Clamped because first() must not reach past the span. With cooldowns of 5, 3 and 5 in the
    // slots ahead, an item of 5 waits 0.2 seconds, so that items of one rhythm do not fire in the
    // same instant.
    const auto earlier = std::span(loadout).first(std::min(idx, CountOf(loadout)));
    return StaggerSeconds * static_cast<float>(std::ranges::count_if(earlier, sharesRhythm));
}

void ShipItem::OnItemEnd() {
    RemovePauseableEvent(std::exchange(CooldownEvent, {}));
    // A firing that is still to come could leave something on the water that nobody would remove.
    RemovePauseableEvent(std::exchange(ScheduledFire, {}));
    HideRangeIndicator();
    IsFiring = false;
    CooldownTimer = CooldownTime();
    Destroy(this);
}

void ShipItem::TickCooldown() {
    const bool inPlay = GameManager::GameHasStarted() && !GameManager::HasGameEnded() && !GameManager::GameIsPaused();
    if (!inPlay || IsFiring || !PlayerShip || !PlayerShip->IsTargetable())
        return;
    CooldownTimer -= Time::Delta();
    if (CooldownTimer >= 0)
        return;
    // Set afresh at each expiry, so the timer does not sink further while no target is found.
    CooldownTimer = Waiting;

    // An active item is asked too, so that its button finds a target chosen.
    if (!GetTargets() || !FiresByItself())
        return;
    // Raised already here, since a tick during the stagger could otherwise schedule a second
    // firing.
    IsFiring = true;
    ScheduledFire = InvokePauseable(this, &ShipItem::Fire, DynamicFireDelay);
}

void ShipItem::OnOwningSlotPressed(bool isPressed) {
    if (!GameManager::Instance() || GameManager::GameIsPaused() || !PlayerShip || PlayerShip->IsDead())
        return;
    if (ItemType == E_ITEM_TYPE::ACTIVE_ITEM && CooldownTimer <= 0)
        ProcessActiveSlotPressed(isPressed);
    else if (ItemType == E_ITEM_TYPE::PASSIVE_WEAPON)
        ProcessPassiveSlotPressed(isPressed);
}

// An override that calls this must clear IsFiring when it is done, or the cooldown stands still.
void ShipItem::Fire() {
    if (!PlayerShip)
        PlayerShip = GameManager::GetPlayer();
    CooldownTimer = CooldownTime();
    IsFiring = true;
}

RoutineHandle ShipItem::StartRoutine(Routine routine) {
    // Runs on the GameManager, so an item that ends has to stop its own routines through their
    // handles.
    return GameManager::Instance()->StartRoutine(std::move(routine));
}

bool ShipItem::IsStillAfloat(const Ship* ship) {
    return ship && !ship->IsDead() && ship == GameManager::GetPlayer().Get();
}

void ShipItem::AfterTutorialWindow(E_GRAPHIC_WINDOW_TYPE topic, Callback<> action, float delayAfterWindow) {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!profile || profile->HasShownTutorialWindow(topic)) {
        action();
        return;
    }
    // A copy, since action itself is still needed if the window does not open.
    Callback<> afterClose = action;
    if (delayAfterWindow > 0)
        afterClose = {GameManager::Instance(),
                      [action, delayAfterWindow] { InvokePauseable(action, delayAfterWindow); }};
    if (!UIModalWindow_WithGraphic::OpenWindow(topic, true, std::move(afterClose), false))
        action();
}

} // namespace skerrow
