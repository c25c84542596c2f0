/*
 * Runs three kinds of weapon that are aimed by something dragged over the water: a pouring stream,
 * a patch of status effects and a crosshair on a countdown. The first two wait for the tutorial
 * window, create a WorldDraggable at the player's ship and keep in OnItemEnded the callback that
 * clears it away. OnItemEnd takes that callback out and runs it, while a use that finishes by
 * itself empties it first. The crosshair is taken from the pool in OnItemBegin, placed and started
 * by Fire, and given back in OnItemEnd.
 */
#include "game/items/kinds/DraggableItems.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/CrosshairTimer.h"
#include "game/weapons/Projectile_Particle.h"
#include "game/weapons/SplashDamage.h"
#include "game/weapons/StatusEffectContact.h"
#include "game/weapons/WorldDraggable.h"

namespace skerrow {

namespace {

/// After the first mate's window closes, so that the tap that closed it is not taken for a drag.
constexpr float AfterWindowDelay = 0.15f;
// The stream pours from beside the marker, from above the camera.
constexpr float StreamSideOffset = -1;
constexpr float StreamAboveCamera = 0.5f;
/// The last drops still fall when the stream stops.
constexpr float StreamStashDelay = 20;
// Replaces the marker's own height when the patch is placed.
constexpr float PatchHeight = 0.01f;

// The body's position is preferred; the ship object's own serves when there is no body.
Vec3 ShipOnWater(const Ship& ship) {
    const Ref<Body> body = ship.RigidbodyComponent();
    return WaterLevel(body ? body->Self().Position() : ship.Self().Position());
}

} // namespace

REFLECT(Item_ParticleToWorldDraggable, Item_Particle, FIELDS(Lifetime));
REFLECT(Item_GiveStatusEffectsWorldDraggable, ShipItem);
REFLECT(DragItem, ShipItem, FIELDS(AreaOfEffectRange, TimeToFire, TargetCircleHeight));

// The stream.

void Item_ParticleToWorldDraggable::OnItemBegin(int idx) {
    Item_Particle::OnItemBegin(idx);
    // The stream's own sound waits for the pour.
    CachedLaunchSFX = std::exchange(OnLaunchSFX, E_GAME_SFX::NONE);
    // Nor does the stream start at once: played there, it would also be put away after its own duration, in the
    // middle of the pour.
    AutoPlay = false;
}

void Item_ParticleToWorldDraggable::ApplyParticleProperties(Projectile_Particle& weapon) {
    Item_Particle::ApplyParticleProperties(weapon);
    // Stays hidden until ToWorldDraggable has a marker to point it at.
    weapon.Self().SetActive(false);
    weapon.OnParticleEnteredCollider.Add(this, &Item_ParticleToWorldDraggable::OnParticleStrike);
    // The callback holds a Ref, since the stream may be gone by the time the window closes;
    // StartPouring tests for that.
    const Ref<Projectile_Particle> stream = weapon;
    AfterTutorialWindow(E_GRAPHIC_WINDOW_TYPE::WORLD_DRAGGABLE, {this, [this, stream] { StartPouring(stream); }},
                        AfterWindowDelay);
}

void Item_ParticleToWorldDraggable::StartPouring(Ref<Projectile_Particle> weapon) {
    if (!weapon)
        return;
    // The item may have left its slot while the window was open.
    if (!PlayerShip || Pouring || IsDestroyed()) {
        // A stream that arrives during another pour also ends here, so an item runs one pour at a
        // time.
        StashOrDestroy(weapon);
        return;
    }
    Pouring = StartRoutine(ToWorldDraggable(weapon));
}

Routine Item_ParticleToWorldDraggable::ToWorldDraggable(Ref<Projectile_Particle> weapon) {
    const Ref<Ship> ship = GameManager::GetPlayer();
    const Ref<WorldDraggable> marker = ship ? WorldDraggable::CreateAtPosition(ShipOnWater(*ship), false) : nullptr;
    // Without a ship or a marker there is nothing to aim at, so the stream is put away before it
    // has been shown.
    if (!marker) {
        StashOrDestroy(weapon);
        co_return;
    }
    weapon->Self().SetActive(true);
    weapon->Self().LookAt(marker->Self().Position());
    // Set before the first wait, so that leaving the slot at any point of the pour finds something
    // to call. The lambda holds its own Refs to both objects.
    OnItemEnded = {this, [this, weapon, marker] { CancelPouring(weapon, marker); }};

    weapon->PlayParticle(false);
    // Starts the child emitters that PlayParticle left idle, without restarting those that already
    // play.
    for (const Ref<ParticleEmitter>& emitter : weapon->Self().GetAllInChildren<ParticleEmitter>())
        if (!emitter->IsPlaying())
            emitter->Play();
    BrinkoAudioManager::SFXManager->PlaySFX(CachedLaunchSFX, 1, false, true);

    // Paused frames go round without adding to poured, so a pause does not shorten the stream. If
    // the stream or the marker disappears, the loop ends early and StopPouring still tidies up
    // whichever is left.
    for (float poured = 0; poured < Lifetime && weapon && marker;) {
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        // The place is worked out anew each time round, so the stream follows both marker and
        // camera. With the marker at x 4, z 7 and the camera at height 12, the stream sits at (3,
        // 12.5, 7) and looks back down at the marker.
        const Vec3 aim = marker->Self().Position();
        const InGameCamera* camera = InGameCamera::Instance();
        const float height = (camera ? camera->Self().Position().y : aim.y) + StreamAboveCamera;
        weapon->Self().SetPosition({aim.x + StreamSideOffset, height, aim.z});
        weapon->Self().LookAt(aim);
        poured += Time::Delta();
        co_await EndOfFrame();
    }
    StopPouring(weapon, marker);
}

void Item_ParticleToWorldDraggable::StopPouring(Ref<Projectile_Particle> weapon, Ref<WorldDraggable> marker) {
    // Once the pour is over there is nothing left for unequipping to end.
    OnItemEnded = {};
    Pouring.Stop();
    if (marker)
        marker->Cleanup();
    // The emitter stops now, but the stream itself is kept for StreamStashDelay. Drops that land
    // in that time still reach OnParticleStrike.
    if (weapon) {
        weapon->StopParticle();
        InvokePauseable(StashLater(weapon), StreamStashDelay);
    }
}

// Leaving the slot takes the stream away at once, drops and all.
void Item_ParticleToWorldDraggable::CancelPouring(Ref<Projectile_Particle> weapon, Ref<WorldDraggable> marker) {
    Pouring.Stop();
    if (marker)
        marker->Cleanup();
    StashOrDestroy(weapon);
}

// Does nothing unless the item carries a SPLASH effect, which supplies the radius. Damage is
// rolled per strike, so two drops of one stream can deal different amounts.
void Item_ParticleToWorldDraggable::OnParticleStrike(int, Vec3 position) {
    if (const auto splash = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::SPLASH))
        DoSplashDamage::DoDamage(WaterLevel(position), splash->Radius, DamageRange.GetRandom(), ENEMY_LAYER_MASK,
                                 false);
}

