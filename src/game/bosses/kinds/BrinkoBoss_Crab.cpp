/*
 * Drives the crab's battle as a chain of routines: BattleTick walks it from Start to End and back,
 * then fires the lasers, lap after lap. During a walk, Move breaks off to strike when the player
 * is near and in front, taking the next attack from a queue that refills in a fixed cycle. GodMode
 * is the shared state that decides whether blows land: it is up while the crab walks and down
 * while it attacks. UnAggro ends the chain and, if the crab still lives, walks it home.
 */
#include "game/bosses/kinds/BrinkoBoss_Crab.h"

#include "engine/animation/ClipMachine.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/parts/PartTurning.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/PlayerLevel.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/weapons/beams/LineRendererToPosition.h"

namespace skerrow {
namespace {

constexpr float ClawReach = 1;
constexpr float ClawPush = 5;
constexpr float ClawCheckPeriod = 0.1f;
constexpr float FirstAttackRest = 1, AttackRest = 0.5f;
// Compared with a dot product of directions, so 0.75 lets the player stand about 41 degrees off
// the model's forward line.
constexpr float FacingTolerance = 0.75f;
constexpr float SmashChance = 0.5f;
constexpr float PauseAfterStrike = 3, ShortPauseAfterStrike = 1, RaiseExtra = 1.25f;
constexpr float RestAtEnd = 1, RestBeforeLaser = 1, LaserBurn = 3;
constexpr float LaserSouthOffset = 2;
constexpr int MostColliders = 20;
constexpr float SplashHeight = 0.05f, SplashVolume = 10;

using enum BrinkoBoss_Crab::E_CRAB_ATTACK;

} // namespace

REFLECT(CrabAnimatorEvent, Component, FIELDS(RightClaw, LeftClaw), OPERATIONS(RightClawSplash, LeftClawSplash));
REFLECT(CrabAnimController, Component, FIELDS(Animator, Crab));
REFLECT(BrinkoBoss_Crab, BrinkoBoss,
        FIELDS(MoveTime, AttackDistance, DamageRange, LeftClaw, RightClaw, LaserRightDestination, LaserLeftDestination,
               LaserDamage, DamageParticles));

// The model's parts.

void CrabAnimatorEvent::Splash(const Ref<SceneObject>& claw, E_DEDICATED_GAME_SFX sound) const {
    if (!claw)
        return;
    const Vec3 at = claw->Position();
    // The splash takes the claw's x and z but a fixed height, so it stays at the same level
    // however high the claw is.
    BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::CRAB_CLAW_SPLASH, {at.x, SplashHeight, at.z});
    BrinkoAudioManager::SFXManager->PlayDedicatedSFX(sound, SplashVolume, false, false, 0.25f, 1);
    BrinkoAudioManager::SFXManager->PlaySFX(E_GAME_SFX::BOAT_HIT_MEDIUM);
}

void CrabAnimatorEvent::RightClawSplash() {
    Splash(RightClaw, E_DEDICATED_GAME_SFX::SPLASH_02);
}

void CrabAnimatorEvent::LeftClawSplash() {
    Splash(LeftClaw, E_DEDICATED_GAME_SFX::SPLASH_01);
}

void CrabAnimController::OnCreate() {
    Animator = Self().GetInChildren<ClipMachine>(Inactive::Include);
    Crab = Self().GetInParents<BrinkoBoss>(Inactive::Include);
}

// The crab.

std::vector<BrinkoBoss_Crab::E_CRAB_ATTACK> BrinkoBoss_Crab::AttackSet(int counter) {
    // PopulateAttacks passes 0, 1 and 2 in turn, so one full cycle is two paused claws and a
    // laser, two paused claws, then two quick claws.
    switch (counter) {
    case 0: return {CLAW_WITH_PAUSE, CLAW_WITH_PAUSE, LASER};
    case 1: return {CLAW_WITH_PAUSE, CLAW_WITH_PAUSE};
    default: return {CLAW_WITHOUT_PAUSE, CLAW_WITHOUT_PAUSE};
    }
}

