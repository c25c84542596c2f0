/*
 * Gives clip states their effects on entry and exit. Sinking and delayed sounds run as routines on
 * the game manager, so they do not end with the state that began them; without a game manager they
 * do not start. These routines read their behaviour's fields as they go, so the behaviour must
 * outlive them. StopMovement instead freezes the body on entry and times its release from the
 * exit.
 */
#include "game/weapons/animation/StateBehaviours.h"

#include "engine/animation/ClipMachine.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "game/bosses/BrinkoAnimator.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

namespace {

constexpr float DefaultStopDuration = 2;

Ref<Body> BodyOfUnit(const ClipMachine& machine) {
    const Ref<IDamageable> unit = GetDamageable(machine);
    return unit ? unit->RigidbodyComponent() : nullptr;
}

void RunOnGameManager(Routine routine) {
    if (const Ref<GameManager> game = GameManager::Instance())
        game->StartRoutine(std::move(routine));
}

} // namespace

REFLECT(SinkAfterDeath, StateBehaviour, FIELDS(SinkTime, FinalSinkHeght, Delay));
REFLECT(AdjustPosition, StateBehaviour);
REFLECT(PlayRandomAnimation, StateBehaviour, FIELDS(AnimationNames));
REFLECT(PlaySound, StateBehaviour, FIELDS(Clip, Volume, ShouldModulate));
REFLECT_RECORD(PlaySoundsWithDelay::SoundData, FIELDS(Clip, Volume, Delay, ShouldModulate));
REFLECT(PlaySoundsWithDelay, StateBehaviour, FIELDS(Sounds));
REFLECT(StopMovement, StateBehaviour);

void SinkAfterDeath::OnStateEnter(ClipMachine& machine) {
    if (const Ref<IDamageable> unit = GetDamageable(machine))
        RunOnGameManager(Sink(unit->GetTransform()));
}

Routine SinkAfterDeath::Sink(Ref<SceneObject> owner) {
    co_await Seconds(Delay);
    // The unit may have been destroyed during the delay, and again during a pause in the loop
    // below.
    if (!owner)
        co_return;
    const Vec3 start = owner->Position();
    const Vec3 end = WithY(start, -std::abs(FinalSinkHeght));
    // With the defaults and a start at height 0, the unit is at -1 after 2.5 of the 5 seconds. A
    // SinkTime of 0 skips the loop, and with it the division, and the unit is destroyed right
    // after the delay.
    for (float time = 0; time < SinkTime; time += Time::Delta()) {
        co_await GameManager::WhilePaused();
        if (!owner)
            co_return;
        owner->SetPosition(Lerp(start, end, time / SinkTime));
        co_await NextFrame();
    }
    Destroy(owner.Get());
}

void PlayRandomAnimation::OnStateEnter(ClipMachine& machine) {
    // With no names the machine just stays in this state.
    if (!AnimationNames.empty())
        machine.Play(AnimationNames.at(Random.Int(0, CountOf(AnimationNames))));
}

void PlaySound::OnStateEnter(ClipMachine&) {
    PlayClipOnce(Clip, Volume, ShouldModulate);
}

void PlaySoundsWithDelay::OnStateEnter(ClipMachine&) {
    RunOnGameManager(PlayInTurn());
}

Routine PlaySoundsWithDelay::PlayInTurn() {
    for (const SoundData& sound : Sounds) {
        // Delays add up, and a clip's own length is not waited for: delays of 1 and 2 play sounds
        // at 1 and 3 seconds.
        co_await Seconds(sound.Delay);
        PlayClipOnce(sound.Clip, sound.Volume > 0 ? sound.Volume : 1, sound.ShouldModulate);
    }
}

void StopMovement::OnStateEnter(ClipMachine& machine) {
    if (const Ref<Body> body = BodyOfUnit(machine))
        body->IsKinematic = true;
    if (auto* animator = machine.Self().Get<BrinkoAnimator>())
        animator->OnAnimationStarted();
}

void StopMovement::OnStateExit(ClipMachine& machine) {
    Body* body = BodyOfUnit(machine).Get();
    if (!body)
        return;
    const auto* animator = machine.Self().Get<BrinkoAnimator>();
    // The body stays kinematic after the state ends, for the animator's own time or, without an
    // animator, for 2 seconds.
    InvokePauseable(
        body, [body] { body->IsKinematic = false; }, animator ? animator->StopMovementDuration() : DefaultStopDuration);
}

} // namespace skerrow