void Item_ParticleToWorldDraggable::OnItemEnd() {
    Item_Particle::OnItemEnd();
    // The field is emptied before the callback runs, so one pour is cancelled at most once. After
    // a finished pour it is an empty Callback that gets called here.
    std::exchange(OnItemEnded, {})();
}

// The patch.

void Item_GiveStatusEffectsWorldDraggable::Fire() {
    ShipItem::Fire();
    // The cooldown runs while the patch is placed.
    IsFiring = false;
    AfterTutorialWindow(E_GRAPHIC_WINDOW_TYPE::WORLD_DRAGGABLE,
                        {this, &Item_GiveStatusEffectsWorldDraggable::SpawnWorldDraggable}, AfterWindowDelay);
}

void Item_GiveStatusEffectsWorldDraggable::SpawnWorldDraggable() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    // Ended is set if the item left its slot while the window was open, and then nothing is
    // placed.
    if (Ended || !ship)
        return;
    const Ref<WorldDraggable> marker = WorldDraggable::CreateAtPosition_WithTimer(ShipOnWater(*ship), true);
    if (!marker)
        return;
    // Registered before the patch is fetched, so the marker is cleared away even when the pool has
    // no patch to give.
    OnItemEnded = {this, [marker] {
                       if (marker)
                           marker->Cleanup();
                   }};

    const auto patch = BrinkoObjectManager::Instance->GetWeapon<GiveStatusEffectOnTouch>(WeaponToFire);
    if (patch) {
        SceneObject& area = patch->Self();
        area.SetPosition(WithY(marker->Self().Position(), PatchHeight));
        area.SetLayerOfTree(ship->Self().Layer());
        patch->EffectsToGive = StatusEffects;
        // Off while the patch is dragged, so that it does not touch units it merely passes over;
        // Settle turns it on.
        if (Collider* collider = area.Get<Collider>())
            collider->SetEnabled(false);
        // These are set before the patch is activated, so that it wakes with this item's values.
        patch->Lifetime = PatchLifetime;
        patch->AutoDestroy = true;
        patch->CollidersStartEnabled = false;
        PlayLaunchSFX();
        area.SetActive(true);
        marker->ChildToMove = area;
    }
    // Shown last, when it already has the patch that it is to move.
    marker->Self().SetActive(true);
    InvokePauseable(this, [this, patch, marker] { Settle(patch, marker); }, DragSeconds);
}