void BrinkoBoss_Crab::PopulateAttacks() {
    // Wraps after 2. Aggro sets the counter to -1 beforehand, so that a fight opens with set 0.
    AttackCounter = AttackCounter >= 2 ? 0 : AttackCounter + 1;
    for (const E_CRAB_ATTACK attack : AttackSet(AttackCounter))
        Attacks.push_back(attack);
}

void BrinkoBoss_Crab::OnCreate() {
    BrinkoBoss::OnCreate();
    AnimController = Self().GetInChildren<ClipMachine>(Inactive::Include);
    if (AnimController)
        AnimController->SetEnabled(false);
    SetRotating(false);
    if (DamageCondition* condition = Self().Get<DamageCondition>())
        condition->OnConditionReached.Add(this, &BrinkoBoss_Crab::OnDamageConditionReached);
}

void BrinkoBoss_Crab::OnStart() {
    BrinkoBoss::OnStart();
    GodMode = true;
    SetTargetable(false);
}

void BrinkoBoss_Crab::SetRotating(bool rotating) const {
    if (IHasRotationtoTarget* turning = Self().Get<IHasRotationtoTarget>())
        turning->ShouldRotate = rotating;
}

// Both Hit overloads ask here first. A dead crab turns blows silently; a living one does so only
// while GodMode is up, and with the sound.
bool BrinkoBoss_Crab::TurnsBlow() const {
    if (Health() <= 0)
        return true;
    // Its shell turns every blow while it walks, with a clang.
    if (GodMode && AudioSourceComponent)
        AudioSourceComponent->Play();
    return GodMode;
}

void BrinkoBoss_Crab::Hit(int damageAmount, bool showDamageCounter, bool playDeathSFX, bool giveRewards) {
    if (!TurnsBlow())
        BrinkoBoss::Hit(damageAmount, showDamageCounter, playDeathSFX, giveRewards);
}

void BrinkoBoss_Crab::Hit(int damageAmount, Vec3 damagePosition, bool showDamageCounter, bool playDeathSFX,
                          bool giveRewards) {
    if (!TurnsBlow())
        BrinkoBoss::Hit(damageAmount, damagePosition, showDamageCounter, playDeathSFX, giveRewards);
}

void BrinkoBoss_Crab::OnDamageConditionReached(int condition, int) {
    const auto matches = [&](const DamageParticlesInfo& info) { return info.Condition == condition; };
    // A condition with no effects of its own leaves those already playing alone. Otherwise the
    // matching effects start, and the others stop unless marked ShouldStay.
    if (!std::ranges::any_of(DamageParticles, matches))
        return;
    for (const DamageParticlesInfo& info : DamageParticles) {
        if (matches(info))
            info.PlayParticles();
        else if (!info.ShouldStay)
            info.StopParticles();
    }
}

// The marks are children of the crab's parent, found by name. Either may end up null, which makes
// Move return at once and TrackLength give 0.
void BrinkoBoss_Crab::FindTrack() {
    const SceneObject* camp = Self().Parent();
    StartTransform = camp ? camp->FindChild("Start") : nullptr;
    EndTransform = camp ? camp->FindChild("End") : nullptr;
}

void BrinkoBoss_Crab::Aggro() {
    StopAllRoutines();
    Attacks.clear();
    AttackCounter = -1;
    PopulateAttacks();
    BrinkoBoss::Aggro();
    // Set again on each waking, because UnAggro can cut a strike short before DetermineAttack
    // restores them.
    GodMode = true;
    SetTargetable(false);
    if (AnimController)
        AnimController->SetEnabled(true);
    FindTrack();
    SetRotating(true);
    if (const Ref<Body> body = RigidbodyComponent())
        body->IsKinematic = true;
    if (!BattleCoroutine)
        BattleCoroutine = StartRoutine(BattleTick());
}

