/*
 * These items fire in two stages: Fire starts a routine that waits for a touch or a gamepad pick,
 * and OnTouched turns that into a shot by a second item. On the way TouchedTarget finds the unit
 * under the touch and CopySettingsInto loads this item's settings into the second one. While a
 * routine listens, the game-wide CanDetectWorldInput is off, so both ways out, EndListening and
 * OnItemEnd, must see that it comes back on. The delayed kind plays a charge on the ship first,
 * and some projectile kinds add an effect where the shot lands.
 */
#include "game/items/kinds/ScreenToPositionItems.h"

#include "engine/input/Input.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/core/statics/Combat.h"
#include "game/core/statics/Menus.h"
#include "game/core/statics/Places.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/hud/controller/CycleTargets.h"
#include "game/hud/tutorial/ToolTipType.h"
#include "game/items/kinds/GunItems.h"
#include "game/items/kinds/Item_MachineGun.h"
#include "game/items/kinds/Item_Torpedo.h"
#include "game/items/kinds/Item_Whirlpool.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"
#include "game/weapons/StatusEffectContact.h"

namespace skerrow {

namespace {

/// A touch that began before the listening did is not taken.
constexpr float ListenDelay = 0.25f;
/// Before a gamepad's pick is taken, so that the press that fired the item is not taken for it.
constexpr float ControllerPickDelay = 1;
/// The world's own input stays off a little longer, so that the touch that aimed does not also act on the sea.
constexpr float WorldInputDelay = 1;
// Replaces the height of the landing point, so the patch lies at one level wherever the shot
// struck.
constexpr float PatchHeight = 0.01f;
/// Of the charge's effect, after it has stopped.
constexpr float EffectStashDurations = 3;
/// The card of a projectile kind shows no more than this many of the shot's spread effects.
constexpr int MostShownEffects = 3;

// Any phase but Canceled passes, so a finger held or lifted counts as well as one just laid down.
bool IsRealTouch(const Touch& touch) {
    return touch.Phase != TouchPhase::Canceled;
}

} // namespace

REFLECT(Item_ScreenToPosition, ShipItem);
REFLECT(Item_ScreenToPositionWithDelay, Item_ScreenToPosition, FIELDS(OnDelayStartVFX, Delay));
REFLECT(Item_MachineGunToTouchPosition, Item_ScreenToPositionWithDelay, FIELDS(MachineGunToFire));
REFLECT(Item_ProjectileToTouchPosition, Item_ScreenToPosition, FIELDS(ProjectileToFire));
REFLECT(Item_AnchorChains, Item_ProjectileToTouchPosition, FIELDS(WhirlpoolItem));
REFLECT(Item_ChumTheWaters, Item_ProjectileToTouchPosition, FIELDS(Lifetime));
REFLECT(Item_TorpedoToTouchPosition, Item_ScreenToPosition, FIELDS(TorpedoToFire));

void Item_ScreenToPosition::Fire() {
    ShipItem::Fire();
    // Looked up once and then kept; an item without a slot still fires, only without the card's
    // animation.
    if (!ItemSlot)
        ItemSlot = GetOwningSlot();
    if (ItemSlot) {
        ItemSlot->ToggleGlowBlink(false);
        ItemSlot->PlayRotation();
    }
    AfterTutorialWindow(E_GRAPHIC_WINDOW_TYPE::SCREEN_TO_POSITION, {this, &Item_ScreenToPosition::StartListening});
}

void Item_ScreenToPosition::StartListening() {
    // The window may have closed after the item left its slot.
    if (Ended || Listening)
        return;
    Listening = StartRoutine(ListenForTouch());
}

Routine Item_ScreenToPosition::ListenForTouch() {
    GameManager::CanDetectWorldInput = false;
    // Drops the timer left by the last aiming. Fired again within a second of it, the item would
    // otherwise get the world's input switched back on in the middle of this listening.
    RemoveUnpauseableEvent(std::exchange(WorldInputReturn, {}));
    if (BrinkoStatics::IsControllerConnected()) {
        const Touch pick = co_await PickWithController();
        // A gamepad gets one pick: the answer of OnTouched is not looked at, and the listening
        // ends either way. A touch that is refused keeps the loop below going instead.
        OnTouched(pick);
    } else {
        co_await Seconds(ListenDelay);
        Touch touch;
        // Touches made in a menu over the paused sea are not the player's aim.
        while (!(IsRealTouch(touch) && !GameManager::GameIsPaused() && OnTouched(touch))) {
            touch = GameManager::GameIsPaused() ? Touch() : BrinkoStatics::GetFirstTouch();
            co_await NextFrame();
        }
    }
    EndListening();
}

RoutineOf<Touch> Item_ScreenToPosition::PickWithController() {
    SceneObject& holder = SceneObject::Create("Cycle");
    // Kept in a member, so that OnItemEnd can remove the reticle if the routine is stopped
    // halfway.
    Cycle = holder.Add<CycleTargets>();
    co_await Seconds(ControllerPickDelay);
    co_await Until([] { return !GameManager::GameIsPaused() && Input::Pressed("Activate Slot 1"); });
    // Built as a touch at the reticle's place on the screen, so the pick goes through the same
    // OnTouched and TouchedTarget as a finger. Without a reticle or camera the position keeps its
    // default.
    Touch pick{.Phase = TouchPhase::Began};
    const InGameCamera* camera = InGameCamera::Instance();
    if (Cycle && camera && camera->CameraComp)
        pick.Position = Vec2(camera->CameraComp->WorldToScreen(Cycle->GetPosition()));
    if (Cycle)
        Destroy(Cycle->Self());
    co_return pick;
}

void Item_ScreenToPosition::EndListening() {
    if (Cycle)
        Destroy(Cycle->Self());
    if (ItemSlot) {
        ItemSlot->ToggleGlowBlink(true);
        ItemSlot->StopRotation();
    }
    // The item counts as firing through the whole wait, so this is cleared here and not in Fire.
    IsFiring = false;
    // The old timer goes first, so no more than one is pending. The new one also runs during a
    // pause, so a menu opened right after aiming does not hold it up.
    RemoveUnpauseableEvent(WorldInputReturn);
    WorldInputReturn = InvokeUnpauseable(this, &Item_ScreenToPosition::GiveBackWorldInput, WorldInputDelay);
}

void Item_ScreenToPosition::GiveBackWorldInput() {
    GameManager::CanDetectWorldInput = true;
}

void Item_ScreenToPosition::OnItemEnd() {
    // Set before anything else, so that a tutorial window closing later finds the item ended and
    // starts no listening.
    Ended = true;
    // Left waiting, it would keep the world's input off for the rest of the run.
    if (Listening) {
        // A stopped routine never reaches EndListening, so the input is given back here, at once.
        // If the listening had already ended, its own timer still does it.
        Listening.Stop();
        GiveBackWorldInput();
    }
    if (Cycle)
        Destroy(Cycle->Self());
    if (ItemSlot)
        ItemSlot->StopRotation();
    ShipItem::OnItemEnd();
}

Ref<IDamageable> Item_ScreenToPosition::TouchedTarget(const Touch& touch) {
    // Overwritten by each touch, also with nothing. A target that is not null therefore means that
    // Hit is set, and callers may read its point.
    Hit = BrinkoStatics::ScreenToWorldPosition(touch, true);
    return Hit ? GetDamageable(*Hit->Collider) : nullptr;
}

// Writes into the fired item itself and leaves the values there, so it is called anew before each
// shot and each card text. Any setting the two items should share has to be added here.
void Item_ScreenToPosition::CopySettingsInto(ShipItem& fired) const {
    fired.OnLaunchVFX = OnLaunchVFX;
    fired.InAirVFX = InAirVFX;
    fired.OnHitVFX = OnHitVFX;
    fired.OnSplashVFX = OnSplashVFX;
    fired.OnLaunchSFX = OnLaunchSFX;
    fired.OnHitSFX = OnHitSFX;
    fired.OnSplashSFX = OnSplashSFX;
    fired.DamageRange = DamageRange;
    fired.StatusEffects = StatusEffects;
    // The fired item's card stands for this one's, cooldown and all.
    fired.BaseCooldownTime = BaseCooldownTime;
}

Routine Item_ScreenToPositionWithDelay::ListenForTouch() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (ship && BrinkoObjectManager::Instance)
        Charge = BrinkoObjectManager::Instance->GetVFX(OnDelayStartVFX);
    // Charge is empty when the routine starts and is only filled when there is a ship, so the ship
    // can be used here without another test.
    if (const Ref<ParticleEmitter> charge = Charge) {
        charge->Self().SetParent(&ship->Self());
        charge->Self().SetLocalPosition({});
        charge->Self().SetLocalRotation({});
        charge->Self().SetActive(true);
        charge->Play();
    }
    // Only unpaused frames count. A Delay of 0 skips the wait altogether.
    for (float waited = 0; waited < Delay;) {
        co_await NextFrame();
        if (!GameManager::GameIsPaused())
            waited += Time::Delta();
    }
    // Emptied as it is taken, so that OnItemEnd does not stash the same effect a second time.
    if (const Ref<ParticleEmitter> charge = std::exchange(Charge, {})) {
        charge->Stop();
        // Gives the particles already in the air time to fade: an effect with a duration of 2 is
        // stashed 6 seconds after it stops.
        InvokePauseable(StashLater(charge), EffectStashDurations * charge->Duration);
    }
    // The base routine starts only now, so the world's input stays on during the charge and
    // touches made meanwhile do not aim.
    co_await Item_ScreenToPosition::ListenForTouch();
}