void Item_GiveStatusEffectsWorldDraggable::Settle(Ref<GiveStatusEffectOnTouch> patch, Ref<WorldDraggable> marker) {
    if (patch)
        if (Collider* collider = patch->Self().Get<Collider>())
            collider->SetEnabled(true);
    // A tap on its button may have ended the drag already; the patch stays where it is in either case.
    if (marker && marker->Self().IsActive())
        marker->Cleanup();
    // The marker is finished with, so a later OnItemEnd must not clean it up again.
    OnItemEnded = {};
}

void Item_GiveStatusEffectsWorldDraggable::OnItemEnd() {
    Ended = true;
    std::exchange(OnItemEnded, {})();
    ShipItem::OnItemEnd();
}

// The dragged crosshair.

void DragItem::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    // A crosshair already held is kept, so a repeated begin does not take a second one from the
    // pool. If none can be had, Fire does no more than the base.
    if (!TargetCircle && BrinkoObjectManager::Instance &&
        (TargetCircle =
             BrinkoObjectManager::Instance->GetUI<DragCrosshairTimer>(E_POOL_UI::DRAG_CROSSHAIR_CIRCLE_TIMER)))
        TargetCircle->Self().SetLayerOfTree(LAYER_DRAG_TARGET);
}

void DragItem::Fire() {
    ShipItem::Fire();
    if (!TargetCircle)
        return;
    // Added before the countdown starts; OnItemFire removes it, which keeps one listener per shot.
    TargetCircle->OnItemFire.Add(this, &DragItem::OnItemFire);
    SceneObject& circle = TargetCircle->Self();
    circle.SetLocalScale(Vec3(AreaOfEffectRange));
    circle.SetPosition(WithY(CrosshairPlace(), TargetCircleHeight));
    circle.SetActive(true);
    TargetCircle->StartCountdown(TimeToFire);
}

Vec3 DragItem::CrosshairPlace() const {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        return {};
    const Vec3 from = ship->GetDamageTargetPosition();
    struct Side {
        Vec3 Towards;
        std::string_view Name;
    };
    // The rays run along fixed axes, not the ship's heading, and reach ShoreClearance. The first
    // hit decides, so a shore ahead outweighs one to the right. With a shore only to the right and
    // the ship's target position at x 10, the crosshair goes to x 7.
    for (const Side side : {Side{Axis::Forward, "Found up"}, Side{-Axis::Forward, "Found down"},
                            Side{Axis::Right, "Found right"}, Side{-Axis::Right, "Found left"}})
        if (Physics::CastRay(from, side.Towards, ShoreClearance, STATIC_OBSTACLE_LAYER_MASK)) {
            Log::Info("{}", side.Name);
            return from - side.Towards * ShoreClearance;
        }
    return from;
}

// A kind that overrides this without calling it leaves the listener in place for the next Fire.
void DragItem::OnItemFire(DragCrosshairTimer& timer) {
    timer.OnItemFire.Remove(this, &DragItem::OnItemFire);
}

void DragItem::OnItemEnd() {
    ShipItem::OnItemEnd();
    // Detached before the crosshair goes back, since another item may take it from the pool. The
    // exchange below leaves the field empty, so the next OnItemBegin fetches a new one.
    if (TargetCircle)
        TargetCircle->OnItemFire.Remove(this, &DragItem::OnItemFire);
    StashOrDestroy(std::exchange(TargetCircle, {}));
}

} // namespace skerrow