float BrinkoBoss_Crab::GetAnimationTime(std::string_view namePart) const {
    if (!AnimController)
        return 0;
    // Length over speed gives the real playing time: a 3 second clip at speed -1.5 takes 2
    // seconds. Speed 0 counts as 1 to avoid dividing by zero. The speed is that of the animator's
    // present state, not of the clip asked for, so callers set the trigger and let the state
    // change first where it matters. With no matching clip the present state's length is used.
    const float speed = AnimController->StateSpeed();
    if (const AnimationClip* clip = AnimController->GetClips().Containing(namePart))
        return std::abs(clip->Length / (speed == 0 ? 1 : speed));
    Log::Info("Couldn't find anim {0}!", namePart);
    return std::abs(AnimController->StateLength());
}

float BrinkoBoss_Crab::TrackLength() const {
    return StartTransform && EndTransform ? DistanceTo(*StartTransform, *EndTransform) : 0;
}

bool BrinkoBoss_Crab::FacesPlayer() const {
    const Ref<Ship> player = GameManager::GetPlayer();
    if (!player || !AnimController)
        return false;
    const SceneObject& model = AnimController->Self();
    return Dot(model.Forward(), DirectionToFlat(model.Position(), player->GetDamageTargetPosition())) > FacingTolerance;
}

Routine BrinkoBoss_Crab::BattleTick() {
    FindTrack();
    if (AnimController)
        AnimController->SetEnabled(true);
    // A crab already in its walk state skips the awakening and its wait.
    if (AnimController && !AnimController->IsIn(WalkState)) {
        AnimController->SetTrigger("Aggro");
        co_await Seconds(GetAnimationTime("Awaken"));
    }
    // The colliders come on only after the awakening; UnAggro turns them off again while the crab
    // lives.
    ToggleColliders(true);
    OnDamageConditionReached(0, 0);
    UpdateDamageCondition();
    while (Self().IsActiveInScene() && Health() > 0 && IsAggro()) {
        co_await Move(E_MOVE_DIRECTION::FORWARD);
        co_await Move(E_MOVE_DIRECTION::BACKWARDS);
        co_await Seconds(RestBeforeLaser);
        // This laser closes each lap and is separate from the LASER entries in the queue, so it
        // does not use one up. The shell is open for as long as it lasts.
        GodMode = false;
        co_await RangedAttack();
        GodMode = true;
    }
}

Routine BrinkoBoss_Crab::Move(E_MOVE_DIRECTION direction) {
    if (!StartTransform || !EndTransform)
        co_return;
    const bool forward = direction == E_MOVE_DIRECTION::FORWARD;
    if (AnimController) {
        AnimController->SetTrigger("Walk");
        AnimController->SetFloat("WalkMultiplier", forward ? 1.f : -1.f);
    }
    const Vec3 mark = (forward ? EndTransform : StartTransform)->Position();
    // Keeps the crab's own height, so the marks steer it only across the water.
    const Vec3 target{mark.x, Self().Position().y, mark.z};
    MayAttack = false;
    InvokePauseable(this, [this] { MayAttack = true; }, FirstAttackRest);
    const float length = TrackLength();
    // The time is cut to the share of the track still ahead, which keeps the pace even. With a
    // MoveTime of 10, a track of 40 and 12 left to go, the walk takes 3 seconds. A track of no
    // length gives 0, and the crab is set on the mark at once.
    const float duration = MoveTime * Clamp01(length > 0 ? DistanceTo(Self().Position(), target) / length : 0);
    const Vec3 from = Self().Position();
    const Ref<Ship> player = GameManager::GetPlayer();
    for (float walked = 0; walked < duration;) {
        // A paused game holds the crab where it stands, strikes and all.
        co_await GameManager::WhilePaused();
        // A strike needs the player in reach, in front of the model and the rest since the last
        // strike over. While it runs, walked stands still, so the crab later goes on from the same
        // spot rather than jumping ahead.
        if (player && DistanceTo(Self().Position(), player->Self().Position()) <= AttackDistance && FacesPlayer() &&
            MayAttack) {
            MayAttack = false;
            co_await DetermineAttack();
            // The rest is counted from the end of the strike, not from its start.
            InvokePauseable(this, [this] { MayAttack = true; }, AttackRest);
        } else {
            Self().SetPosition(Lerp(from, target, Clamp01(walked / duration)));
            walked += Time::Delta();
        }
        co_await NextFrame();
    }
    // The loop places the crab before adding the frame's time, so its last step falls short of the
    // mark; this closes the gap.
    Self().SetPosition(target);
    if (AnimController)
        AnimController->SetFloat("WalkMultiplier", 0);
    co_await Seconds(RestAtEnd);
    if (AnimController)
        AnimController->SetFloat("WalkMultiplier", 1);
}

