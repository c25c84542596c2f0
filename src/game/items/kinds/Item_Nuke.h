#pragma once

#include "game/core/data/Ranges.h"
#include "game/items/ShipItem.h"

namespace skerrow {

class Label;
class Projectile_Dumb;

/// Marks a circle at the ship, counts down from 3 and drops a bomb from the sky in slow motion with the camera riding
/// on it. The blast hits every unit in the circle once and smashes the props there; then the camera glides home.
class Item_Nuke : public ShipItem {
    REFLECTED(Item_Nuke);

public:
    static constexpr int CountdownFrom = 3;
    static constexpr int MaxColliders = 100;
    /// Where the body waits, above the ship, until it falls.
    static constexpr float ParkingHeight = 100;

    /// Game seconds of the fall.
    float DetonationTime = 1;
    /// Above the circle.
    float StartHeight = 6;
    float DetonationHeight = 1;
    float TargetCirlceHeight = 0.1f;
    /// Game seconds from the blast to the camera's release.
    float ReleaseCameraDelay = 3;
    float CameraToPlayerTime = 0.75f;
    /// From the SPLASH effect.
    float AreaOfEffectRange = 1;
    FloatRange AOEDamagePercentage{0, 0};

    Ref<SceneObject> TargetCircle;
    Ref<Projectile_Dumb> WeaponNuke;
    Ref<Label> TextMeshComponent;
    float oldFOV = 0;
    float oldClippingPlane = 0;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    std::string GetItemStatsForCard() const override;
    void Fire() override;

    void SetupAOE();
    /// Whether the sea has been taken over: slowed, camera on the bomb, HUD gone.
    bool IsLaunched() const { return Launched; }

protected:
    Routine StartCountdown();
    void LaunchNuke();
    Routine Fall();
    void DoNukeExplosion();
    Routine DoDamageToTargets();
    Routine ReleaseCamera();

private:
    /// The whole sequence, so that one handle stops it and whatever stops it gives the sea back.
    Routine Sequence();
    void TakeCircle();
    void TakeBody();
    void ReturnCircle();
    void ReturnBody();
    void DetachCamera();
    /// Undoes whatever the launch did that is still in force. The time scale stays as the end of a run left it.
    void GiveBackTheSea();
    /// The ship is sinking: the sequence ends at once, so that the second chance finds the HUD and its input.
    void OnPlayerSinking();

    RoutineHandle Running;
    bool Launched = false;
    bool MusicDown = false;
    bool CameraHeld = false;
    Ref<SceneObject> CameraHome;
};

} // namespace skerrow
