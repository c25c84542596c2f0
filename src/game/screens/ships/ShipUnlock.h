#pragma once

#include "engine/scene/Component.h"
#include "game/services/audio/SoundIds.h"

// What plays when a ship is bought: the padlock opens, then the view moves in on the ship.
namespace skerrow {

class Camera;
class ClipMachine;
class ClipPlayer;
class ParticleEmitter;
class UIShipInspection;

/// The padlock over a ship being bought. Its "unlock" clip calls the operations below at their moments.
class PadlockAnimController : public Component {
    REFLECTED(PadlockAnimController);

public:
    /// After the unlock sound, before the music comes back up.
    static constexpr float MusicReturnPause = 0.15f;

    Ref<ClipPlayer> AnimationComponent;
    float AnimSpeed = 1;
    Ref<UIShipInspection> InspectionMenu;
    Ref<ParticleEmitter> LockedFinishedParticle;
    std::vector<Ref<ParticleEmitter>> Sparks;
    float AnimStartMusicVolume = 0.15f;
    std::vector<E_DEDICATED_GAME_SFX> AnimStartSFXPool;
    E_DEDICATED_GAME_SFX KeyInsert = E_DEDICATED_GAME_SFX::SHIP_LOCK_KEY_INSERT;
    E_DEDICATED_GAME_SFX KeyTurn = E_DEDICATED_GAME_SFX::PADLOCK_KEY_TURN;
    E_DEDICATED_GAME_SFX LockGear = E_DEDICATED_GAME_SFX::SHIP_LOCK_GEAR;
    E_DEDICATED_GAME_SFX ShipUnlocked = E_DEDICATED_GAME_SFX::SHIP_PURCHASED;

    void Play();
    void SetInspectionMenu(UIShipInspection* menu) { InspectionMenu = menu; }
    void ResetAnimation();
    void PlayAnimStartSound();
    void PlayKeyInsertSound();
    void PlayKeyTurnSound();
    void PlayGearSound();
    void StartSparks() { ToggleSparks(true); }
    void StopSparks() { ToggleSparks(false); }
    void ToggleSparks(bool state);
    void PlayLockFinishedParticle();
    void PlayUnlockSound();
    void ResetBGMVolume();
    void DisableLock();

protected:
    void OnEnable() override { ResetAnimation(); }
};

/// Moves the inspection's view after an unlock; the clip's last event hands the screen back to the player.
class ShipCameraAnimController : public Component {
    REFLECTED(ShipCameraAnimController);

public:
    Ref<Camera> CameraComponent;
    Ref<ClipMachine> AnimatorComponent;
    Ref<UIShipInspection> InspectionMenu;
    std::string TriggerName = "Move";

    void StartAnimation();
    void EndAmimation();

protected:
    void OnDisable() override;

private:
    bool IsMoving = false;
};

} // namespace skerrow
