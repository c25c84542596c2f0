/*
 * Runs the dragon's fight as one chain of routines, while the clip events on its model deal the
 * blows of the hands, the smash and the flames. Aggro starts BattleTick, which lands the model
 * once and then repeats attack, stun and flight until the boss dies or loses its target. The
 * boss's own object stays where it is and the model moves around it, so the flight takes its
 * bearings from the object and must bring the model back to it. CanAttack, GodMode and the
 * targetable flag are shared by these steps, and a step that changes one leaves it for the next.
 */
#include "game/bosses/kinds/BrinkoBoss_FlyingDragon.h"

#include "engine/animation/ClipMachine.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/attacks/LaunchProjectile.h"
#include "game/attacks/ParticleAttacks.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/Places.h"
#include "game/core/statics/PlayerLevel.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/world/volumes/IslandTrigger.h"

namespace skerrow {
namespace {

constexpr int MostColliders = 20;
constexpr float LandingTime = 1, SettleAfterLanding = 5;
constexpr float PauseAfterAttack = 1, PauseBeforeAttacks = 1;
// Both are in seconds. A bite adds BiteCost to the time waited, however long its clip runs, and
// BiteRest is counted from the end of the clip.
constexpr float BiteRest = 1, BiteCost = 2;
// PassLength is twice PassRadius, so a pass that starts 15 from the centre crosses it and ends 15
// beyond.
constexpr float FlyOutDistance = 10, PassRadius = 15, PassLength = 30, PassGap = 1;
constexpr int PassPoints = 8;
constexpr float AttackFraction = 0.35f;
constexpr float SplashHeight = 0.1f, DeathSplashHeight = 0.01f;

// Distances to the player are compared squared, so the bands are squared to match: 1 to 2 becomes
// 1 to 4. This keeps the ends in order only while neither is negative.
FloatRange Squared(FloatRange band) {
    return {band.RangeStart * band.RangeStart, band.RangeEnd * band.RangeEnd};
}

void PlaySound(E_GAME_SFX sound) {
    BrinkoAudioManager::SFXManager->PlaySFX(sound);
}

} // namespace

REFLECT(FlyingDragonAnimController, Component,
        FIELDS(LeftHandTransform, RightHandTransform, BaseTransform, MeleeRange, MeleeDamage, GroundSmashRange,
               GroundSmashDamage, BeampWeapon, FlameRingWeapon, Entity),
        OPERATIONS(RightHandMelee, LeftHandMelee, GroundSmash, AOEAttack, BreathFire, PlayAOESound,
                   PlayFireBreathSound));
REFLECT(BrinkoBoss_FlyingDragon, BrinkoBoss,
        FIELDS(AOERange, BiteRange, SpitRange, AttackTimeRange, StunTimeRange, ProjectileWeapon, TimeBetweenProjectiles,
               Radius, NumFlyPasses, FlyOutTime, FlyBackFortTime));

// The controller.

void FlyingDragonAnimController::OnEnable() {
    // An Entity that is already set is kept. While there is none, the weapons are not initialized
    // here, and AOEAttack and BreathFire do nothing.
    if (!Entity)
        Entity = GetBrinkoAI(Self());
    if (!Entity)
        return;
    if (BeampWeapon)
        BeampWeapon->Initialize(*Entity);
    if (FlameRingWeapon)
        FlameRingWeapon->Initialize(*Entity);
}

// Hits what stands within the radius, then gives one answer for the whole blow: a thud and planks
// at the last target struck, or the smash sound if nothing was. The splash comes either way.
void FlyingDragonAnimController::PerformHitCheck(Vec3 position, float radius, float push, int damage) {
    const int scaled = BrinkoStatics::ScaleBossDamage(damage);
    Ref<IDamageable> last;
    for (Collider* collider : Physics::OverlapSphere(position, radius, FRIENDLY_LAYER_MASK, MostColliders)) {
        // Trigger colliders are volumes and not bodies, so they take no blow.
        const Ref<IDamageable> target = collider->IsTrigger ? nullptr : GetDamageable(collider->Self());
        if (!target)
            continue;
        // The push is separate from the damage, so a blow scaled down to nothing can still shove.
        // The hands pass 0 and never push; the ground smash passes SmashPush.
        if (push > 0)
            target->AddImpulse(DirectionToFlat(position, target->GetDamageTargetPosition()) * push, position);
        if (scaled > 0)
            target->Hit(scaled, true, true, true);
        last = target;
    }
    if (last)
        BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::WOOD_PLANKS, last->GetDamageTargetPosition());
    PlaySound(last ? E_GAME_SFX::IMPACT_THUD : E_GAME_SFX::SHARK_GROUND_SMASH);
    BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::AIR_SPLASH_BIG, {position.x, 0.01f, position.z});
}

