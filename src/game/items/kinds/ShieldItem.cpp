/*
 * A shield item keeps a pool of shield health on the ship, shows it with an effect and refills it
 * after hits. Each hit on the ship restarts one routine that waits out a delay and then climbs
 * back to the maximum, while events tell listeners of each change. The life saver shares all of
 * this, but starts empty and raises its shield only when the ship's health is low. PlayerShip has
 * to be set before the item begins.
 */
#include "game/items/kinds/ShieldItem.h"

#include "engine/scene/Reflect.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/PlayerHealthContainer.h"
#include "game/items/ItemStats.h"
#include "game/ship/AttachEffect.h"
#include "game/ship/IShip.h"

namespace skerrow {

using namespace ItemStats;

namespace {

constexpr float AnnouncementDelay = 1;
/// The health that a life saver's nominal size leaves out.
constexpr int LifeSaverMargin = 100;

void RefreshHealthBar() {
    PlayerHealthContainer::Container().UpdateHealth();
}

/// Regeneration keeps pace with the HUD's bar, which glides from one step to the next.
float RegenStepSeconds() {
    // Without a HUD to follow, a step lasts half a second.
    return InGameHUD::Instance ? InGameHUD::Instance->HealthShieldBarTweenTime : 0.5f;
}

} // namespace

REFLECT_RECORD(ShieldVFXProperty, FIELDS(ShieldVFX, ShieldVFXHeight));
REFLECT(ShieldItem, ShipItem,
        FIELDS(MaxShieldHealth, ShieldRegenDelay, ShieldRegenTime, ShieldVFXProps, ShieldRegenStrength));
REFLECT(Item_ShieldLifeSaver, ShieldItem, FIELDS(RequiredHealthBeforeSave));

void ShieldItem::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    InitializeShield();
}

void ShieldItem::InitializeShield() {
    // The limit is written back to MaxShieldHealth: a 500 shield on a ship of 300 health becomes
    // 300, and the card shows 300 from then on.
    ShieldHealth = MaxShieldHealth = Clamp(MaxShieldHealth, 0, PlayerShip->GetMaxHealth());
    RefreshHealthBar();
    ListenForHits();
    RaiseShield();
}

void ShieldItem::ListenForHits() {
    PlayerShip->OnHit().Add(this, &ShieldItem::OnOwnerHit);
}

void ShieldItem::RaiseShield() {
    // A life saver can raise its shield more than once, so the former effect goes back to the pool
    // before its reference is overwritten.
    Stash(ShieldParticle);
    ShieldParticle = BrinkoObjectManager::Instance->GetVFX(ShieldVFXProps.ShieldVFX);
    if (ShieldParticle) {
        AttachEffect(*ShieldParticle, PlayerShip->GetTransform(), Axis::Up * ShieldVFXProps.ShieldVFXHeight);
        ShieldParticle->Self().SetLayer(PlayerShip->Layer());
    }
    ShowShield(true);
    // The handle is kept so that OnItemEnd can call the announcement off.
    EquippedAnnouncement =
        InvokeUnpauseable(this, [this] { OnShieldEquipped.Raise(ShieldVFXProps); }, AnnouncementDelay);
}

void ShieldItem::ShowShield(bool shown) {
    // Also called while the item ends, when the ship or the effect may already be gone.
    if (PlayerShip)
        PlayerShip->ToggleShieldEffects(shown);
    if (ShieldParticle)
        ShieldParticle->Self().SetActive(shown);
}

void ShieldItem::LowerShieldIfSpent() {
    // Runs at each hit, so OnShieldDepleted is raised again for further hits on an empty shield,
    // not only for the first.
    if (ShieldHealth >= 1)
        return;
    ShowShield(false);
    OnShieldDepleted.Raise();
}

void ShieldItem::OnOwnerHit(int) {
    LowerShieldIfSpent();
    // Stopped before a new one starts, so a single routine writes ShieldHealth. With a delay of 3
    // seconds, a hit 2 seconds into it puts the refill off to 5 seconds after the first hit.
    ShieldCoroutine.Stop();
    ShieldCoroutine = StartRoutine(Regenerate());
}

// Neither the delay nor the ramp waits for a pause.
Routine ShieldItem::Regenerate() {
    RefreshHealthBar();
    for (float delayTimer = 0; delayTimer < ShieldRegenDelay; delayTimer += Time::Delta())
        co_await NextFrame();

    ShowShield(true);
    OnShieldStartRegen.Raise();
    const float stepSeconds = RegenStepSeconds();
    const auto full = static_cast<float>(MaxShieldHealth);
    // Starts the ramp where the shield stands: with 40 of 100 left and a regen time of 5 it begins
    // at 2, and the first step gives 40 again instead of dropping to 0.
    float ramp = ShieldRegenTime * InverseLerp(0, full, static_cast<float>(ShieldHealth));
    while (full > 0 && ramp <= ShieldRegenTime) {
        ShieldHealth = RoundToInt(full * InverseLerp(0, ShieldRegenTime, ramp));
        RefreshHealthBar();
        ramp += Time::Delta() * ShieldRegenStrength;
        co_await Seconds(stepSeconds);
    }

    // The last step can stop short of the full value, so it is set exactly before OnShieldFull is
    // raised.
    ShieldHealth = MaxShieldHealth;
    RefreshHealthBar();
    OnShieldFull.Raise();
}

void ShieldItem::OnItemEnd() {
    ShipItem::OnItemEnd();
    // Stopped before ShieldHealth is cleared, or the routine could fill the shield of an item that
    // has ended.
    ShieldCoroutine.Stop();
    // Announced after this, the shield would come back in the ship's preview.
    RemoveUnpauseableEvent(EquippedAnnouncement);
    OnShieldUnequipped.Raise();
    Stash(std::exchange(ShieldParticle, {}));
    ShieldHealth = 0;
    if (PlayerShip)
        PlayerShip->OnHit().RemoveAll(this);
    ShowShield(false);
    // Comes last, so that the bar is drawn with the shield at 0.
    RefreshHealthBar();
}

std::string ShieldItem::GetItemStatsForCard() const {
    return Row("Shield Amount", std::to_string(MaxShieldHealth)) + Row("Regen Delay", Tenths(ShieldRegenDelay)) +
           LastRow("Regen Time", Tenths(ShieldRegenTime)) + "\n";
}

void Item_ShieldLifeSaver::OnItemBegin(int idx) {
    ShieldItem::OnItemBegin(idx);
    // Set after the base start, so nothing in that start can overwrite it.
    DynamicFireDelay = 0;
}

void Item_ShieldLifeSaver::InitializeShield() {
    ShieldHealth = 0;
    // A ship of 400 health gives a nominal 300. Nothing is shown yet; Fire sets the real size.
    MaxShieldHealth = PlayerShip->GetMaxHealth() - LifeSaverMargin;
    ListenForHits();
}

bool Item_ShieldLifeSaver::GetTargets() {
    // Picks no target, only tells whether to fire. The second test keeps a shield that still
    // stands from being replaced.
    return PlayerShip->Health() <= RequiredHealthBeforeSave && ShieldHealth < 1;
}

void Item_ShieldLifeSaver::Fire() {
    ShipItem::Fire();
    // Sized to the health that is missing: at 90 of 400 the shield gets 310.
    ShieldHealth = MaxShieldHealth = PlayerShip->GetMaxHealth() - PlayerShip->Health();
    RaiseShield();
    IsFiring = false;
}

std::string Item_ShieldLifeSaver::GetItemStatsForCard() const {
    return "\n" + Row("Cooldown", Tenths(BaseCooldownTime), "</align>");
}

} // namespace skerrow
