/*
 * Runs a carrier and the aircraft based on its deck. An aircraft's Aggro and UnAggro each start a
 * battle routine, which lifts it off and detaches it, or puts it back under its start transform
 * and glides it down. The carrier activates its aircraft at once but sets sail itself only after a
 * delay; its UnAggro calls them home, and its Kill activates those with health left. It keeps its
 * own list of them, because an aircraft in the air is no longer its child.
 */
#include "game/ai/kinds/Carrier.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/BoatMotor.h"

namespace skerrow {
namespace {

constexpr float TakeoffHeight = 0.5f;
constexpr float CrashDepth = 2;
constexpr float CrashSeconds = 3;
/// The carrier lies still while its aircraft take off.
constexpr float LaunchSeconds = 3;

void StopAnimation(const BrinkoAIEntity& unit) {
    if (ClipPlayer* player = unit.GetAnimationComponent())
        player->Stop();
}

} // namespace

REFLECT(BrinkoEnemy_Aircraft, BrinkoEnemy, FIELDS(TakeoffTime, LandTime, StartTransform));

void BrinkoEnemy_Aircraft::OnCreate() {
    BrinkoEnemy::OnCreate();
    // Has to be found now, while the aircraft is still below the carrier, since TakeOff clears the
    // parent.
    Carrier = Self().GetInParents<BrinkoEnemy_Carrier>();
}

void BrinkoEnemy_Aircraft::OnFirstFrame() {
    BrinkoEnemy::OnFirstFrame();
    if (!StartTransform)
        StartTransform = SceneObject::Create("Aircraft Transform");
    // Marks the landing place, and stays with the aircraft's first parent when the aircraft
    // leaves. Only the z offset is kept: an aircraft at (1, 2, 3) gets its place at (0, 0, 3).
    StartTransform->SetParent(Self().Parent());
    StartTransform->SetLocalPosition({0, 0, Self().LocalPosition().z});
    StartTransform->SetLocalRotation(Self().LocalRotation());
}

bool BrinkoEnemy_Aircraft::CanUseDeck() const {
    return !IsDead() && Health() > 0 && Carrier && Carrier->Health() > 0;
}

void BrinkoEnemy_Aircraft::Aggro() {
    if (IsAggro()) {
        BrinkoEnemy::Aggro();
        BehaviorInfo->OverrideMove = false;
        SetTargetable(true);
    } else if (CanUseDeck()) {
        // The first call only starts the take-off. The base Aggro runs as the callback once the
        // climb is over.
        ChangeBattleTick(E_MOVEMENT_TYPE::TAKE_OFF, {this, [this] { BrinkoEnemy::Aggro(); }});
    }
}

void BrinkoEnemy_Aircraft::UnAggro() {
    BrinkoEnemy::UnAggro();
    if (CanUseDeck() && StartTransform)
        ChangeBattleTick(E_MOVEMENT_TYPE::LANDING, {});
}

void BrinkoEnemy_Aircraft::ChangeBattleTick(E_MOVEMENT_TYPE movement, Callback<> onComplete) {
    // Two routines at once would both set the local position. A take-off cut short here does not
    // reach its callback.
    BattleCoroutine.Stop();
    BattleCoroutine = StartRoutine(BattleTick(movement, std::move(onComplete)));
}

Routine BrinkoEnemy_Aircraft::BattleTick(E_MOVEMENT_TYPE movement, Callback<> onComplete) {
    // Keeps the motor out of the way while the glide sets the position. TakeOff hands control back
    // at its end; Land does not.
    MotorComponent->CanMove = false;
    co_await (movement == E_MOVEMENT_TYPE::TAKE_OFF ? TakeOff() : Land());
    onComplete();
    // The manoeuvre counts as under way until the frame after it ends.
    co_await NextFrame();
}

Routine BrinkoEnemy_Aircraft::TakeOff() {
    PlayAnimation("Move", false, 1, Playback::Loop);
    co_await GlideLocally(Self().LocalPosition() + Axis::Up * TakeoffHeight, TakeoffTime);
    // Detached only after the climb, so that the aircraft rises along with a deck that may be
    // moving.
    Self().SetParent(nullptr);
    MotorComponent->CanMove = true;
}

Routine BrinkoEnemy_Aircraft::Land() {
    // Must come before the glide, which reads its start in the parent's space and takes zero as
    // the landing place.
    Self().SetParent(StartTransform);
    co_await GlideLocally({}, LandTime);
    GameManager::AI_MANAGER->UnregisterAI(this);
    RigidbodyComponent()->IsKinematic = true;
    BehaviorInfo->OverrideMove = false;
    Self().SetLocalPosition({});
    Self().SetLocalRotation(StartTransform->LocalRotation());
    StopAnimation(*this);
}

Routine BrinkoEnemy_Aircraft::GlideLocally(Vec3 destination, float duration) {
    const Vec3 start = Self().LocalPosition();
    // Stops short of the destination: over 1 second in steps of 0.25, the last position set is
    // 0.75 of the way. Land therefore sets the final place itself. A duration of zero skips the
    // loop and its division.
    for (float t = 0; t < duration; t += Time::Delta()) {
        Self().SetLocalPosition(Lerp(start, destination, t / duration));
        co_await NextFrame();
    }
}

void BrinkoEnemy_Aircraft::Kill() {
    if (IsDead())
        return;
    BrinkoEnemy::Kill();
    PlayAnimation("death", false, 1, Playback::Loop);
    StartRoutine(DeathSpiral());
}

Routine BrinkoEnemy_Aircraft::DeathSpiral() {
    const Vec3 start = Self().Position();
    for (float t = 0; t < CrashSeconds; t += Time::Delta()) {
        // Sinks straight down in world space, so 1.5 seconds in it is 1 unit below the start.
        Self().SetPosition(Lerp(start, start - Axis::Up * CrashDepth, t / CrashSeconds));
        co_await NextFrame();
    }
}

REFLECT(BrinkoEnemy_Carrier, BrinkoEnemy);

void BrinkoEnemy_Carrier::OnCreate() {
    BrinkoEnemy::OnCreate();
    Aircraft = Self().GetAllInChildren<BrinkoEnemy_Aircraft>(Inactive::Include);
}

void BrinkoEnemy_Carrier::OnBehaviorChanged() {
    for (BrinkoEnemy_Aircraft* aircraft : Aircraft)
        if (aircraft)
            aircraft->Recall();
}

void BrinkoEnemy_Carrier::Activate() {
    if (IsDead())
        return;
    if (IsAggro()) {
        BrinkoEnemy::Activate();
        BehaviorInfo->OverrideMove = false;
    } else {
        // The carrier waits here, but the loop below activates the aircraft without delay.
        InvokePauseable(this, &BrinkoEnemy_Carrier::SetSail, LaunchSeconds);
    }
    for (BrinkoEnemy_Aircraft* aircraft : Aircraft)
        if (aircraft)
            aircraft->Activate();
}

void BrinkoEnemy_Carrier::SetSail() {
    // The carrier may have been sunk or destroyed during the wait.
    if (IsDead() || IsDestroyed())
        return;
    BrinkoEnemy::Activate();
    PlayAnimation("Move", false, 1, Playback::Loop);
}

void BrinkoEnemy_Carrier::UnAggro() {
    UnregisterHealthbar();
    ToggleColliders(false);
    BehaviorInfo->StartPos = StartPos;
    BehaviorInfo->OverrideMove = true;
    GameManager::AI_MANAGER->UnregisterAI(this);
    RigidbodyComponent()->Velocity = {};
    // The steps above apply to a sunk carrier too; calling the aircraft home and the broadcast are
    // for one still afloat.
    if (IsDead() || Health() <= 0)
        return;

    // Gives the aircraft their target before their own UnAggro below starts the landing. The
    // target is the carrier's position at this moment and does not follow it.
    CallAircraftHome();
    Aggroed = false;
    StopAnimation(*this);
    for (BrinkoEnemy_Aircraft* aircraft : Aircraft)
        if (aircraft)
            aircraft->UnAggro();
    Self().Broadcast("OnUnaggroed");
}

void BrinkoEnemy_Carrier::CallAircraftHome() {
    for (BrinkoEnemy_Aircraft* aircraft : Aircraft) {
        if (!aircraft)
            continue;
        aircraft->UnregisterHealthbar();
        aircraft->BehaviorInfo->OverrideMove = true;
        aircraft->BehaviorInfo->TargetPos = Self().Position();
        aircraft->ToggleColliders(false);
        aircraft->Self().Broadcast("OnUnaggroed");
    }
}

void BrinkoEnemy_Carrier::Kill() {
    if (IsDead())
        return;
    BrinkoEnemy::Kill();
    for (BrinkoEnemy_Aircraft* aircraft : Aircraft) {
        if (aircraft && aircraft->Health() > 0) {
            // CallAircraftHome may have switched these off, so they are restored before the
            // aircraft carries on alone.
            aircraft->ToggleColliders(true);
            aircraft->Activate();
        }
    }
}

} // namespace skerrow