void Item_ScreenToPositionWithDelay::OnItemEnd() {
    // A charge cut short by unequipping goes back at once, or it would ride on the ship for good.
    StashOrDestroy(std::exchange(Charge, {}));
    Item_ScreenToPosition::OnItemEnd();
}

bool Item_MachineGunToTouchPosition::OnTouched(const Touch& touch) {
    if (!MachineGunToFire)
        return false;
    CopySettingsInto(*MachineGunToFire);
    const Ref<IDamageable> target = TouchedTarget(touch);
    const Ref<Ship> ship = GameManager::GetPlayer();
    // False keeps the touch loop waiting, so a touch on open water costs the player nothing.
    if (!target || !ship)
        return false;
    MachineGunToFire->FireTowardsTarget(ship->GetFireTransform(), target.Get());
    return true;
}

std::string Item_MachineGunToTouchPosition::GetItemStatsForCard() const {
    if (!MachineGunToFire)
        return ShipItem::GetItemStatsForCard();
    // Copied first, so that the card shows this item's damage and cooldown and not the gun's own.
    CopySettingsInto(*MachineGunToFire);
    return MachineGunToFire->GetItemStatsForCard();
}

void Item_ProjectileToTouchPosition::OnItemEquipped() {
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->TryShowToolTip(ToolTipType::PROJECTILE_TO_POSITION);
}

