/*
 * Turns the press and release of an item's slot into a charged shot. A press starts a routine that
 * raises ChargeLevel frame by frame while IsHolding is true; the release lowers the flag and calls
 * Fire, where the derived item reads the level. The level outlives the release and goes back to 0
 * only when the next charge begins.
 */
#include "game/items/kinds/ChargedItems.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/controls/Bars.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/items/ItemStats.h"
#include "game/ship/IShip.h"
#include "game/weapons/beams/ChargedBeam.h"

namespace skerrow {

namespace {

/// What the card says it takes to charge.
constexpr std::string_view ChargeTimes = "1/3/5";

} // namespace

REFLECT(Item_HoldToCharge, ShipItem, FIELDS(TimeToMaxCharge, ChargeVFX));
REFLECT(Item_PowerStone, Item_HoldToCharge, FIELDS(Duration, LineWidthRange));

void Item_HoldToCharge::ProcessActiveSlotPressed(bool pressed) {
    // A press that came while the item cooled down never charged it, so its release must not fire what is left of
    // the last charge.
    if (!pressed && !IsHolding)
        return;
    // Set before ChargeItem, whose routine runs only while it is true. On release it ends that
    // routine at its next check.
    IsHolding = pressed;
    if (!ItemSlot)
        ItemSlot = GetOwningSlot();
    if (pressed) {
        ChargeItem();
        return;
    }
    StashOrDestroy(std::exchange(ProgressBar, {}));
    Fire();
}

void Item_HoldToCharge::ChargeItem() {
    if (ItemSlot) {
        StashOrDestroy(std::exchange(ProgressBar, {}));
        // The type is written with its namespace because the member of the same name hides it
        // inside the class.
        ProgressBar = BrinkoObjectManager::Instance->GetUI<skerrow::ProgressBar>(E_POOL_UI::FILL_METER);
        if (ProgressBar) {
            ProgressBar->Self().SetParent(&ItemSlot->Self(), Keep::LocalPose);
            ResetTransform(ProgressBar->Self(), true);
            ProgressBar->SetValue(0);
            ProgressBar->Self().SetActive(true);
        }
    }
    // Outside the slot check: without a slot only the meter is missing, and the item still
    // charges.
    StartRoutine(ChargeItemRoutine());
}

Routine Item_HoldToCharge::ChargeItemRoutine() {
    ChargeLevel = 0;
    const Ref<ParticleEmitter> glow = BrinkoObjectManager::Instance->GetVFX(ChargeVFX);
    if (glow) {
        glow->Self().SetParent(&PlayerShip->GetTransform(), Keep::LocalPose);
        ResetTransform(glow->Self(), true);
        glow->Self().SetActive(true);
        glow->Play();
    }
    // Release, OnItemEnd and the loss of the ship all end the loop, and each way leads to the glow
    // being stashed.
    for (float held = 0; IsHolding && PlayerShip && PlayerShip->Health() > 0;) {
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        // With a TimeToMaxCharge of 2, half a second of holding gives 0.25, and anything past 2
        // seconds stays at 1. Paused frames do not count as holding.
        ChargeLevel = std::clamp(held / TimeToMaxCharge, 0.f, 1.f);
        if (ProgressBar)
            ProgressBar->SetValue(ChargeLevel);
        held += Time::Delta();
        co_await NextFrame();
    }
    StashOrDestroy(glow);
}

void Item_HoldToCharge::OnItemEnd() {
    ShipItem::OnItemEnd();
    StashOrDestroy(std::exchange(ProgressBar, {}));
    // Ends a charge in progress and makes a release that comes after unequipping do nothing.
    IsHolding = false;
}

std::string Item_HoldToCharge::GetItemStatsForCard() const {
    return ItemStats::Row("Charge Time", ChargeTimes) + ItemStats::Row("Damage", DamageRange.ToString()) +
           ItemStats::Row("Cooldown", ItemStats::Tenths(BaseCooldownTime)) +
           ItemStats::Row("Range", AttackRange.ToString());
}

void Item_PowerStone::Fire() {
    ShipItem::Fire();
    const Ref<ChargedBeam> beam = BrinkoObjectManager::Instance->GetWeapon<ChargedBeam>(WeaponToFire);
    if (beam) {
        SceneObject& body = beam->Self();
        body.SetParent(&PlayerShip->GetTransform(), Keep::LocalPose);
        ResetTransform(body, true);
        body.SetLayer(PlayerShip->Layer());
        body.SetActive(true);
        // Either 0 or 1, so a charge of 0.99 counts as none. With the default widths the beam is 1
        // wide or 3, never between.
        const float level = AdjustedChargeLevel();
        beam->SetLineWidth(FloatRange::Lerp(LineWidthRange, level));
        // The stone's strength is its own; the ship's damage modifier does not reach it.
        beam->Damage = level < 1 ? DamageRange.RangeStart : DamageRange.RangeEnd;
        beam->Range = AttackRange.RangeEnd;
    }
    // IsFiring stays up for as long as the beam lasts, even when the pool had no beam to give.
    InvokePauseable(this, [this] { IsFiring = false; }, Duration);
    // Bound to this shot's own beam, as the item keeps no field for it.
    InvokePauseable(StashLater(beam), Duration);
}

} // namespace skerrow