void FlyingDragonAnimController::HandMelee(const Ref<SceneObject>& hand) {
    if (hand)
        PerformHitCheck(Flat(hand->Position()), MeleeRange, 0, MeleeDamage);
}

void FlyingDragonAnimController::RightHandMelee() {
    HandMelee(RightHandTransform);
}

void FlyingDragonAnimController::LeftHandMelee() {
    HandMelee(LeftHandTransform);
}

void FlyingDragonAnimController::GroundSmash() {
    if (!BaseTransform)
        return;
    const Vec3 base = BaseTransform->Position();
    PerformHitCheck(Flat(base), GroundSmashRange, SmashPush, GroundSmashDamage);
    PlaySound(E_GAME_SFX::SHARK_GROUND_SMASH);
    BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::AIR_SPLASH_BIG, {base.x, SplashHeight, base.z});
    BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::SPLASH_RING_GROW, {base.x, SplashHeight, base.z});
}

void FlyingDragonAnimController::AOEAttack() {
    if (FlameRingWeapon && Entity)
        FlameRingWeapon->Attack(2, *Entity, GameManager::GetPlayer().Get());
}

void FlyingDragonAnimController::BreathFire() {
    if (BeampWeapon && Entity)
        BeampWeapon->Attack(0, *Entity, GameManager::GetPlayer().Get());
}

void FlyingDragonAnimController::PlayAOESound() {
    PlaySound(E_GAME_SFX::FLYING_DRAGON_ROAR);
}

void FlyingDragonAnimController::PlayFireBreathSound() {
    PlaySound(E_GAME_SFX::FLYING_DRAGON_FLAME_BREATH);
}

// The dragon.

int BrinkoBoss_FlyingDragon::ProjectilesPerPass(int playerLevel) {
    // The higher level must be tested first, since 20 also passes the test for 10. Level 9 gives
    // 2, level 10 gives 8 and level 20 gives 12.
    if (playerLevel >= 20)
        return 12;
    return playerLevel >= 10 ? 8 : 2;
}

// Null when no clip machine was found among the children, so callers test it before they move
// anything.
SceneObject* BrinkoBoss_FlyingDragon::Model() const {
    return AnimatorComp ? &AnimatorComp->Self() : nullptr;
}

void BrinkoBoss_FlyingDragon::OnCreate() {
    BrinkoBoss::OnCreate();
    SetTargetable(false);
    // This must come before Model(), which finds the model through the clip machine.
    AnimatorComp = Self().GetInChildren<ClipMachine>(Inactive::Include);
    if (SceneObject* model = Model())
        model->SetLocalPosition({model->LocalPosition().x, HoverHeight, model->LocalPosition().z});
    if (ProjectileWeapon)
        ProjectileWeapon->Initialize(*this);
}

void BrinkoBoss_FlyingDragon::OnPauseToggled(bool isPaused, int) {
    if (AnimatorComp)
        AnimatorComp->SetEnabled(!isPaused);
}

void BrinkoBoss_FlyingDragon::Aggro() {
    BrinkoBoss::Aggro();
    HoldGround();
    SetKinematic(true);
    GodMode = false;
    CanAttack = true;
    SetTargetable(false);
    // Ends a fight that may still be running, so that two BattleTicks never drive the same model.
    // The boss stays untargetable until the new one has landed.
    StopAllRoutines();
    BattleCoroutine = StartRoutine(BattleTick());
}

void BrinkoBoss_FlyingDragon::UnAggro() {
    BrinkoBoss::UnAggro();
    // This can cut a flight short with the model far from the boss. It is DeactivateBoss that puts
    // the model back over the object.
    StopAllRoutines();
    BattleCoroutine = {};
    CanAttack = false;
    SetTargetable(false);
    GodMode = true;
    if (AnimatorComp)
        AnimatorComp->SetTrigger("Unaggro");
}

void BrinkoBoss_FlyingDragon::DeactivateBoss() {
    BrinkoBoss::DeactivateBoss();
    Self().SetPosition(StartPos);
    if (SceneObject* model = Model()) {
        model->SetLocalRotation(Quat());
        model->SetLocalPosition({0, HoverHeight, 0});
    }
}

void BrinkoBoss_FlyingDragon::Kill() {
    BrinkoBoss::Kill();
    if (AnimatorComp)
        AnimatorComp->SetTrigger("Dead");
}

