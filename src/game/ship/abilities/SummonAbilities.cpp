/*
 * Three ship abilities that each bring something to fight beside the ship: a bat swarm kept at its
 * spawn point, turrets built while the ship is held still, and an enemy ship taken over after a
 * shot lands on it. Each runs as a FireAbilityCallback routine, but they await the base class's
 * callback at different moments: the bats at the start, the turrets once there is room for
 * another, the zombie once it is gone or none was won. BatParticle, Towers and PotentialZombie
 * carry the state between the routine, the frame update and the handlers for kills and hits.
 */
#include "game/ship/abilities/SummonAbilities.h"

#include "engine/animation/ClipMachine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/BrinkoFriend.h"
#include "game/ai/kinds/Guards.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Combat.h"
#include "game/core/statics/Menus.h"
#include "game/core/statics/Places.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/controller/CycleTargets.h"
#include "game/items/kinds/Item_BasicProjectile.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/weapons/Projectile_Particle.h"

namespace skerrow {
namespace {

// BuildTime looks up the clip under this name and the firing routine plays it under the same one,
// so that the wait fits the animation.
const std::string BirthClip = "birth";

/// The final boss's class is looked for by name, as this ability has no other business with it.
bool IsFinalBoss(const SceneObject& object) {
    return std::ranges::any_of(object.Components(),
                               [](const Component* part) { return part->ClassName() == "BrinkoEnemy_FinalBoss"; });
}

} // namespace

REFLECT(ActiveShipAbility_Bats, ActiveShipAbility, FIELDS(BatParticleToSpawn, BatSpawnTransform, Lifetime));
REFLECT(ActiveShipAbility_BuildTurret, ActiveShipAbility,
        FIELDS(TurretSpawnAnimation, BuildSpeed, MaxTowers, TowerLifetime, AbilityEffect, EntityToSpawn));
REFLECT(ActiveShipAbility_CreateZombie, ActiveShipAbility,
        FIELDS(ProjectileToFire, CrosshairPrefab, ZombieMatieral, ZombieColor, ZombieSaturation, AnimatorToSpawn,
               ParticleHeight, TimeToPossess, TimeToDeactivate));

// Bats.

Routine ActiveShipAbility_Bats::FireAbilityCallback() {
    co_await ActiveShipAbility::FireAbilityCallback();
    // The range goes onto the template, before the copy is made from it, so that the new swarm
    // starts with the ability's present damage. Inactive children are searched too, as the
    // template may be switched off.
    if (auto* weapon = BatParticleToSpawn->GetInChildren<Projectile_Particle>(Inactive::Include))
        weapon->DamageRange = DamageRange;
    // A swarm still out from the last firing would bite for ever once forgotten.
    DismissLiveSwarm();
    SceneObject& swarm = SpawnCopy(*BatParticleToSpawn, BatSpawnTransform->Position(), Quat());
    swarm.SetLayerOfTree(ShipComponent->Layer());
    swarm.SetActive(true);
    BatParticle = &swarm;
    StartRoutine(DismissSwarm(&swarm));
}

// The timer holds its own swarm instead of reading BatParticle, which may name a later one by
// then. With a Lifetime of 13, a firing at second 0 and another at 10, the first timer wakes at
// 13, finds its swarm gone and leaves the second to last until 23.
Routine ActiveShipAbility_Bats::DismissSwarm(Ref<SceneObject> swarm) {
    co_await Seconds(Lifetime);
    if (swarm)
        Destroy(swarm.Get());
}

void ActiveShipAbility_Bats::DismissLiveSwarm() {
    if (BatParticle)
        Destroy(BatParticle.Get());
    BatParticle = nullptr;
}

void ActiveShipAbility_Bats::ShipComponent_OnKill() {
    ActiveShipAbility::ShipComponent_OnKill();
    DismissLiveSwarm();
}

void ActiveShipAbility_Bats::OnUpdate() {
    // DismissSwarm does not reset BatParticle, so this test depends on a Ref turning empty when
    // its object is destroyed.
    if (BatParticle)
        BatParticle->SetPosition(BatSpawnTransform->Position());
}

// Turrets.

void ActiveShipAbility_BuildTurret::OnCreate() {
    ActiveShipAbility::OnCreate();
    if (TurretSpawnAnimation)
        TurretSpawnAnimation->Self().SetActive(false);
}

// Serves both the shipyard figure and the real wait. A birth clip of 4 seconds at a BuildSpeed of
// 2 gives 2 seconds; a building place without such a clip gives 0, so the turret comes without a
// wait. BuildSpeed is a divisor and has to be above zero.
float ActiveShipAbility_BuildTurret::BuildTime() const {
    if (!TurretSpawnAnimation)
        return DefaultBuildTime;
    const AnimationClip* birth = TurretSpawnAnimation->GetClips().Containing(BirthClip);
    return birth ? birth->Length / BuildSpeed : 0;
}

std::vector<AbilityStatInfo> ActiveShipAbility_BuildTurret::GetStats() const {
    return {CooldownStat(), {"Max Turrets", "", static_cast<float>(MaxTowers)}, {"Build Time", "", BuildTime()}};
}

// A turret counts from its spawning until OnTowerKilled takes it off the list, so one that is not
// yet activated already fills a place.
bool ActiveShipAbility_BuildTurret::IsAtTowerLimit() const {
    return std::ssize(Towers) >= MaxTowers;
}

bool ActiveShipAbility_BuildTurret::WaitForAbilityCheck() const {
    return ActiveShipAbility::WaitForAbilityCheck() || IsAtTowerLimit();
}

// The two settings go together: the motor stops driving the ship, and a kinematic body is not
// moved by forces or blows. Whoever freezes the ship has to call this again with false.
void ActiveShipAbility_BuildTurret::FreezeShip(bool frozen) const {
    ShipComponent->MotorComponent()->CanMove = !frozen;
    ShipComponent->RigidbodyComponent()->IsKinematic = frozen;
}

Routine ActiveShipAbility_BuildTurret::FireAbilityCallback() {
    FreezeShip(true);
    ShipComponent->PlayAnimation("ability", 1, Playback::Loop);
    if (AbilityEffect)
        AbilityEffect->Play();
    if (TurretSpawnAnimation) {
        TurretSpawnAnimation->Self().SetActive(true);
        PlayAnimation(*TurretSpawnAnimation, BirthClip, false, BuildSpeed, Playback::Once);
    }
    co_await Seconds(BuildTime());

    // If no turret could be spawned, the steps after this block still run, so the ship gets its
    // motion back.
    if (const Ref<BrinkoFriend> tower = SpawnTower()) {
        Towers.push_back(tower);
        // From the start, so that a turret sunk before it is ready does not hold the ability for ever.
        tower->OnKill().Add(this, [this, id = tower.Id()] { OnTowerKilled(id); });
        InvokePauseable(this, [this, tower] { ActivateTower(tower); }, ActivationDelay);
    }

    if (TurretSpawnAnimation)
        TurretSpawnAnimation->Self().SetActive(false);
    if (AbilityEffect)
        AbilityEffect->Stop();
    FreezeShip(false);
    ShipComponent->PlayAnimation("move", 1, Playback::Once);

    // With MaxTowers at 2, the first turret leaves room and the routine goes straight on. The
    // second fills the list, and the routine then looks once a second until a turret has sunk, and
    // only then reaches the base class's callback.
    while (IsAtTowerLimit())
        co_await Seconds(1);
    co_await ActiveShipAbility::FireAbilityCallback();
}

Ref<BrinkoFriend> ActiveShipAbility_BuildTurret::SpawnTower() const {
    const Ref<BrinkoFriend> tower = BrinkoEntitySpawner::SpawnEntity<BrinkoFriend>(EntityToSpawn);
    if (!tower)
        return nullptr;
    // Without a building place the turret stands where the ship is and faces the same way.
    const SceneObject& place = TurretSpawnAnimation ? TurretSpawnAnimation->Self() : ShipComponent->Self();
    tower->Self().SetPosition(place.Position());
    tower->Self().SetRotation(place.Rotation());
    tower->Owner = ShipComponent.Get();
    tower->SetLifetime(TowerLifetime);
    tower->Self().SetActive(true);
    for (const Ref<AIBehavior_Attack>& attack : tower->AttackBehaviors)
        if (attack)
            attack->Damage = DamageRange;
    return tower;
}

// Runs ActivationDelay after the spawning, by which time the turret may be destroyed or sunk, so
// both are tested again.
void ActiveShipAbility_BuildTurret::ActivateTower(Ref<BrinkoFriend> tower) {
    if (!tower || tower->Health() <= 0)
        return;
    tower->Activate();
    if (const Ref<ClipPlayer> clips = tower->GetAnimationComponent()) {
        clips->SetEnabled(true);
        tower->PlayAnimation("move", false, 1, Playback::Loop);
    }
}

// Matching by id means the kill handler need not hold a Ref to the turret. An id that is not on
// the list removes nothing.
void ActiveShipAbility_BuildTurret::OnTowerKilled(ObjectId tower) {
    std::erase_if(Towers, [tower](const Ref<BrinkoFriend>& standing) { return standing.Id() == tower; });
}

// Zombies.

void MaterialProperties::SetupIDs() {
    // Possess and Fade write their values under the colour and saturation names, which therefore
    // have to match the properties of the zombie material's shader.
    TextureID = "_MainTex";
    ColorID = "_MainColor";
    SaturationID = "_Saturation";
}

void ActiveShipAbility_CreateZombie::OnFirstFrame() {
    // The ability begins on cooldown, not ready to fire.
    StartCooldown();
    MatProps = {};
    MatProps.SetupIDs();
}

std::vector<AbilityStatInfo> ActiveShipAbility_CreateZombie::GetStats() const {
    return {CooldownStat(), {"Zombies", "", 1}};
}

bool ActiveShipAbility_CreateZombie::IsValidTarget(const SceneObject& object) {
    const Ref<IBrinkoAI> unit = GetBrinkoAI(object);
    if (!unit || unit->Health() <= 0 || !unit->IsTargetable() || unit->GetTargetType() != E_TARGETABLE_TYPE::SHIP)
        return false;
    // A unit without a body passes this test. The guard and boss checks look at the object that
    // carries the body, which need not be the one that was hit.
    if (const Body* body = unit->RigidbodyComponent();
        body && (body->Self().Get<BrinkoEnemy_Guard>() || IsFinalBoss(body->Self())))
        return false;
    // This range test depends on the order of the enum: a race inserted between HUMAN and BANDIT
    // becomes one that can be taken.
    const E_ENTITY_RACE race = unit->GetEntityRace();
    return race >= E_ENTITY_RACE::HUMAN && race <= E_ENTITY_RACE::BANDIT;
}

bool ActiveShipAbility_CreateZombie::IsZombieAlive() const {
    return PotentialZombie && PotentialZombie->Health() > 0;
}

// Runs the choice, the shot's flight, the takeover and the zombie's life one after the other. Both
// ways out await the base class's callback: straight after the flight when there is no zombie,
// otherwise when the zombie is dead.
Routine ActiveShipAbility_CreateZombie::FireAbilityCallback() {
    if (Crosshair)
        Destroy(Crosshair.Get());
    Crosshair = InGameHUD::Instance ? InGameHUD::Instance->SpawnAbilityUI(CrosshairPrefab.Get()) : nullptr;
    // What the last firing left has to go before the choice starts: an old HasLanded would end the
    // wait for the new shot at once, and an old PotentialZombie would pass for a hit.
    PotentialZombie = nullptr;
    HasLanded = false;
    Choosing = true;
    if (BrinkoStatics::IsControllerConnected())
        co_await ChooseWithController();
    else
        co_await ChooseByTouch();
    Choosing = false;

    if (Crosshair)
        Destroy(Crosshair.Get());
    // Ends on the frame after the shot lands, or after LandingTimeout if it never does.
    for (float t = 0; t < LandingTimeout && !HasLanded; t += Time::Delta())
        co_await NextFrame();
    if (Crosshair)
        Destroy(Crosshair.Get());
    if (!IsZombieAlive()) {
        co_await ActiveShipAbility::FireAbilityCallback();
        co_return;
    }
    co_await Possess();
    if (InGameHUD::Instance)
        InGameHUD::Instance->ToggleCooldownSprite(true, 1);
    while (IsZombieAlive())
        co_await NextFrame();
    co_await ActiveShipAbility::FireAbilityCallback();
}

Routine ActiveShipAbility_CreateZombie::ChooseWithController() {
    SceneObject& holder = SceneObject::Create("Cycle");
    Cycle = holder.Add<CycleTargets>();
    // The button that confirms the choice is the ability's own, so the pause keeps the press that
    // fired it from counting as the pick.
    co_await Seconds(ControllerPickDelay);
    co_await Until([] { return Input::Pressed("Ship Ability"); });
    // A made-up touch at the reticle's place on the screen sends the controller's pick through the
    // same checks as a finger's. The place is read from Cycle before its holder is destroyed.
    Touch pick{.Phase = TouchPhase::Began};
    const InGameCamera* camera = InGameCamera::Instance();
    if (Cycle && camera && camera->CameraComp)
        pick.Position = Vec2(camera->CameraComp->WorldToScreen(Cycle->GetPosition()));
    Destroy(&holder);
    OnTouched(pick);
}

Routine ActiveShipAbility_CreateZombie::ChooseByTouch() {
    co_await Seconds(TouchListenDelay);
    // The touch of the frame before: the press that fired the ability is not a choice.
    Touch touch;
    while (touch.Phase != TouchPhase::Began || !OnTouched(touch)) {
        touch = BrinkoStatics::GetFirstTouch();
        co_await NextFrame();
    }
}

// Returns true only when a shot has been fired. ChooseByTouch goes on listening after a false, so
// the player may tap again until a valid ship is hit.
bool ActiveShipAbility_CreateZombie::OnTouched(const Touch& touch) {
    const std::optional<CastHit> hit = BrinkoStatics::ScreenToWorldPosition(touch, true);
    if (!hit || !IsValidTarget(hit->Collider->Self()))
        return false;
    const Ref<IDamageable> target = GetDamageable(*hit->Collider);
    if (!target || BrinkoStatics::ShouldProjectileMirrorArc(target.Get()))
        return false;
    ProjectileToFire->OnHit.Add(this, &ActiveShipAbility_CreateZombie::OnProjectileLanded);
    ProjectileToFire->FireToTarget(ShipComponent->GetFirePosition(), target.Get(), false);
    return true;
}

// The target is tested again because it may have sunk during the flight. HasLanded is set whatever
// was struck, so a shot that wins no zombie still ends the wait early.
void ActiveShipAbility_CreateZombie::OnProjectileLanded(IDamageable* target, Vec3) {
    if (target && IsValidTarget(target->GetTransform()))
        PotentialZombie = GetBrinkoAI(target->GetTransform());
    HasLanded = true;
}

Routine ActiveShipAbility_CreateZombie::Possess() {
    BrinkoAIEntity* unit = dynamic_cast<BrinkoAIEntity*>(PotentialZombie.Get());
    if (!unit)
        co_return;
    unit->UpdateLayer(LAYER_FRIENDLY);
    if (!TargetAnimator && AnimatorToSpawn) {
        const CapsuleCollider* hull = unit->GetDamageCollider();
        SceneObject& marker = SpawnCopy(*AnimatorToSpawn, &unit->Self());
        // A hull radius of 0.5 and a ParticleHeight of 1 put the marker 1.5 above the unit's
        // origin; Fade then lowers it to the origin.
        marker.SetLocalPosition({0, (hull ? hull->Radius : 0) + ParticleHeight, 0});
        marker.SetActive(true);
        TargetAnimator = marker.Get<ClipMachine>();
        if (TargetAnimator)
            TargetAnimator->SetTrigger("Idle");
    }
    if (TargetAnimator)
        TargetAnimator->SetTrigger("Activate");

    // The fades run on after Possess has returned, so they share ownership of these values.
    auto block = std::make_shared<MaterialValues>();
    block->SetColor(MatProps.ColorID, Color::White);
    block->SetNumber(MatProps.SaturationID, 1);
    if (unit->Self().ChildCount() == 0)
        co_return;
    // Only renderers under the first child are recoloured, so that child has to be the hull.
    const Ref<SceneObject> hullObject = &unit->Self().Child(0);
    for (const Ref<MeshRenderer>& renderer : hullObject->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        const Material* own = renderer->Material.Get();
        if (own && ToLowerContains(own->AssetName(), "shield"))
            continue;
        // The hull's own texture has to be read before the renderer's material is replaced below.
        if (own)
            ZombieMatieral->SetTexture(own->GetTexture());
        renderer->Material = Held<Material>(ZombieMatieral.Get());
        // The hull changes one renderer per frame, and a renderer may be destroyed during that
        // frame, hence the test after it.
        co_await NextFrame();
        if (!renderer)
            continue;
        renderer->Overrides = *block;
        StartRoutine(Fade(renderer, block));
    }
}

Routine ActiveShipAbility_CreateZombie::Fade(Ref<MeshRenderer> renderer, std::shared_ptr<MaterialValues> block) {
    const Color start = renderer->GetColor(MatProps.ColorID);
    const Vec3 markerStart = TargetAnimator ? TargetAnimator->Self().LocalPosition() : Vec3(0);
    for (float t = 0; t < TimeToPossess; t += Time::Delta()) {
        // A renderer lost halfway ends its fade without removing the marker; OnUpdate does that
        // once the zombie is no longer alive.
        if (!renderer)
            co_return;
        // With a TimeToPossess of 3 and a ZombieSaturation of 0, k is 0.5 after 1.5 seconds and
        // the saturation 1 + 0.5 * (0 - 1) = 0.5. A TimeToPossess of zero never gets here, as the
        // loop does not run.
        const float k = Clamp01(t / TimeToPossess);
        block->SetNumber(MatProps.SaturationID, 1 + k * (ZombieSaturation - 1));
        block->SetColor(MatProps.ColorID, Lerp(start, ZombieColor, k));
        renderer->Overrides = *block;
        if (TargetAnimator)
            TargetAnimator->Self().SetLocalPosition(Lerp(markerStart, Vec3(0), k));
        co_await NextFrame();
    }
    // In the loop k stays below 1, so the final values are set here exactly.
    block->SetNumber(MatProps.SaturationID, ZombieSaturation);
    block->SetColor(MatProps.ColorID, ZombieColor);
    co_await NextFrame();
    if (renderer)
        renderer->Overrides = *block;
    co_await Seconds(TimeToDeactivate);
    DestroyMarker();
}

// Several fades may end here for one zombie; the first removes the marker and the later ones find
// nothing to destroy.
void ActiveShipAbility_CreateZombie::DestroyMarker() {
    if (TargetAnimator)
        Destroy(&TargetAnimator->Self());
    TargetAnimator = nullptr;
}

void ActiveShipAbility_CreateZombie::OnUpdate() {
    // Written again every frame while the zombie lives, so a follow target set elsewhere lasts no
    // longer than until the next update.
    if (IsZombieAlive())
        PotentialZombie->BehaviorInfo->TargetFollow = ShipComponent.Get();
    else if (TargetAnimator)
        DestroyMarker();
}

void ActiveShipAbility_CreateZombie::PutAwayAim() {
    // A routine stopped in the middle of a choice never reaches its own reset of this flag.
    Choosing = false;
    if (Crosshair)
        Destroy(Crosshair.Get());
    if (Cycle)
        Destroy(&Cycle->Self());
}

void ActiveShipAbility_CreateZombie::ShipComponent_OnKill() {
    ActiveShipAbility::ShipComponent_OnKill();
    PutAwayAim();
}

void ActiveShipAbility_CreateZombie::DeactivateAbility() {
    PutAwayAim();
    DestroyMarker();
    // PotentialZombie is set when the shot lands, but the unit only changes layer in Possess. The
    // layer test therefore spares a ship that was hit and not yet taken over.
    if (IsZombieAlive() && PotentialZombie->GetTransform().Layer() == LAYER_FRIENDLY)
        PotentialZombie->Kill();
}

} // namespace skerrow
