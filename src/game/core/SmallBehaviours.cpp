/*
 * Runs small components that act on their own object: they remove it after a delay or when it
 * leaves the view, give it a new parent, scale it or set its health. The delays share CountDown
 * and use up their own DelayTimer field, while scaling and health run as routines that wait across
 * frames.
 */
#include "game/core/SmallBehaviours.h"

#include "engine/scene/Copier.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {
namespace {

/// Takes this frame off the timer and answers whether it has run out. Never while the game is paused.
bool CountDown(float& timer) {
    // The pause test comes first, so a paused frame leaves the timer untouched. Once at or below 0
    // it stays there, and each later unpaused call answers true again.
    return !GameManager::GameIsPaused() && (timer -= Time::Delta()) <= 0;
}

} // namespace

REFLECT(DestroyAfterDelay, Component, FIELDS(DelayTimer));
REFLECT(KillDamageableAfterDelay, Component, FIELDS(DelayTimer));
REFLECT(DestroyWhenOffscreen, Component, FIELDS(Offset));
REFLECT(ReparentOnStart, Component, FIELDS(NewParent));
REFLECT(ReparentTransform, Component, FIELDS(NewParentTransform, PostParent));
REFLECT(ScaleOverTime, Component, FIELDS(StartScale, TargetScale, ScaleTime, OnFinished), OPERATIONS(DoScale));
REFLECT(SetHealthFromCurve, Component, FIELDS(HealthCurve));

void DestroyAfterDelay::OnUpdate() {
    if (CountDown(DelayTimer))
        Destroy(&Self());
}

void KillDamageableAfterDelay::OnUpdate() {
    if (!CountDown(DelayTimer))
        return;
    // Relies on that repeated answer: the unit is killed while it has health, and a later frame
    // that finds none left destroys the object. An object without a damageable is destroyed at
    // once.
    if (const Ref<IDamageable> unit = GetDamageable(Self()); unit && unit->Health() > 0)
        unit->Kill();
    else
        Destroy(&Self());
}

void DestroyWhenOffscreen::OnUpdate() {
    if (const Ref<InGameCamera> camera = InGameCamera::Instance();
        camera && !camera->IsOnScreen(Self().Position(), Offset))
        Destroy(&Self());
}

void ReparentTransform::OnFirstFrame() {
    // Must come before the switch, since RESET_TRANSFORM works on the pose relative to the new
    // parent.
    Self().SetParent(NewParentTransform);
    switch (PostParent) {
    case E_POST_PARENT::NONE: return;
    case E_POST_PARENT::FLAT: return Self().SetPosition(Flat(Self().Position()));
    case E_POST_PARENT::WATER_LEVEL: return Self().SetPosition(WaterLevel(Self().Position()));
    case E_POST_PARENT::RESET_TRANSFORM: return ResetTransform(Self(), /*isLocal*/ true);
    }
}

void ScaleOverTime::DoScale() {
    // Ends a growth still under way, so that two routines do not set the scale against each other.
    StopAllRoutines();
    StartRoutine(Grow());
}

Routine ScaleOverTime::Grow() {
    for (float time = 0; time < ScaleTime;) {
        co_await GameManager::WhilePaused();
        // With the default fields, half a second gives Lerp(0.25, 1, 0.5) = 0.625.
        Self().SetLocalScale(Vec3(Lerp(StartScale, TargetScale, time / ScaleTime)));
        time += Time::Delta();
        co_await EndOfFrame();
    }
    // The loop ends without drawing the full size, so it is set here. A ScaleTime of 0 skips the
    // loop, and with it the division.
    Self().SetLocalScale(Vec3(TargetScale));
    OnFinished.Raise();
}

Routine SetHealthFromCurve::SetHealthWhenSettled() {
    co_await Seconds(1);
    // The level is read after the wait, and a profile must be loaded by then.
    if (const Ref<BrinkoAIEntity> unit = GetBrinkoEntity(Self()))
        unit->SetHealth(RoundToInt(HealthCurve.Evaluate(PlayerProfile::LoadedProfile->PlayerLevel)));
}

void ClassHelper::CopyClassValues(const Component& source, Component& target) {
    if (!target.RuntimeType().IsA(source.RuntimeType()))
        throw std::invalid_argument(fmt::format("{} is no {}", target.DebugName(), source.RuntimeType().Name));
    // Walks the source's type, so fields that a derived target adds keep their values.
    Copier::CopyFields(source.RuntimeType(), static_cast<Object*>(&target), static_cast<const Object*>(&source));
}

} // namespace skerrow
