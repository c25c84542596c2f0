/*
 * Draws pickups to their collector and pays for them. A collection trigger, the player's or for
 * gold and goods also a fitting perk boat's, starts a flight at fixed speed, and a solid collider
 * then collects the pickup. GiveReward pays a moment later, with the amount noted at the
 * collection. The kinds differ in who may take them, in when their collider is on and in whether
 * they time out: health waits out a delay and needs a ship that lacks health, while creatures need
 * a matching mission.
 */
#include "game/world/pickups/CollectableItem_MoveToPlayer.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "game/ai/kinds/Friends.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/Achievements.h"
#include "game/services/BrinkoServicesManager.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

constexpr float FlightSpeed = 4;
constexpr float RewardDelay = 0.15f;
constexpr float ShipAbilityTipDelay = 10;
constexpr FloatRange HealthSpawnDelay{3, 5};
constexpr float CreatureCatchRadius = 0.15f;

/// The renderer that blinks: the one on the pickup's first child.
Drawable* BlinkingRenderer(const SceneObject& pickup) {
    return pickup.ChildCount() > 0 ? pickup.Child(0).Get<Drawable>() : nullptr;
}

/// Whether the collider's body carries a perk boat of that kind.
bool IsPerkBoat(const Collider& other, E_PERK_TYPE perk) {
    const Body* body = other.AttachedBody();
    if (!body)
        return false;
    const auto boat = body->Self().GetInChildren<BrinkoFriend_PerkBoat>(Inactive::Include);
    return boat && boat->PerkType == perk;
}

} // namespace

REFLECT(CollectableItem_MoveToPlayer, CollectableItem, FIELDS(Amount, NumTimesToBlink, BlinkRange, TrailRendComp));
REFLECT(CollectableItem_Coin, CollectableItem_MoveToPlayer);
REFLECT(CollectableItem_Goods, CollectableItem_MoveToPlayer, FIELDS(RotationSpeed));
REFLECT(CollectableItem_Health, CollectableItem_MoveToPlayer, FIELDS(ParticleSystemComp));
REFLECT(CollectableItem_Creature, CollectableItem_MoveToPlayer, FIELDS(CreatureType));
REFLECT(CollectableItem_TridentGlowBall, CollectableItem_MoveToPlayer);
REFLECT(CollectableItem_WorldMission, CollectableItem_MoveToPlayer);

// The flight.

void CollectableItem_MoveToPlayer::OnCreate() {
    CollectableItem::OnCreate();
    if (!TrailRendComp)
        TrailRendComp = Self().GetInChildren<TrailRibbon>(Inactive::Include);
    SetTrailVisible(false);
}

void CollectableItem_MoveToPlayer::OnEnable() {
    // A copy put away in the middle of its blinking may have its renderer off.
    ShowRenderer();
    CollectableItem::OnEnable();
    // Points left from elsewhere would stretch the ribbon across to the new place.
    if (TrailRendComp)
        TrailRendComp->Clear();
}

void CollectableItem_MoveToPlayer::OnDisable() {
    CollectableItem::OnDisable();
    SetTrailVisible(false);
    if (TrailRendComp)
        TrailRendComp->Clear();
    IsMoving = false;
}

void CollectableItem_MoveToPlayer::SetTrailVisible(bool visible) const {
    if (TrailRendComp)
        TrailRendComp->SetEnabled(visible);
}

void CollectableItem_MoveToPlayer::ShowRenderer() const {
    if (Drawable* renderer = BlinkingRenderer(Self()))
        renderer->SetEnabled(true);
}

void CollectableItem_MoveToPlayer::OnTriggerEnter(Collider& other) {
    if (!DetermineCanInteract() || !other.AttachedBody())
        return;
    if (other.Self().Layer() == LAYER_PLAYER_COLLECTION_TRIGGER && other.IsTrigger && !IsMoving &&
        (ColliderIsPlayer(other) || CanBeCollectedByEntity(other))) {
        IsMoving = true;
        // Comes before the flight starts, as it would stop that too. It ends the entrance, the
        // lifetime wait and any blinking, so a pickup in flight does not time out.
        StopAllRoutines();
        StartRoutine(MoveToTarget(other.AttachedBody()));
    }
    // The collection trigger gets no further than the flight, since the base passes over triggers;
    // the hull, being solid, collects.
    CollectableItem::OnTriggerEnter(other);
}

void CollectableItem_MoveToPlayer::OnMoveStart() {
    ShowRenderer();
    SetTrailVisible(true);
}