const StatusEffectList& Item_ProjectileToTouchPosition::GetDisplayStatusEffects() const {
    const auto* spreader = As<Item_BasicProjectile_SpreadStatusEffects>(ProjectileToFire.Get());
    // One arm is a temporary, so spread binds to a copy that lives until the end of the method.
    // What is returned is always a member, never this copy.
    const StatusEffectList& spread = spreader ? spreader->GetDisplayStatusEffects() : StatusEffectList();
    if (spread.empty())
        return StatusEffects;
    // Built afresh at each call, so a reference returned earlier shows the new contents.
    DisplayedEffects = StatusEffects;
    for (const StatusEffectData& effect : spread)
        if (CountOf(DisplayedEffects) <= MostShownEffects)
            DisplayedEffects.push_back(effect);
    return DisplayedEffects;
}

std::string Item_ProjectileToTouchPosition::GetItemStatsForCard() const {
    if (!ProjectileToFire)
        return ShipItem::GetItemStatsForCard();
    CopySettingsInto(*ProjectileToFire);
    return ProjectileToFire->GetItemStatsForCard();
}

bool Item_ProjectileToTouchPosition::OnTouched(const Touch& touch) {
    if (!ProjectileToFire)
        return false;
    CopySettingsInto(*ProjectileToFire);
    const Ref<IDamageable> target = TouchedTarget(touch);
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!target || !ship)
        return false;

    const Vec3 start = ship->GetDamageTargetPosition();
    ProjectileToFire->AimAt(std::make_shared<TargetInfoData>(
        target, SqrDistance(target->GetDamageTargetPosition(), start), target->GetTargetType()));
    // The shot does what this item adds where it lands, even when the item has left its slot while it flew.
    ProjectileToFire->OnHit.Add(ProjectileToFire.Get(),
                                [item = Held<Item_ProjectileToTouchPosition>(this)](
                                    IDamageable* hitEnt, Vec3 position) { item->OnHitCallback(hitEnt, position); });
    // A ship is followed as a target unless its arc has to be mirrored. Everything else, units of
    // type EVERYTHING included, is shot at the exact point touched.
    if (target->GetTargetType() == E_TARGETABLE_TYPE::SHIP && !BrinkoStatics::ShouldProjectileMirrorArc(target.Get()))
        ProjectileToFire->FireToTarget(start, target.Get(), false);
    else
        ProjectileToFire->FireToPosition(start, Hit->Point, false);
    return true;
}