// Plays at once, whatever delay is passed, and just above the ground under the target point.
void BrinkoBoss_FlyingDragon::PlayDeathSplash(float) {
    const Vec3 at = GetDamageTargetPosition();
    BrinkoObjectManager::Instance->PlayVFX(OnDeathSplashVFX, {at.x, DeathSplashHeight, at.z});
}

Routine BrinkoBoss_FlyingDragon::BattleTick() {
    SetKinematic(true);
    CanAttack = true;
    co_await Land();
    SetTargetable(true);
    // Tested once a round, after a whole attack, stun and flight.
    while (Self().IsActiveInScene() && Health() >= 1 && IsAggro()) {
        co_await GameManager::WhilePaused();
        co_await Attack();
        co_await Stun();
        co_await Fly();
        // Gives up at least one frame a round, so the loop cannot spin within a frame if the steps
        // above end at once.
        co_await NextFrame();
    }
}

// Lowers the model from HoverHeight to the ground: with a height of 3 and one second to land, it
// is at 1.5 after half a second. Without a model it returns at once, and the boss becomes
// targetable without the settling time.
Routine BrinkoBoss_FlyingDragon::Land() {
    SceneObject* model = Model();
    if (!model)
        co_return;
    const Vec3 landed{model->LocalPosition().x, 0, model->LocalPosition().z};
    const Vec3 hovering{landed.x, HoverHeight, landed.z};
    model->SetLocalPosition(hovering);
    for (float time = 0; time < LandingTime; time += Time::Delta()) {
        model->SetLocalPosition(Lerp(hovering, landed, Clamp01(time / LandingTime)));
        co_await EndOfFrame();
    }
    // The last step of the loop stops short of the full time, so the exact height is set here.
    model->SetLocalPosition(landed);
    if (AnimatorComp)
        AnimatorComp->SetTrigger("Aggro");
    co_await Seconds(SettleAfterLanding);
}

// One attack phase. From FlameLevel on it is the ring of flame and then the spit; below that, the
// spit alone. The spit ends the phase and leaves CanAttack false, which the next phase sets again
// after its opening pause.
Routine BrinkoBoss_FlyingDragon::Attack() {
    const float limit = AttackTimeRange.GetRandom();
    const FloatRange aoe = Squared(AOERange), spit = Squared(SpitRange);
    CanAttack = false;
    co_await Seconds(PauseBeforeAttacks);
    CanAttack = true;
    E_ATTACK_STATE next = PlayerProfile::LoadedLevel() >= FlameLevel ? E_ATTACK_STATE::AOE : E_ATTACK_STATE::SPIT;
    for (float time = 0; time < limit; time += Time::Delta()) {
        co_await GameManager::WhilePaused();
        if (!CanAttack) {
            co_await NextFrame();
            continue;
        }
        if (next == E_ATTACK_STATE::AOE) {
            co_await WaitForInRangeToPlayer(aoe);
            co_await PlayAttackAnimation("Skill02");
            next = E_ATTACK_STATE::SPIT;
            co_await Seconds(PauseAfterAttack);
        } else {
            co_await WaitForInRangeToPlayer(spit);
            co_await PlayAttackAnimation("Skill04");
            next = E_ATTACK_STATE::AOE;
            co_await Seconds(PauseAfterAttack);
            CanAttack = false;
            co_return;
        }
        co_await NextFrame();
    }
}

// Returns as soon as the player is within the band, or when WaitLimit is used up, and the caller
// then attacks in either case. A player already in the band gets no bite.
Routine BrinkoBoss_FlyingDragon::WaitForInRangeToPlayer(FloatRange squaredBand) {
    const FloatRange bite = Squared(BiteRange);
    MayBite = true;
    float distance = GetDistanceSqrToPlayer();
    // Its clock stands still through a pause, as the rest of the fight does.
    float waited = 0;
    while (!squaredBand.IsInRange(distance) && waited < WaitLimit) {
        co_await NextFrame();
        if (GameManager::GameIsPaused())
            continue;
        if (bite.IsInRange(distance) && MayBite) {
            MayBite = false;
            co_await BiteAttackState();
            InvokePauseable(this, [this] { MayBite = true; }, BiteRest);
            // At 2 a bite against a limit of 8, the fourth bite ends the wait at the latest.
            waited += BiteCost;
        }
        distance = GetDistanceSqrToPlayer();
        waited += Time::Delta();
    }
}

Routine BrinkoBoss_FlyingDragon::BiteAttackState() {
    co_await PlayAttackAnimation(Random.Value() < 0.5f ? "Attack01" : "Attack02");
}