Routine BrinkoBoss_Crab::DetermineAttack() {
    // Refilling first means that front below always has an attack to read.
    if (Attacks.empty())
        PopulateAttacks();
    GodMode = false;
    SetTargetable(true);
    const E_CRAB_ATTACK next = Attacks.front();
    Attacks.pop_front();
    co_await Strike(next);
    GodMode = true;
    SetTargetable(false);
}

Routine BrinkoBoss_Crab::Strike(E_CRAB_ATTACK attack) {
    if (attack == LASER)
        co_await RangedAttack();
    else
        co_await Attack(attack == CLAW_WITH_PAUSE);
}

Routine BrinkoBoss_Crab::Attack(bool withPause) {
    // Clears checks left by an earlier attack before new handles overwrite theirs, as a lost
    // handle could no longer be cancelled.
    CancelClawChecks();
    LeftDamageEvent = InvokePauseable(this, [this] { DetectDamage(true); }, ClawCheckPeriod, true);
    RightDamageEvent = InvokePauseable(this, [this] { DetectDamage(false); }, ClawCheckPeriod, true);
    const bool smash = Random.Value() < SmashChance;
    const std::string trigger = smash ? "Attack" : "Sweep";
    if (AnimController)
        AnimController->SetTrigger(trigger);
    // Gives the animator a frame to act on the trigger, since GetAnimationTime reads the speed of
    // the present state.
    co_await NextFrame();
    co_await Seconds(GetAnimationTime(trigger));
    CancelClawChecks();
    // The claws no longer hurt here, yet GodMode is still down, so this pause of 3 seconds or 1 is
    // the player's opening to hit back.
    co_await Seconds(withPause ? PauseAfterStrike : ShortPauseAfterStrike);
    if (AnimController)
        AnimController->SetTrigger("FinishedAttack");
    co_await NextFrame();
    // The raise clip must match the strike chosen above. RaiseExtra lengthens the wait by 1.25
    // seconds, and the shell closes only after it, back in DetermineAttack.
    co_await Seconds(GetAnimationTime(smash ? "attack_raise" : "sweep_raise") + RaiseExtra);
    CancelClawChecks();
}

void BrinkoBoss_Crab::CancelClawChecks() {
    RemovePauseableEvent(LeftDamageEvent);
    RemovePauseableEvent(RightDamageEvent);
    LeftDamageEvent = RightDamageEvent = nullptr;
}

// Runs every 0.1 seconds for each claw during a strike. It looks at no more than 20 colliders
// within reach on the friendly layers, and skips triggers and things that take no damage.
void BrinkoBoss_Crab::DetectDamage(bool left) {
    const Ref<SceneObject> claw = left ? LeftClaw : RightClaw;
    if (!claw)
        return;
    const Vec3 at = claw->Position();
    bool struck = false;
    for (Collider* collider : Physics::OverlapSphere(at, ClawReach, FRIENDLY_LAYER_MASK, MostColliders)) {
        if (collider->IsTrigger)
            continue;
        const Ref<IDamageable> target = GetDamageable(collider->Self());
        if (!target || target->Health() < 0)
            continue;
        target->Hit(DamageRange.GetRandom(), true, true, true);
        // The push is level and points from the claw to the target, so it drives the target away.
        target->AddForce(DirectionToFlat(at, target->GetDamageTargetPosition()) * ClawPush, at);
        struck = true;
    }
    // Each claw strikes in one check at most in an attack.
    if (struck)
        RemovePauseableEvent(left ? LeftDamageEvent : RightDamageEvent);
}