Routine CollectableItem_MoveToPlayer::MoveToTarget(Ref<Body> target) {
    if (!CanCollect)
        co_return;
    OnMoveStart();
    if (RigidbodyComp)
        RigidbodyComp->IsKinematic = false;
    // There is no test for arrival: the flight runs until the pickup is collected or put away, or
    // the target is gone.
    while (Self().IsActiveInScene() && target && RigidbodyComp) {
        if (GameManager::GameIsPaused()) {
            // Without this wait the loop would spin through a pause without ever giving the frame
            // back.
            co_await NextFrame();
            continue;
        }
        // Aimed anew each frame, so the pickup follows a moving ship. With the target 3 away along
        // x and 4 along z, the velocity is 2.4 and 3.2, a speed of 4.
        RigidbodyComp->Velocity = Normalized(target->Self().Position() - Self().Position()) * FlightSpeed;
        co_await EndOfFrame();
    }
    if (RigidbodyComp)
        RigidbodyComp->Halt();
}

void CollectableItem_MoveToPlayer::OnCollected() {
    // The reward is paid later, by which time this copy may be out again with other values. It is saved too, or a
    // game closed before the next save would lose it; a run that ends first pays it then.
    InvokePayment(
        this,
        [this, amount = Amount] {
            GiveReward(amount);
            PlayerProfile::SaveProfileSoon();
        },
        RewardDelay);
    CollectableItem::OnCollected();
}

Routine CollectableItem_MoveToPlayer::StashAfterLifetime() {
    co_await Seconds(StashWait);
    Drawable* renderer = BlinkingRenderer(Self());
    if (!renderer) {
        OnStashed();
        co_return;
    }
    for (int i = 0; i < NumTimesToBlink; ++i) {
        renderer->SetEnabled(!renderer->IsEnabled());
        // The waits go from RangeEnd towards RangeStart: for a range of 0.1 to 0.5 and four blinks
        // they are 0.5, 0.4, 0.3 and 0.2 seconds, so the blinking quickens.
        co_await Seconds(Lerp(BlinkRange.RangeEnd, BlinkRange.RangeStart,
                              static_cast<float>(i) / static_cast<float>(NumTimesToBlink)));
    }
    OnStashed();
}

// Gold.

bool CollectableItem_Coin::CanBeCollectedByEntity(const Collider& other) const {
    return IsPerkBoat(other, E_PERK_TYPE::GOLD);
}

void CollectableItem_Coin::GiveReward(int amount) {
    BrinkoServicesManager::IncrementAchievement(Achievements::CoinsCollected, amount);
    MissionManager::OnCollected.Raise(E_MISSION_COLLECT_TYPE::GOLD, amount);
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    profile.PlayerInventory.GiveCurrencySingle(E_CURRENCY_TYPE::GOLD, amount, E_REWARD_SOURCE_TYPE::WORLD, false);
    profile.TryShowTutorialWindow(
        E_GRAPHIC_WINDOW_TYPE::CURRENCY,
        {this, [] {
             InvokePauseable(
                 [] { PlayerProfile::LoadedProfile->TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::SHIP_ABILITY); },
                 ShipAbilityTipDelay);
         }});
}

// Goods.

void CollectableItem_Goods::OnEnable() {
    CollectableItem_MoveToPlayer::OnEnable();
    if (!RigidbodyComp)
        return;
    // OnLanded left the body kinematic in the last use; it must be dynamic again to tumble.
    RigidbodyComp->IsKinematic = false;
    RigidbodyComp->AngularVelocity = Random.InsideSphere() * static_cast<float>(RotationSpeed.GetRandom());
}

void CollectableItem_Goods::OnLanded() {
    CollectableItem_MoveToPlayer::OnLanded();
    if (!RigidbodyComp)
        return;
    // The goods lie still once landed; MoveToTarget makes the body dynamic again for the flight.
    RigidbodyComp->AngularVelocity = Vec3(0);
    RigidbodyComp->IsKinematic = true;
}

bool CollectableItem_Goods::CanBeCollectedByEntity(const Collider& other) const {
    return IsPerkBoat(other, E_PERK_TYPE::GOODS);
}

void CollectableItem_Goods::GiveReward(int amount) {
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    profile.TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::GOODS);
    profile.PlayerInventory.GiveGoods(amount);
    BrinkoServicesManager::IncrementAchievement(Achievements::GoodsCollected, amount);
    MissionManager::OnCollected.Raise(E_MISSION_COLLECT_TYPE::GOODS, amount);
}

// Health.

void CollectableItem_Health::OnEnable() {
    CollectableItem_MoveToPlayer::OnEnable();
    // The ship of the moment: one that took its place since the pickup was made must be heard too.
    HitShip = Player();
    if (HitShip)
        HitShip->OnHit().Add(this, &CollectableItem_Health::Player_OnHit);
    // Whatever the entrance did in the base call, the collider waits for CompleteSpawnDelay.
    SetColliderEnabled(false);
    // Only this use of the copy may end the delay.
    InvokePauseable(
        this,
        [this, use = ++Uses] {
            if (use == Uses && Self().IsActiveInScene())
                CompleteSpawnDelay();
        },
        HealthSpawnDelay.GetRandom());
}

