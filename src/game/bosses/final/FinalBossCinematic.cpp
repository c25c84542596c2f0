/*
 * Entries reach OnTriggerEnter, which latches the trigger and passes control to the subclass's own
 * OnPlayerEnteredTrigger. The preparation trigger answers with two delayed calls, a sound and then
 * the move to the arena, while the arena trigger starts ActivationCoroutine, which awaits the
 * ship's preparation, then the clips, and then gives control back. ShipMover carries the ship
 * meanwhile, and its end sets off the push back on its own timing, beside the clips. What
 * PreparePlayerAnimation changes on the motor, the body, the parent and GodMode is changed again
 * in EndPlayerAnimation, so the two must be kept in step.
 */
#include "game/bosses/final/FinalBossCinematic.h"

#include "engine/animation/ClipMachine.h"
#include "engine/animation/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/bosses/final/SpawnPositions.h"
#include "game/core/camera/CameraComponents.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoWaterController.h"
#include "game/core/managers/BrinkoWeatherManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Places.h"
#include "game/missions/MissionManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/ship/abilities/ActiveShipAbility.h"
#include "game/weapons/effects/ParticleComponents.h"

namespace skerrow {

REFLECT(BrinkoCinematic, Component, FIELDS(AnimatorComp, OnPlayerEnteredTriggeredEvent),
        OPERATIONS(GameEvent_OnMissionInitialized));
REFLECT(FinalBossCinematicPreparationTrigger, BrinkoCinematic,
        FIELDS(TeleportTransform, TeleportDelay, TeleportAIGrid, IntroClip),
        OPERATIONS(PlayIntroClip, TeleportPlayerToPosition));
REFLECT_RECORD(AnimationClipData, FIELDS(Clip, DelayToNextClip, OnAnimationStarted, OnAnimationFinished));
REFLECT(BrinkoCinematic_FinalBoss, BrinkoCinematic,
        FIELDS(OnAnimationFinishedEvent, AnimationClips, BossRiseParticles, BossIntroClip, BridgeLandSFX, ShipMover,
               ShipTweenRotation, CameraComp),
        OPERATIONS(AnimEvent_PlayBridgeLandSFX, AnimEvent_PlayWavesBossRising, AnimEvent_TweenCamera));
REFLECT(BrinkoAnimator_FinalBossCinematic, Component, FIELDS(SummonParticle), OPERATIONS(PlaySummonEffects));

void BrinkoCinematic::GameEvent_OnMissionInitialized() {
    Self().SetActive(true);
    Self().SetParent(nullptr);
}

void BrinkoCinematic::OnTriggerEnter(Collider& other) {
    // AcceptsEntry is asked last and before the latch is set, so a refused entry changes nothing.
    if (HasBeenTriggered || other.IsTrigger || !ColliderIsPlayer(other) || !AcceptsEntry())
        return;
    // Set before the event and the hook run, so that a listener that causes another entry cannot
    // start the sequence twice.
    HasBeenTriggered = true;
    OnPlayerEnteredTriggeredEvent.Raise();
    OnPlayerEnteredTrigger();
}

bool FinalBossCinematicPreparationTrigger::AcceptsEntry() const {
    const Ref<Ship> ship = GameManager::GetPlayer();
    // Without a ship the entry is refused as well, and the trigger stays ready.
    return ship && ship->IsItemEquipped(TridentId);
}

void FinalBossCinematicPreparationTrigger::OnPlayerEnteredTrigger() {
    if (GameManager::WEATHER_MANAGER)
        GameManager::WEATHER_MANAGER->PrepareWeatherForFinalMission();
    if (GameManager::Instance())
        GameManager::Instance()->ChangeLocale(E_WORLD_LOCALE::NONE);
    // The sound leads the move by IntroLead: with the default delay of 15 it starts at 15 - 2 = 13
    // seconds. A TeleportDelay under 2 would make this delay negative.
    InvokePauseable(this, &FinalBossCinematicPreparationTrigger::PlayIntroClip, TeleportDelay - IntroLead);
    InvokePauseable(this, &FinalBossCinematicPreparationTrigger::TeleportPlayerToPosition, TeleportDelay);
}

void FinalBossCinematicPreparationTrigger::PlayIntroClip() {
    BrinkoAudioManager::SFXManager->PlaySingleClip(IntroClip, 1, false);
}

void FinalBossCinematicPreparationTrigger::TeleportPlayerToPosition() {
    // Raised before the checks below, so the fight counts as begun even when a missing transform
    // or a dead player ends the method early.
    if (GameManager::Instance())
        GameManager::Instance()->IsFightingFinalBoss = true;
    // The ship may have crossed a border since the ring gave the sea to no people, and in the arena a crossing cuts
    // short whatever blend is running: the cut to the arena shows its own look at once, which the fight keeps.
    if (GameManager::WATER_CONTROLLER)
        GameManager::WATER_CONTROLLER->ChangeToLocale_Instant(E_WORLD_LOCALE::NONE);
    if (!TeleportTransform) {
        Log::Error("{0}.TeleportPlayerToPosition has no teleport transform!", ClassName());
        return;
    }
    Ref<Ship> ship;
    if (!GameManager::IsPlayerAlive(ship))
        return;
    if (MissionManager::Instance)
        MissionManager::Instance->RemoveAllSideMissions();
    // Taken before the ship moves, because the loop below measures which units were near the place
    // it left, not the arena.
    const Vec3 departure = ship->Self().Position();
    const Vec3 arrival = TeleportTransform->Position();
    ship->Self().SetPosition(arrival);
    if (const Ref<InGameCamera> camera = InGameCamera::Instance()) {
        camera->AddOffsetType(E_CAMERA_OFFSET_TYPE::FINAL_BOSS);
        camera->SetToTargetPosition();
        camera->SetToTargetRotation();
    }
    if (!GameManager::AI_MANAGER)
        return;
    const std::vector<Vec3> places =
        TeleportAIGrid ? TeleportAIGrid->GetPositionsOrderedByDistanceTo(arrival) : std::vector<Vec3>{};
    const Vec3 spareCentre = TeleportAIGrid ? TeleportAIGrid->Self().Position() : arrival;
    // Works on a copy of the manager's list, so that count and the index k stay valid whatever
    // happens to the list during the loop.
    const std::vector<Ref<IBrinkoAI>> units(GameManager::AI_MANAGER->GetBattleAIs().begin(),
                                            GameManager::AI_MANAGER->GetBattleAIs().end());
    const int count = static_cast<int>(units.size());
    for (int k = 0; k < count; ++k) {
        const Ref<IBrinkoAI>& unit = units[static_cast<size_t>(k)];
        // Left behind are units that are gone, out of health or not ships, and those under a
        // parent, whose place depends on that parent.
        if (!unit || unit->Health() <= 0 || unit->GetTargetType() != E_TARGETABLE_TYPE::SHIP ||
            unit->GetTransform().Parent())
            continue;
        const Ref<Body> body = unit->RigidbodyComponent();
        // The limit itself is outside: a unit 29.9 from the departure point comes along, one at
        // exactly 30 stays.
        if (!body || DistanceTo(body->Self().Position(), departure) >= BringAlongDistance)
            continue;
        // The index is the unit's place in the whole list, so no two units share a slot and a
        // skipped unit leaves its own slot empty. With 6 grid places and 8 units, indices 0 to 5
        // use the grid, while 6 and 7 go on the small circle around the grid's position. Without a
        // grid the list of places is empty, and all that come along go on a circle around the
        // arrival point.
        const Vec3 place = k < static_cast<int>(places.size())
                               ? places[static_cast<size_t>(k)]
                               : BrinkoStatics::GetPositionOnCircle(spareCentre, k, count, SpareCircleRadius);
        // Just x and z come from the chosen place; the unit keeps its own height.
        unit->GetTransform().SetPosition(WithY(place, unit->GetTransform().Position().y));
    }
}

// Clip and pause together: a clip of 4 seconds with a DelayToNextClip of 1.5 gives 5.5. Without an
// animator, or when it has no clip of that name, the clip counts as 0 and the pause alone remains.
float AnimationClipData::Length(const ClipMachine* animator) const {
    const AnimationClip* clip = animator ? animator->GetClips().Named(Clip) : nullptr;
    return (clip ? clip->Length : 0) + DelayToNextClip;
}

float BrinkoCinematic_FinalBoss::SequenceLength() const {
    float total = 0;
    for (const AnimationClipData& step : AnimationClips)
        total += step.Length(AnimatorComp.Get());
    return total;
}

// The children stay hidden until something wakes them. PreparePlayerAnimation wakes the ship's
// carrier, and a clip event wakes the rising particles.
void BrinkoCinematic_FinalBoss::OnEnable() {
    for (SceneObject* child : Self().Children())
        child->SetActive(false);
}

void BrinkoCinematic_FinalBoss::OnPlayerEnteredTrigger() {
    StartRoutine(ActivationCoroutine());
}

void BrinkoCinematic_FinalBoss::ToggleUnitBars(bool shown) {
    if (!GameManager::AI_MANAGER)
        return;
    const std::vector<Ref<IBrinkoAI>> units(GameManager::AI_MANAGER->GetBattleAIs().begin(),
                                            GameManager::AI_MANAGER->GetBattleAIs().end());
    // The bar belongs to the entity component, which is reached through the unit's body, so units
    // without a body or without that component are passed over.
    for (const Ref<IBrinkoAI>& unit : units) {
        const Ref<Body> body = unit ? unit->RigidbodyComponent() : nullptr;
        BrinkoAIEntity* entity = body ? body->Self().Get<BrinkoAIEntity>() : nullptr;
        if (!entity)
            continue;
        if (shown)
            entity->RegisterHealthbar();
        else
            entity->UnregisterHealthbar();
    }
}

Routine BrinkoCinematic_FinalBoss::ActivationCoroutine() {
    if (GameManager::WEATHER_MANAGER)
        GameManager::WEATHER_MANAGER->StopAllWeatherEffects();
    if (const Ref<InGameCamera> camera = InGameCamera::Instance())
        camera->AddOffsetType(E_CAMERA_OFFSET_TYPE::FINAL_BOSS);
    ToggleUnitBars(false);
    BrinkoAudioManager::BGMManager->PauseBGM(false, false);
    const Ref<Ship> ship = GameManager::GetPlayer();
    const Ref<Body> body = ship ? ship->RigidbodyComponent() : nullptr;
    // Must be read before PreparePlayerAnimation, which sets the velocity to zero; read later, the
    // ship would be handed back standing still.
    const float speed = body ? skerrow::Length(body->Velocity) : 0;
    co_await PreparePlayerAnimation();
    // Input is ignored just while the clips run. An early way out added between these two
    // assignments would leave it ignored for good.
    UiInput::IgnoreAll = true;
    co_await PlayAllAnimationClips();
    UiInput::IgnoreAll = false;
    EndPlayerAnimation(speed);
    // Raised once the ship is free again, so listeners find it movable and with GodMode off; the
    // music and the health bars return after them.
    OnAnimationFinishedEvent.Raise();
    BrinkoAudioManager::BGMManager->UnPauseBGM(false);
    ToggleUnitBars(true);
}

// Stops the motor and makes the body kinematic, so that the carrier moves the ship instead of
// forces or the player. Without a ShipMover the ship is still held and protected, but stays where
// it is.
Routine BrinkoCinematic_FinalBoss::PreparePlayerAnimation() {
    if (const Ref<Ship> ship = GameManager::GetPlayer()) {
        if (const Ref<BoatMotor> motor = ship->MotorComponent())
            motor->ShouldProcessMove = false;
        if (const Ref<Body> body = ship->RigidbodyComponent()) {
            body->IsKinematic = true;
            body->Velocity = Vec3(0);
            body->AngularVelocity = Vec3(0);
            body->Drag = CarriedDrag;
        }
        if (ShipMover) {
            ship->Self().SetParent(&ShipMover->Self());
            // Comes after SetParent, so that the transform being reset is the one the ship has
            // under its carrier.
            ResetTransform(ship->Self(), true);
        }
        ship->GodMode = true;
        if (ShipMover) {
            // The callback and the duration are in place before Restart, so the run that starts
            // there already uses both.
            ShipMover->Then({this, &BrinkoCinematic_FinalBoss::FakePushBackPlayer});
            ShipMover->Self().SetActive(true);
            // The carrier outlasts the first step by CarrierLead: a clip of 6 seconds and a pause
            // of 1 give 6 + 1 + 4 = 11 seconds. With no steps it runs for 4.
            ShipMover->Duration =
                (AnimationClips.empty() ? 0 : AnimationClips.front().Length(AnimatorComp.Get())) + CarrierLead;
            ShipMover->Restart();
        }
        if (ship->ActiveAbilityComp)
            ship->ActiveAbilityComp->ResumeCooldown();
    }
    co_await NextFrame();
}

Routine BrinkoCinematic_FinalBoss::PlayAllAnimationClips() {
    if (AnimatorComp && !AnimatorComp->IsEnabled())
        AnimatorComp->SetEnabled(true);
    for (AnimationClipData& step : AnimationClips) {
        if (AnimatorComp)
            AnimatorComp->Play(step.Clip);
        step.OnAnimationStarted.Raise();
        // Taking the pause off again leaves the clip's own length, so OnAnimationFinished comes
        // between clip and pause. For a clip of 4 and a pause of 1, the wait is 5 - 1 = 4 seconds,
        // then the event, then 1 second more.
        co_await Seconds(step.Length(AnimatorComp.Get()) - step.DelayToNextClip);
        step.OnAnimationFinished.Raise();
        co_await Seconds(step.DelayToNextClip);
    }
    // A finished clip would go on holding its last pose, and stand the bridge up again over the boss's sinking of it.
    if (AnimatorComp)
        AnimatorComp->SetEnabled(false);
}

// Runs when the carrier reaches its end. It slides the carrier, with the ship under it, to local z
// PushBack and restarts the rotation tween for the same time.
void BrinkoCinematic_FinalBoss::FakePushBackPlayer() {
    // Inactive children are searched too, since OnEnable has switched the children off.
    if (!ShipMover)
        ShipMover = Self().GetInChildren<PositionTween>(Inactive::Include);
    // Half the carrier's time: a ride of 11 seconds is followed by a push of 5.5. Without a
    // carrier the rotation gets a duration of 0.
    const float duration = ShipMover ? ShipMover->Duration / 2 : 0;
    if (ShipMover) {
        const Vec3 at = ShipMover->Self().LocalPosition();
        PositionTween& back = PositionTween::Start(ShipMover->Self(), duration, {at.x, at.y, PushBack});
        back.Then({this, [this] {
                       // Tested again because the callback runs later, when the carrier may
                       // already be gone.
                       if (ShipMover)
                           Destroy(*ShipMover);
                   }});
    }
    if (!ShipTweenRotation)
        ShipTweenRotation = Self().GetInChildren<RotationTween>(Inactive::Include);
    if (ShipTweenRotation) {
        ShipTweenRotation->Duration = duration;
        ShipTweenRotation->Then({this, [this] {
                                     if (ShipTweenRotation)
                                         Destroy(*ShipTweenRotation);
                                 }});
        ShipTweenRotation->Restart();
    }
}

void BrinkoCinematic_FinalBoss::EndPlayerAnimation(float speed) {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        return;
    if (const Ref<Body> body = ship->RigidbodyComponent()) {
        // Only x and z movement stays free, so once the body is dynamic again the ship can slide
        // over the water but neither sink nor be turned by physics.
        body->Frozen = FrozenAxes{.Y = true, .Pitch = true, .Yaw = true, .Roll = true};
        body->IsKinematic = false;
        body->Drag = 0;
    }
    if (const Ref<BoatMotor> motor = ship->MotorComponent()) {
        motor->CanMove = true;
        motor->ShouldProcessMove = true;
        // Restores the size of the earlier velocity as motor speed: a velocity of (3, 0, 4) comes
        // back as 5.
        motor->CurrentSpeed = speed;
    }
    ship->Self().SetParent(nullptr);
    // Set after leaving the carrier, so that nothing of the carrier's scale remains on the ship.
    ship->Self().SetLocalScale(Vec3(1));
    ship->GodMode = false;
    ship->ResumeBattleTick();
}

void BrinkoCinematic_FinalBoss::AnimEvent_PlayBridgeLandSFX() {
    BrinkoAudioManager::SFXManager->PlaySFX(BridgeLandSFX);
}

void BrinkoCinematic_FinalBoss::AnimEvent_PlayWavesBossRising() {
    if (BossRiseParticles) {
        BossRiseParticles->Self().SetActive(true);
        // Waking the object may already have started the emitter, and then it is not started a
        // second time.
        if (!BossRiseParticles->IsPlaying())
            BossRiseParticles->Play();
    }
    BrinkoAudioManager::SFXManager->PlaySingleClip(BossIntroClip, 1, true);
}

void BrinkoCinematic_FinalBoss::AnimEvent_TweenCamera() {
    // GetOrAdd keeps a repeated clip event from adding a second mover to the camera's object.
    if (CameraComp)
        CameraComp->Self().GetOrAdd<MoveToPlayerCamera>();
}

void BrinkoAnimator_FinalBossCinematic::PlaySummonEffects() {
    if (SummonParticle)
        SummonParticle->Play();
}

} // namespace skerrow
