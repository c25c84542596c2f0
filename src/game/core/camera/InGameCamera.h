#pragma once

#include "engine/render/Camera.h"
#include "game/core/data/TimedActions.h"

#include <set>

namespace skerrow {

class CameraShaker;
class Ship;

/// What the ship is doing. The highest active one decides where the camera stands.
ENUM(E_CAMERA_OFFSET_TYPE, EXPLORATION, SHIP_COMBAT, TOWER_COMBAT, BOSS_COMBAT, UNDEAD_COMBAT, FINAL_BOSS);

/// The camera of the sea scene. It follows the player's ship from above, draws back for fights, and keeps the
/// water's collider under the ship.
class InGameCamera : public Component {
    REFLECTED(InGameCamera);

public:
    struct CameraTypeFollowProperties {
        RECORD(CameraTypeFollowProperties);
        E_CAMERA_OFFSET_TYPE FollowType = E_CAMERA_OFFSET_TYPE::EXPLORATION;
        /// From the ship.
        Vec3 FollowPosition;
    };

    /// How the camera follows on one class of device.
    struct FollowCameraProperties {
        RECORD(FollowCameraProperties);
        Vec3 WarmupOffset;
        Vec3 WarmupRotation;
        std::vector<CameraTypeFollowProperties> CameraFollowProperties;
        Vec3 Rotation;
        /// The share of the way to its place that the camera covers in a second.
        float FollowSpeed = 0;
        /// Smoothing times, in seconds, towards a combat offset and back to exploring.
        float ZoomInSpeed = 0;
        float ZoomOutSpeed = 0;

        /// A type without an entry takes the first.
        Vec3 GetFollowPosition(E_CAMERA_OFFSET_TYPE type) const;
    };

    struct CameraSettings {
        std::set<E_CAMERA_OFFSET_TYPE> OffsetTypes;

        E_CAMERA_OFFSET_TYPE HighestType() const;
    };

    static constexpr std::string_view Tag = "GameCamera";
    static constexpr float STARTING_X_ROTATION = 65;
    static constexpr float FINAL_BOSS_X_ROTATION = 37;

    /// Empty, with an error, when the scene has none.
    static Ref<InGameCamera> Instance();
    /// The same, quietly none in a scene without the sea's camera, as the harbour's and the title's.
    static Ref<InGameCamera> InScene();

    SceneObject& TransformComp() const { return Self(); }
    /// Carries the collider that stands for the surface of the sea.
    Ref<SceneObject> FakeFresnel() const;
    E_CAMERA_OFFSET_TYPE HighestOffsetType() const { return CameraOffsetSettings.HighestType(); }

    /// A type is active once, however often it is added. Adding one also sets the pitch.
    void AddOffsetType(E_CAMERA_OFFSET_TYPE type);
    void RemoveOffsetType(E_CAMERA_OFFSET_TYPE type);

    /// Where the camera is heading.
    Vec3 GetFollowPosition() const;
    Vec3 GetOffsetPosition(E_CAMERA_OFFSET_TYPE type) const { return TargetFollowProps.GetFollowPosition(type); }
    void SetToTargetPosition();
    void SetToTargetRotation();
    /// Stands the camera at once where its easing was heading, as after a jump that carries the ship out of sight.
    void CutToFollowOffset();

    void CameraShake();
    /// The offset, in pixels, shrinks the screen on every side.
    bool IsOnScreen(Vec3 position, float offset) const;
    /// For menus that cover the whole sea.
    void SetShouldRender(bool shouldRender);

    FollowCameraProperties CameraPropertiesPhone;
    FollowCameraProperties CameraPropertiesTablet;
    /// Seconds from the end of a fight to the return to the exploration offset.
    float ZoomOutDelay = 3;

    /// The water controller's, unless the scene gives another.
    Ref<SceneObject> Fresnel;
    float FresnelHeight = -0.16f;
    // The offset of that plane from the ship, and its scale.
    Vec3 DefaultPos{1}, CombatPos{1};
    Vec3 DefaultScale{1}, CombatScale{1};
    bool PlayerInCombat = false;

    /// Stops the following, so that something else can move the camera.
    bool IsLocked = false;
    Ref<Camera> CameraComp;
    /// The present offset from the ship, which eases towards FollowPos.
    Vec3 TargetOffset;
    Vec3 FollowPos;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    void MountOnArm();
    void AddListeners();
    void OnWarmupBegin();
    Routine PanDuringWarmup();
    void OnPlayerTeleported(Vec2 halfJump);

    void MoveFresnel();
    void CloseOn(Vec3 position);
    void ZoomToHighestType();
    void ZoomToExploration();

    static inline Ref<InGameCamera> Cached;

    FollowCameraProperties TargetFollowProps;
    CameraSettings CameraOffsetSettings;
    /// The return to exploring. It is remembered after it has run, until the next fight.
    TimedAction CameraEvent;
    float ZoomSpeed = 3;
    Vec3 HeightVelocity;
    Vec3 FresnelPos, PosVelocity;
    Vec3 FresnelScale, ScaleVelocity;

    /// The parent, which only the shake moves. The camera's local pose is thus its steady pose in the world.
    Ref<SceneObject> CameraArm;
    Ref<CameraShaker> CameraShakeComponent;
    Ref<Ship> PlayerShip;
    LayerMask CullingMask = AllLayers;
};

} // namespace skerrow