Routine BrinkoBoss_Crab::RangedAttack() {
    co_await GameManager::WhilePaused();
    if (AnimController)
        AnimController->SetTrigger("OpenClaws");
    co_await Seconds(GetAnimationTime("Open"));
    // The offset runs along the world's forward axis, not the crab's, so turning does not change
    // where the beams start.
    const Vec3 from = Self().Position() + Axis::Forward * -LaserSouthOffset;
    const Ref<CapsuleCollider> body = GetDamageCollider();
    for (const Ref<SceneObject>& destination : {LaserRightDestination, LaserLeftDestination}) {
        const auto beam =
            BrinkoObjectManager::Instance->GetWeapon<LineRendererToPosition>(E_POOL_WEAPON::CRAB_LASER_BEAM);
        // A missing beam or destination drops that side alone; the other still fires.
        if (!beam || !destination)
            continue;
        beam->Self().SetLayerOfTree(Layer());
        // Each beam rolls its own damage, and the roll is then scaled.
        beam->Damage = BrinkoStatics::ScaleBossDamage(LaserDamage.GetRandom());
        beam->Self().SetActive(true);
        beam->StartMoving(body ? Ref<SceneObject>(&body->Self()) : Ref<SceneObject>(&Self()), from,
                          destination->Position());
    }
    co_await Seconds(LaserBurn);
    if (AnimController)
        AnimController->SetTrigger("CloseClaws");
    co_await Seconds(GetAnimationTime("Close"));
}

void BrinkoBoss_Crab::UnAggro() {
    StopAllRoutines();
    // Cleared so that the next Aggro sees no battle running and starts a new one.
    BattleCoroutine = {};
    BrinkoBoss::UnAggro();
    SetRotating(false);
    if (Health() > 0) {
        ToggleColliders(false);
        // Has to follow StopAllRoutines, which would end the walk home as well. A dead crab stays
        // where it fell.
        StartRoutine(ReturnToStart());
    }
    // The stopped Attack routine can no longer reach its own cancelling, so the checks it started
    // are ended here.
    CancelClawChecks();
    for (const DamageParticlesInfo& info : DamageParticles)
        info.StopParticles();
}

Routine BrinkoBoss_Crab::ReturnToStart() {
    if (!StartTransform)
        co_return;
    if (AnimController)
        AnimController->SetFloat("WalkMultiplier", -1);
    // Unlike Move, this takes the mark's height too, so the crab ends exactly on Start. The time
    // is again scaled by the distance left: from halfway along the track it takes half of
    // MoveTime.
    const Vec3 from = Self().Position(), home = StartTransform->Position();
    const float length = TrackLength();
    const float duration = MoveTime * Clamp01(length > 0 ? DistanceTo(from, home) / length : 0);
    for (float walked = 0; walked < duration; walked += Time::Delta()) {
        Self().SetPosition(Lerp(from, home, Clamp01(walked / duration)));
        co_await NextFrame();
    }
    Self().SetPosition(home);
    if (AnimController)
        AnimController->SetTrigger("Sleep");
}

void BrinkoBoss_Crab::Kill() {
    BrinkoBoss::Kill();
    CancelClawChecks();
    if (AnimController)
        AnimController->SetTrigger("Death");
}

float BrinkoBoss_Crab::CalculateDeathAnimationDelay() {
    // The namespace is spelled out because the member of the same name would hide the free
    // function that takes an animator.
    return 2 * skerrow::GetAnimationTime(AnimController.Get(), "Death");
}

void BrinkoBoss_Crab::PlayDeathSplash(float delay) {
    InvokePauseable(
        this, [this] { BrinkoObjectManager::Instance->PlayVFX(OnDeathSplashVFX, Self().Position()); }, delay);
}

} // namespace skerrow