Routine BrinkoBoss_FlyingDragon::Fly() {
    if (AnimatorComp)
        AnimatorComp->SetTrigger("FlyStart");
    PlaySound(E_GAME_SFX::FLYING_DRAGON_ROAR_FLIGHT);
    // Out of reach from here until the landing clip has played, so both flags are turned back at
    // the very end.
    GodMode = true;
    SetTargetable(false);
    co_await Seconds(GetAnimationTime(AnimatorComp.Get(), "dash"));
    if (SceneObject* model = Model())
        model->SetLocalPosition({model->LocalPosition().x, HoverHeight, model->LocalPosition().z});
    co_await FlyOut();
    if (SceneObject* model = Model()) {
        // FlyOut moves the model in world space. Clearing its local place and turn sets it exactly
        // on the boss again before the landing clip plays.
        model->SetLocalRotation(Quat());
        model->SetLocalPosition({});
    }
    if (AnimatorComp)
        AnimatorComp->SetTrigger("FlyEnd");
    co_await Seconds(GetAnimationTime(AnimatorComp.Get(), "Skill03"));
    GodMode = false;
    SetTargetable(true);
}

void BrinkoBoss_FlyingDragon::FaceTowards(Vec3 point) const {
    if (SceneObject* model = Model()) {
        // The point is taken at the model's own height, so the model turns sideways but never tips
        // up or down.
        model->LookAt({point.x, model->Position().y, point.z});
    }
}

// Model() is asked for again after each wait, as the model may be gone by then. A duration of zero
// skips the loop: the model jumps to the end and no attack starts.
Routine BrinkoBoss_FlyingDragon::Glide(Vec3 from, Vec3 to, float duration, bool attackOnTheWay) {
    bool attacked = !attackOnTheWay;
    for (float time = 0; time < duration && Model(); time += Time::Delta()) {
        co_await GameManager::WhilePaused();
        const float fraction = Clamp01(time / duration);
        Model()->SetPosition(Lerp(from, to, fraction));
        // The flag makes this happen once a pass. With a pass of one second the fire starts after
        // about 0.35 seconds, some 10.5 of the 30 units along.
        if (!attacked && fraction >= AttackFraction) {
            attacked = true;
            // Started on its own and not awaited, so the model keeps flying while the shots go off
            // one by one. A long volley can outlast its pass.
            StartRoutine(FlyAttack());
        }
        co_await EndOfFrame();
    }
    if (SceneObject* model = Model())
        model->SetPosition(to);
}

Routine BrinkoBoss_FlyingDragon::FlyOut() {
    if (!Model())
        co_return;
    const float height = Model()->Position().y;
    // The boss's object does not move in flight, so this is still the right place to come back to
    // after the last pass.
    const Vec3 here = Self().Position();
    const Vec3 away{here.x, height, here.z - FlyOutDistance};
    co_await Glide(Model()->Position(), away, FlyOutTime);
    const int passes = NumFlyPasses.GetRandom();
    for (int pass = 0; pass < passes; ++pass) {
        co_await FlyBackForth();
        co_await Seconds(PassGap);
    }
    if (!Model())
        co_return;
    FaceTowards(here);
    co_await Glide(Model()->Position(), {here.x, Model()->Position().y, here.z}, FlyOutTime);
}

Routine BrinkoBoss_FlyingDragon::FlyBackForth() {
    const Vec3 centre = Flat(Self().Position());
    const Vec3 start =
        Flat(BrinkoStatics::GetPositionOnCircle(centre, Random.Int(0, PassPoints + 1), PassPoints, PassRadius));
    const Vec3 end = start + DirectionToFlat(start, centre) * PassLength;
    if (SceneObject* model = Model()) {
        model->SetPosition({start.x, model->Position().y, start.z});
        FaceTowards(end);
    }
    co_await Glide(start, end, FlyBackFortTime, true);
}

Routine BrinkoBoss_FlyingDragon::FlyAttack() {
    const IslandTrigger* island = Self().GetInParents<IslandTrigger>(Inactive::Include);
    // Fire is scattered around the island's centre if the boss sits under an island, and otherwise
    // around the boss itself, not around the flying model.
    const Vec3 centre = island ? island->Self().Position() : Self().Position();
    const int count = ProjectilesPerPass(PlayerProfile::LoadedLevel());
    for (int shot = 0; shot < count; ++shot) {
        co_await GameManager::WhilePaused();
        const Vec3 target = Flat(centre + Random.InsideSphere() * Radius.GetRandom());
        if (ProjectileWeapon)
            ProjectileWeapon->FireToPosition(1, target, *this);
        co_await Seconds(TimeBetweenProjectiles.GetRandom());
    }
}

} // namespace skerrow
