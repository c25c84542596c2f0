/*
 * Sets up the player's ship and finds the parts of its object that she works with. OnCreate
 * subscribes to the game's events, looks up components and resets health and armor; OnFirstFrame
 * then settles her position and starts two repeating checks, which OnDestroy stops. The getters
 * for the hull, the target sphere, the pickup sphere and the fire point search or build on first
 * use and keep what they find, so they can be called in any order.
 */
#include "game/ship/Ship.h"

#include "engine/audio/AudioListener.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/DamageCondition.h"
#include "game/ship/abilities/ActiveShipAbility.h"
#include "game/world/map/BrinkoMapManager.h"
#include "game/world/map/UIMapManager.h"

namespace skerrow {
namespace {

constexpr float TargetAllocationRadius = 7;
/// How often she looks whether she lies inside land.
constexpr float LandWatchPeriod = 0.5f;

/// The first that passes the test, on the object or below it.
template <class Shape>
Ref<Shape> FindCollider(const SceneObject& root, auto test) {
    for (const Ref<Shape>& collider : root.GetAllInChildren<Shape>())
        if (test(*collider))
            return collider;
    // Callers must allow for null, which means that no collider of this shape passed the test.
    return nullptr;
}

} // namespace

REFLECT(Ship, Component,
        FIELDS(ID, ShipName, IconSpriteName, Description, ShipLevel, ShipCost, ShipSize, Slots, InitialHealth,
               BaseArmorRating, GodMode, DeathSFX, DeathVFX, RendTexSpawnPos, RendTexSpawnRot, RendTexSpawnScale,
               CurveConfig, CurveConfigShipMenu, TARGET_ALLOC_INTERVAL, TARGET_ALLOC_RADIUS, CollectionTrigger,
               FireTransform));

void Ship::OnCreate() {
    AddListeners();
    Self().GetOrAdd<AudioListener>();
    ShipAnimationComponent = TryGetComponentInChildren<ClipPlayer>(Self());
    ActiveAbilityComp = Self().GetOrAdd<ActiveShipAbility>();
    // Unlike the ability above, this component is not added when absent, so the pointer can be
    // null.
    DamageConditionComp = Self().Get<DamageCondition>();

    // Remembered before anything moves the object to another layer, since Layer() keeps reporting
    // this one.
    HomeLayer = Self().Layer();
    CurrentHealth = InitialHealth;
    CurrentArmor = BaseArmorRating;
    Targetable = true;
    HasFiredActiveAbility = true;

    // The pickup sphere scales with the hull: a capsule with a height of 8 gives a radius of 8.
    CollectionTrigger->Radius = GetDamageCollider()->Height;
    CollectionTrigger->Self().SetLayer(LAYER_PLAYER_COLLECTION_TRIGGER);
    ItemContainer = SceneObject::Create("ITEM_CONTAINER", &Self());
    GameManager::CreateActivationTrigger();

    MotorComponent()->SetEnabled(false);
    // Without a spawn point the motor keeps the direction it has.
    if (const SceneObject* spawnPoint = GameManager::SpawnStartData.SpawnPoint)
        MotorComponent()->Direction = spawnPoint->Euler().y;

    AddTutorialSteps();
    FindShieldParticles();
}

void Ship::OnFirstFrame() {
    Self().SetPosition(Flat(Self().Position()));
    // Taken after the position is flattened, so that this correction does not count as distance
    // sailed.
    LastTransformPosition = Self().Position();
    TimeAlive = Time::RealNow();
    PlayAnimation("Move", 1, Playback::Loop);
    // Both checks repeat until removed and call into this ship, so their handles are kept for
    // OnDestroy.
    GatherTargetsEvent = InvokePauseable(this, &Ship::GatherTargets, TARGET_ALLOC_INTERVAL, true);
    LandWatchEvent = InvokePauseable(this, &Ship::KeepOutOfLand, LandWatchPeriod, true);
}

void Ship::OnDestroy() {
    RemovePauseableEvent(GatherTargetsEvent);
    RemovePauseableEvent(LandWatchEvent);
}

void Ship::AddListeners() {
    GameManager::OnWarmupBegin.Add(this, &Ship::OnWarmupBegin);
    GameManager::OnWarmupEnd.Add(this, &Ship::OnWarmupEnd);
    GameManager::OnBeginPlay.Add(this, &Ship::OnBeginPlay);
    GameManager::OnEndPlay.Add(this, &Ship::OnEndGame);
    GameManager::OnEnemyKilled.Add(this, &Ship::OnEnemyKilled);
    GameManager::OnPrePlayerTeleport.Add(this, &Ship::OnPrePlayerTeleport);
    GameManager::OnPlayerTeleported.Add(this, &Ship::OnPlayerTeleported);
    // A lambda, because the healing is a routine that has to be started, not just called. It is
    // registered under this ship like the methods, so RemoveAll(this) covers it as well.
    GameManager::OnPlayerDidLevelUp.Add(this, [this] { StartRoutine(HealAfterLevelUp()); });
    BrinkoMapManager::OnMapToggled.Add(this, &Ship::ShowOnMap);
}

void Ship::RemoveListeners() {
    // The events carry different arguments, hence the list of base pointers. An event added in
    // AddListeners needs an entry here too, or it would keep calling this ship after the others
    // have stopped.
    for (EventBase* event : std::initializer_list<EventBase*>{
             &GameManager::OnWarmupBegin, &GameManager::OnWarmupEnd, &GameManager::OnBeginPlay, &GameManager::OnEndPlay,
             &GameManager::OnEnemyKilled, &GameManager::OnPrePlayerTeleport, &GameManager::OnPlayerTeleported,
             &GameManager::OnPlayerDidLevelUp, &BrinkoMapManager::OnMapToggled})
        event->RemoveAll(this);
}

void Ship::ShowOnMap() {
    if (IsEnabled() && UIMapManager::Instance)
        UIMapManager::Instance->AddSpriteToMap(InstanceID(), "Player", Self().Position(),
                                               BrinkoMapManager::PLAYER_ICON_SIZE);
}

void Ship::FindShieldParticles() {
    ShieldParticles = FindAny(Self().Child(0), "shield");
    // Shield effects start hidden; ToggleShieldEffects works on this same list and does not search
    // again.
    for (SceneObject* shield : ShieldParticles)
        shield->SetActive(false);
}

void Ship::ToggleShieldEffects(bool state) {
    if (ShieldParticles.empty())
        Log::Error("Ship: {} has not shield particles!", ShipName);
    for (const Ref<SceneObject>& shield : ShieldParticles)
        shield->SetActive(state);
}

void Ship::PlayAnimation(std::string_view basicAnimName, float speed, Playback wrapMode) {
    if (!ShipAnimationComponent)
        ShipAnimationComponent = TryGetComponentInChildren<ClipPlayer>(Self());
    AnimationExtensions::PlayAnimation(*ShipAnimationComponent, basicAnimName, false, speed, wrapMode);
}

Ref<BoatMotor> Ship::MotorComponent() const {
    return Self().Get<BoatMotor>();
}

Ref<Body> Ship::RigidbodyComponent() const {
    return Self().Get<Body>();
}

SceneObject& Ship::GetFireTransform() const {
    if (!FireTransform) {
        // Only for a ship with no fire point assigned. The new one hangs on the first child, at a
        // height of half the hull's radius: 1.5 for a radius of 3.
        FireTransform = SceneObject::Create("FireTransform", &Self().Child(0));
        FireTransform->SetPosition(WithY(FireTransform->Position(), GetDamageCollider()->Radius / 2));
    }
    return *FireTransform;
}

Ref<CapsuleCollider> Ship::GetDamageCollider() const {
    // The hull is the first capsule that is solid; trigger capsules are passed over. A failed
    // search is not remembered, so the next call looks again.
    if (!DamageCollider)
        DamageCollider = FindCollider<CapsuleCollider>(Self(), [](const Collider& hull) { return !hull.IsTrigger; });
    return DamageCollider;
}

Vec3 Ship::GetDamageTargetPosition() const {
    // The place of the object that holds the hull, which may be a child away from the ship's own
    // origin.
    return GetDamageCollider()->Self().Position();
}

Ref<SphereCollider> Ship::GetTargetAllocationTrigger() const {
    if (!TargetAllocationTrigger) {
        TargetAllocationTrigger = FindCollider<SphereCollider>(Self(), std::mem_fn(&Collider::IsTrigger));
        // Set only when the sphere is first found, so a radius changed later stays.
        if (TargetAllocationTrigger)
            TargetAllocationTrigger->Radius = TargetAllocationRadius;
    }
    return TargetAllocationTrigger;
}

Ref<SphereCollider> Ship::GetCollectionTrigger() {
    if (CollectionTrigger)
        return CollectionTrigger;
    // Pickup and target spheres are both triggers; the layer tells them apart, as the pickup
    // sphere lies on one other than the ship's. An assigned sphere skips this search and keeps its
    // name and radius.
    CollectionTrigger = FindCollider<SphereCollider>(
        Self(), [&](const Collider& sphere) { return sphere.IsTrigger && sphere.Self().Layer() != Self().Layer(); });
    if (CollectionTrigger) {
        CollectionTrigger->Self().Name = "CollectionTrigger";
        CollectionTrigger->Radius = GetDamageCollider()->Height;
    }
    return CollectionTrigger;
}

} // namespace skerrow