void CollectableItem_Health::CompleteSpawnDelay() {
    SpawnDelayCompleted = true;
    SetColliderEnabled(true);
    if (ParticleSystemComp)
        ParticleSystemComp->Play();
}

void CollectableItem_Health::OnDisable() {
    CollectableItem_MoveToPlayer::OnDisable();
    // Taken from the ship that was listened to and not from Player(), which may be another ship by
    // now.
    if (HitShip)
        HitShip->OnHit().Remove(this, &CollectableItem_Health::Player_OnHit);
    HitShip = nullptr;
    SpawnDelayCompleted = false;
    // A delay begun as use 2 finds Uses at 3 and does nothing, so it cannot switch on a copy in
    // the pool or in its next use.
    ++Uses;
    if (ParticleSystemComp)
        ParticleSystemComp->Stop();
    if (RigidbodyComp) {
        RigidbodyComp->Halt();
        RigidbodyComp->IsKinematic = true;
    }
}

bool CollectableItem_Health::DetermineCanInteract() const {
    const Ref<Ship> player = Player();
    // At a health delta of 0.9 the pickup answers; at 1, or with no ship, it ignores whatever
    // enters it.
    return player && player->GetHealthDelta() < 1;
}

void CollectableItem_Health::Player_OnHit(int damage) {
    if (SphereColliderComp && SphereColliderComp->IsEnabled())
        return;
    // A hit does not cut the spawn delay short, and damage of zero or less is passed over.
    if (damage > 0 && Player() && SpawnDelayCompleted)
        SetColliderEnabled(true);
}

void CollectableItem_Health::SetVelocityTowardsDirection(Vec3 dir, float speed, float drag, float angularDrag) {
    if (!RigidbodyComp)
        return;
    RigidbodyComp->IsKinematic = false;
    RigidbodyComp->Halt();
    RigidbodyComp->Drag = drag;
    RigidbodyComp->AngularDrag = angularDrag;
    // The direction is used at its own length: a length of 2 at speed 3 gives a velocity of 6.
    RigidbodyComp->Velocity = dir * speed;
}

void CollectableItem_Health::GiveReward(int amount) {
    const Ref<Ship> player = Player();
    if (!player)
        return;
    // Run on the GameManager because the pickup has been put away by now, while the healing goes
    // on over time.
    GameManager::Instance()->StartRoutine(player->GiveHealthOverTime(amount, NUM_HEAL_STEPS, true));
    // The mission counts the pickup as one, whatever amount it heals.
    MissionManager::OnCollected.Raise(E_MISSION_COLLECT_TYPE::SCRAP, 1);
    PlayerProfile::LoadedProfile->TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::SCRAP);
}

// Health, creatures and the mission pickups replace the wait with an empty routine, so they do not
// time out.
Routine CollectableItem_Health::StashAfterLifetime() {
    co_return;
}

// Creatures.

void CollectableItem_Creature::OnEnable() {
    CollectableItem_MoveToPlayer::OnEnable();
    // Creatures need no landing: they can be caught from the moment they are out.
    SetColliderEnabled(true);
}

bool CollectableItem_Creature::DetermineCanInteract() const {
    const Ref<MissionManager> missions = MissionManager::Instance;
    if (!missions)
        return false;
    const Ref<Mission_Collect> mission = missions->HasActiveMission<Mission_Collect>();
    // A crab, for example, is drawn in only while a collect mission for crabs is active.
    return mission && mission->CollectType == CreatureType;
}

void CollectableItem_Creature::OnMoveStart() {
    CollectableItem_MoveToPlayer::OnMoveStart();
    // Set as the flight starts, so that the creature comes close to the hull before the two
    // colliders touch.
    if (SphereColliderComp)
        SphereColliderComp->Radius = CreatureCatchRadius;
}

void CollectableItem_Creature::GiveReward(int /*amount*/) {
    MissionManager::OnCollected.Raise(CreatureType, 1);
}

Routine CollectableItem_Creature::StashAfterLifetime() {
    co_return;
}

// Mission pickups.

void CollectableItem_TridentGlowBall::GiveReward(int amount) {
    MissionManager::OnTridentGlowBallCollected.Raise(amount);
}

Routine CollectableItem_TridentGlowBall::StashAfterLifetime() {
    co_return;
}

void CollectableItem_WorldMission::GiveReward(int /*amount*/) {
    // The id tells the listeners which pickup it was; Amount plays no part.
    MissionManager::OnCollectedWorld.Raise(Self().InstanceId());
}

Routine CollectableItem_WorldMission::StashAfterLifetime() {
    co_return;
}

} // namespace skerrow
