/*
 * Runs the sequence after a purchase in two stages. PadlockAnimController::Play starts the
 * "unlock" clip and takes the purchase buttons away; the clip's events then make the sounds and
 * sparks, and DisableLock ends the stage by asking the inspection menu for its camera animation.
 * ShipCameraAnimController blocks the interface while the view moves, and EndAmimation gives back
 * both the input and the buttons. The input block is a global flag, so each way out of the
 * movement has to clear it.
 */
#include "game/screens/ships/ShipUnlock.h"

#include "engine/animation/ClipMachine.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/screens/ships/UIShipInspection.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(PadlockAnimController, Component,
        FIELDS(AnimationComponent, AnimSpeed, InspectionMenu, LockedFinishedParticle, Sparks, AnimStartMusicVolume,
               AnimStartSFXPool, KeyInsert, KeyTurn, LockGear, ShipUnlocked),
        OPERATIONS(Play, ResetAnimation, PlayAnimStartSound, PlayKeyInsertSound, PlayKeyTurnSound, PlayGearSound,
                   StartSparks, StopSparks, PlayLockFinishedParticle, PlayUnlockSound, ResetBGMVolume, DisableLock));
REFLECT(ShipCameraAnimController, Component, FIELDS(CameraComponent, AnimatorComponent, InspectionMenu, TriggerName),
        OPERATIONS(StartAnimation, EndAmimation));

namespace {} // namespace

// The padlock.

void PadlockAnimController::ResetAnimation() {
    // The qualifier is needed: inside the class the bare name finds this method, which takes no
    // argument, and hides the free function.
    if (AnimationComponent)
        skerrow::ResetAnimation(*AnimationComponent);
}

void PadlockAnimController::Play() {
    if (AnimationComponent)
        PlayAnimation(*AnimationComponent, "unlock", false, AnimSpeed);
    if (InspectionMenu) {
        // The buttons stay off through both stages, until EndAmimation turns them on again.
        InspectionMenu->TogglePurchaseButtons(false);
        InspectionMenu->ToggleLockSprites(false);
    }
}

void PadlockAnimController::PlayAnimStartSound() {
    // The music stays at this level until ResetBGMVolume runs, which PlayUnlockSound schedules.
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->SetBGMVolume(AnimStartMusicVolume);
    // An empty pool has nothing to pick from, so the sound is left out while the music is still
    // lowered.
    if (!AnimStartSFXPool.empty())
        PlayDedicatedSound(AnimStartSFXPool[Random.Int(0, CountOf(AnimStartSFXPool))]);
}

void PadlockAnimController::PlayKeyInsertSound() {
    PlayDedicatedSound(KeyInsert);
}

void PadlockAnimController::PlayKeyTurnSound() {
    PlayDedicatedSound(KeyTurn);
}

void PadlockAnimController::PlayGearSound() {
    PlayDedicatedSound(LockGear);
}

void PadlockAnimController::ToggleSparks(bool state) {
    for (const Ref<ParticleEmitter>& sparks : Sparks) {
        if (!sparks)
            continue;
        if (state)
            sparks->Play();
        else
            sparks->Stop();
    }
}

void PadlockAnimController::PlayLockFinishedParticle() {
    if (!LockedFinishedParticle)
        return;
    // Beside the padlock rather than on it, so that it goes on after the padlock is hidden.
    LockedFinishedParticle->Self().SetParent(Self().Parent());
    LockedFinishedParticle->Self().SetActive(true);
    LockedFinishedParticle->Play();
}

void PadlockAnimController::PlayUnlockSound() {
    const float length = PlayDedicatedSound(ShipUnlocked);
    // The pause is added to the sound's own length: a sound of 2 seconds brings the music back
    // after 2.15.
    CallAfter(length + MusicReturnPause, {this, &PadlockAnimController::ResetBGMVolume});
}

void PadlockAnimController::ResetBGMVolume() {
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->ResetBGMVolume();
}

void PadlockAnimController::DisableLock() {
    if (InspectionMenu)
        InspectionMenu->PlayCameraAnimation();
    // The object is hidden, not destroyed; enabling it again rewinds the clip through OnEnable.
    Self().SetActive(false);
}

// The view.

void ShipCameraAnimController::StartAnimation() {
    // Set before the trigger and before the direct call below, so that EndAmimation finds the
    // movement under way and clears it.
    IsMoving = true;
    UiInput::IgnoreAll = true;
    // The clip's last event is what normally calls EndAmimation. Without an animator no such event
    // would come and the interface would stay blocked, so the end is called at once.
    if (AnimatorComponent)
        AnimatorComponent->SetTrigger(TriggerName);
    else
        EndAmimation();
}

void ShipCameraAnimController::EndAmimation() {
    if (InspectionMenu) {
        InspectionMenu->TogglePurchaseButtons(true);
        InspectionMenu->UpdateCenteredShip();
    }
    // Clears a trigger that was not used up, which could otherwise start the movement again later.
    if (AnimatorComponent)
        AnimatorComponent->ResetTrigger(TriggerName);
    IsMoving = false;
    UiInput::IgnoreAll = false;
}

void ShipCameraAnimController::OnDisable() {
    // Hidden before its clip could end, it must not leave the interface deaf.
    if (std::exchange(IsMoving, false))
        UiInput::IgnoreAll = false;
}

} // namespace skerrow