void Item_AnchorChains::OnHitCallback(IDamageable*, Vec3 position) {
    if (WhirlpoolItem)
        WhirlpoolItem->SetupWhirlpool(position);
}

void Item_ChumTheWaters::OnHitCallback(IDamageable*, Vec3 position) {
    const Ref<Ship> ship = GameManager::GetPlayer();
    const auto patch =
        BrinkoObjectManager::Instance
            ? BrinkoObjectManager::Instance->GetWeapon<GiveStatusEffectOnTouch>(E_POOL_WEAPON::CHUM_WATERS)
            : nullptr;
    // Without a patch from the pool the shot still lands, but leaves nothing behind.
    if (!patch)
        return;
    SceneObject& water = patch->Self();
    water.SetPosition(WithY(position, PatchHeight));
    water.SetLocalScale(Vec3(1));
    if (ship)
        water.SetLayerOfTree(ship->Self().Layer());
    patch->AutoDestroy = false;
    patch->Lifetime = Lifetime;
    // The patch gets its effects before it is made active below, so it never touches a unit with
    // those of an earlier use.
    patch->EffectsToGive = StatusEffects;
    SceneObject* blood = water.Children().size() >= 2 ? water.Children()[1] : nullptr;
    if (blood)
        blood->SetActive(true);
    water.SetActive(true);

    const PoolObject* pooled = water.Get<PoolObject>();
    // Marks this use of the pooled patch. If the count was 4 and the patch went back early, it
    // reads 5 when the timer runs, and the timer then leaves the patch's next use alone.
    const int use = pooled ? pooled->UsesEnded() : 0;
    InvokePauseable(
        patch.Get(),
        [patch, use] {
            const PoolObject* stillPooled = patch ? patch->Self().Get<PoolObject>() : nullptr;
            if (!patch || (stillPooled && stillPooled->UsesEnded() != use))
                return;
            for (const Ref<ParticleEmitter>& emitter :
                 patch->Self().GetAllInChildren<ParticleEmitter>(Inactive::Include))
                emitter->Stop();
            // From here the patch hands out nothing, though its last particles may still be seen.
            patch->EffectsToGive.clear();
            if (patch->Self().Children().size() >= 2)
                patch->Self().Children()[1]->SetActive(false);
        },
        Lifetime);
    // With a Lifetime of 5 the effects end after 5 seconds and the patch is stashed after 10,
    // which leaves the particles time to fade.
    InvokePauseable(StashLater(water), 2 * Lifetime);
}

bool Item_TorpedoToTouchPosition::OnTouched(const Touch& touch) {
    if (!TorpedoToFire)
        return false;
    CopySettingsInto(*TorpedoToFire);
    const Ref<IDamageable> target = TouchedTarget(touch);
    if (Hit)
        Log::Info("Touched: {}", Hit->Collider->Self().Name);
    // A unit that counts as everything counts as a ship too.
    const E_TARGETABLE_TYPE type = target ? target->GetTargetType() : E_TARGETABLE_TYPE::TOWER;
    if (type != E_TARGETABLE_TYPE::SHIP && type != E_TARGETABLE_TYPE::EVERYTHING)
        return false;
    TorpedoToFire->FireToTarget(target.Get());
    return true;
}

std::string Item_TorpedoToTouchPosition::GetItemStatsForCard() const {
    if (!TorpedoToFire)
        return ShipItem::GetItemStatsForCard();
    CopySettingsInto(*TorpedoToFire);
    return TorpedoToFire->GetItemStatsForCard();
}

} // namespace skerrow
