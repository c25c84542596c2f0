#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/bosses/BossType.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class Camera;
class ClipMachine;
class ClipPlayer;
class Collider;
class Interaction;
class ShipItem;

/// Shuts a camp boss's lair. A ship on that boss's chapter that carries the gate's item is taken through in slow
/// motion, seen from the side, and handed back on the far side at its former speed; any other ship finds it shut,
/// and its button tells what the chapter asks. It opens once.
class BossGate : public Component {
    REFLECTED(BossGate);

public:
    static constexpr float CrossingTimeScale = 0.25f;

    Ref<Camera> LeftCamera;
    Ref<Camera> RightCamera;
    /// A template whose root carries a BossGateSky.
    Ref<SceneObject> SkyPrefab;
    /// Switched off once the ship is through.
    std::vector<Ref<Collider>> CollidersToDisable;
    Ref<SceneObject> TargetCircle;
    /// The carrier that the gate's animation moves through the gate.
    Ref<SceneObject> ShipMover;
    AudioClip DoorOpenSound;
    Ref<SceneObject> TransformComp;
    Ref<Interaction> InteractionComp;
    bool HasStartedAnimation = false;

    virtual E_BOSS_TYPE BossType() const = 0;

    /// The chapter that sends the player to this boss is current.
    bool HasRequiredMission() const;
    /// The catalogue's item that the gate yields to, the key that the boss chests hand on.
    virtual const ShipItem* GateItem() const = 0;
    /// The chapter is current, and the ship carries what the gate yields to.
    virtual bool CanOpenGate() const;
    /// What the button says: the boss chapter's own hint, else the current chapter's description.
    virtual std::string GetStoryMissionText() const;

    virtual void AnimEvent_OpenGate() = 0;
    virtual void OnClickCallback();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

    virtual void ReparentPlayerToShipMove(bool isLeft);
    virtual Routine WaitWhileAnimationIsPlaying(Ref<ClipMachine> animator);
    virtual void OnGateAnimationStarted() {}
    virtual void OnGateAnimationEnded() {}

    /// Whether the ship carries the item of that id in any slot.
    static bool PlayerCarries(std::string_view itemId);
    /// The door's own clip, the first clip player below the gate.
    void PlayDoorAnimation() const;
    void PlayDoorOpenSound() const;

private:
    void OnEnteredTrigger();
    Routine StartCamMove();
    void ToggleSeaOverlays(bool shown);
    Routine SwitchLootShadows(bool castShadows);
};

/// Shows, behind a gate's crossing, the sky of the waters the ship is in.
class BossGateSky : public Component {
    REFLECTED(BossGateSky);

public:
    struct LocaleSkyData {
        RECORD(LocaleSkyData);

        E_WORLD_LOCALE Locale = E_WORLD_LOCALE::HUMAN;
        Ref<SceneObject> SkyGo;
    };

    std::vector<LocaleSkyData> Biomes;

    void ShowLocale(E_WORLD_LOCALE locale);

protected:
    void OnEnable() override;
};

} // namespace skerrow
