/*
 * Follows the player's ship in two easings per physics step: the offset from the ship eases
 * towards that of the highest active type, and the camera then closes on the ship plus that
 * offset. Adding a type changes the target at once, while the return to exploring waits out a
 * delay. Warmup takes the camera over by setting IsLocked, then hands on its offset so that
 * following resumes without a jump.
 */
#include "game/core/camera/InGameCamera.h"

#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/camera/CameraComponents.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/BrinkoWaterController.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Device.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

constexpr Vec3 FallbackOffset{0, 3.2f, -1.75f};

constexpr float JoltSpeed = 5;
constexpr float JoltSpring = 1000;
constexpr float SwaySpeed = -1;
constexpr float SwaySpring = 5;

} // namespace

REFLECT_RECORD(InGameCamera::CameraTypeFollowProperties, FIELDS(FollowType, FollowPosition));
REFLECT_RECORD(InGameCamera::FollowCameraProperties, FIELDS(WarmupOffset, WarmupRotation, CameraFollowProperties,
                                                            Rotation, FollowSpeed, ZoomInSpeed, ZoomOutSpeed));
REFLECT(InGameCamera, Component,
        FIELDS(CameraPropertiesPhone, CameraPropertiesTablet, ZoomOutDelay, Fresnel, FresnelHeight, DefaultPos,
               CombatPos, DefaultScale, CombatScale, IsLocked),
        OPERATIONS(AddOffsetType, RemoveOffsetType, CameraShake));

Vec3 InGameCamera::FollowCameraProperties::GetFollowPosition(E_CAMERA_OFFSET_TYPE type) const {
    if (const auto* entry = FindIf(CameraFollowProperties, [&](const auto& each) { return each.FollowType == type; }))
        return entry->FollowPosition;
    return CameraFollowProperties.empty() ? FallbackOffset : CameraFollowProperties.front().FollowPosition;
}

E_CAMERA_OFFSET_TYPE InGameCamera::CameraSettings::HighestType() const {
    // The set is sorted by enumerator, so the order of E_CAMERA_OFFSET_TYPE is the order of
    // precedence: with SHIP_COMBAT and BOSS_COMBAT active, BOSS_COMBAT comes last and wins.
    return OffsetTypes.empty() ? E_CAMERA_OFFSET_TYPE::EXPLORATION : *OffsetTypes.rbegin();
}

Ref<InGameCamera> InGameCamera::InScene() {
    if (!Cached)
        if (const SceneObject* tagged = Scene::FindTagged(Tag))
            Cached = tagged->Get<InGameCamera>();
    return Cached;
}

Ref<InGameCamera> InGameCamera::Instance() {
    if (const Ref<InGameCamera> found = InScene())
        return found;
    if (const SceneObject* tagged = Scene::FindTagged(Tag))
        BrinkoDebug::LogError(tagged->Name + " has no InGameCamera component!", tagged);
    else
        BrinkoDebug::LogError("InGameCamera no gameObject exists with tag GameCamera!");
    return nullptr;
}

void InGameCamera::OnCreate() {
    MountOnArm();
    CameraComp = Self().Require<Camera>();
    CullingMask = CameraComp->CullingMask;
    AddListeners();
    FresnelPos = DefaultPos;
    FresnelScale = DefaultScale;
    // Must come before the rotation and the zoom below, which both read it. It is a copy, so the
    // pitch that AddOffsetType writes leaves the phone and tablet settings alone.
    TargetFollowProps = BrinkoStatics::IsTablet() ? CameraPropertiesTablet : CameraPropertiesPhone;
    SetToTargetRotation();
    ZoomToExploration();
}

void InGameCamera::MountOnArm() {
    CameraArm = SceneObject::Create("Camera Arm");
    Self().SetParent(CameraArm);
    Self().SetLocalPosition({});
    CameraShakeComponent = CameraArm->Add<CameraShaker>();
    CameraShakeComponent->Pivot = Self();
}

void InGameCamera::AddListeners() {
    GameManager::OnBeginPlay.Add(this, [this] { PlayerShip = GameManager::GetPlayer(); });
    GameManager::OnWarmupBegin.Add(this, &InGameCamera::OnWarmupBegin);
    GameManager::OnPlayerTeleported.Add(this, &InGameCamera::OnPlayerTeleported);
    GameManager::OnBossAggroed.Add(this, [this] { AddOffsetType(E_CAMERA_OFFSET_TYPE::BOSS_COMBAT); });
    GameManager::OnBossUnaggroed.Add(this, [this] { RemoveOffsetType(E_CAMERA_OFFSET_TYPE::BOSS_COMBAT); });
}

void InGameCamera::OnFirstFrame() {
    // Without a parent, the position and local scale that MoveFresnel sets hold directly in the
    // world.
    if (Fresnel = FakeFresnel(); Fresnel)
        Fresnel->SetParent(nullptr);
}

Ref<SceneObject> InGameCamera::FakeFresnel() const {
    if (Fresnel || !GameManager::WATER_CONTROLLER)
        return Fresnel;
    return GameManager::WATER_CONTROLLER->FresnelCollider->Self();
}

void InGameCamera::OnPhysicsStep() {
    if (!PlayerShip)
        return;
    // Stands before the pause and lock checks, so the water's collider keeps up with the ship even
    // while the camera is held.
    MoveFresnel();
    if (GameManager::GameIsPaused() || !GameManager::GameHasStarted() || IsLocked)
        return;
    // The offset eases first because GetFollowPosition adds it to the ship's place.
    TargetOffset = SmoothDamp(TargetOffset, FollowPos, HeightVelocity, ZoomSpeed, Time::PhysicsStep);
    CloseOn(GetFollowPosition());
}

void InGameCamera::MoveFresnel() {
    if (Fresnel = FakeFresnel(); !Fresnel)
        return;
    const auto ease = [this](Vec3 from, Vec3 to, Vec3& velocity) {
        return SmoothDamp(from, to, velocity, TargetFollowProps.ZoomInSpeed, Time::PhysicsStep);
    };
    FresnelPos = ease(FresnelPos, PlayerInCombat ? CombatPos : DefaultPos, PosVelocity);
    FresnelScale = ease(FresnelScale, PlayerInCombat ? CombatScale : DefaultScale, ScaleVelocity);
    Fresnel->SetPosition(WithY(PlayerShip->GetDamageTargetPosition() + FresnelPos, FresnelHeight));
    Fresnel->SetLocalScale(WithY(FresnelScale, 1));
}

void InGameCamera::CloseOn(Vec3 position) {
    // Covers a share of what is left, so the camera slows as it draws near: at a FollowSpeed of 2
    // and a step of 0.02 seconds, it goes 4% of the remaining way.
    Self().SetLocalPosition(Lerp(Self().LocalPosition(), position, TargetFollowProps.FollowSpeed * Time::PhysicsStep));
}

Vec3 InGameCamera::GetFollowPosition() const {
    return PlayerShip ? PlayerShip->GetDamageTargetPosition() + TargetOffset : Self().LocalPosition();
}

void InGameCamera::SetToTargetPosition() {
    Self().SetLocalPosition(GetFollowPosition());
}

void InGameCamera::SetToTargetRotation() {
    Self().SetLocalEuler(TargetFollowProps.Rotation);
}

void InGameCamera::CutToFollowOffset() {
    TargetOffset = FollowPos;
    // Speed left over from the easing would carry the offset away from FollowPos again.
    HeightVelocity = {};
    SetToTargetPosition();
    SetToTargetRotation();
}

void InGameCamera::AddOffsetType(E_CAMERA_OFFSET_TYPE type) {
    CameraOffsetSettings.OffsetTypes.insert(type);
    // Judged by the highest type, not the added one: SHIP_COMBAT added during FINAL_BOSS keeps the
    // pitch of 37.
    const bool isFinalFight = HighestOffsetType() == E_CAMERA_OFFSET_TYPE::FINAL_BOSS;
    TargetFollowProps.Rotation = {isFinalFight ? FINAL_BOSS_X_ROTATION : STARTING_X_ROTATION, 0, 0};
    ZoomToHighestType();
}

void InGameCamera::RemoveOffsetType(E_CAMERA_OFFSET_TYPE type) {
    CameraOffsetSettings.OffsetTypes.erase(type);
    // Falls back to the next highest type at once, or to exploring after ZoomOutDelay. CameraEvent
    // still holds an earlier return, waiting or done, so further removals neither restart the
    // delay nor queue a second one.
    if (HighestOffsetType() > E_CAMERA_OFFSET_TYPE::EXPLORATION)
        ZoomToHighestType();
    else if (!CameraEvent)
        CameraEvent = InvokePauseable(this, &InGameCamera::ZoomToExploration, ZoomOutDelay);
}

void InGameCamera::ZoomToHighestType() {
    // A return still waiting would otherwise pull the camera back to exploring in the middle of
    // the new fight. Clearing the handle also lets a later RemoveOffsetType schedule one.
    RemovePauseableEvent(std::exchange(CameraEvent, nullptr));
    FollowPos = GetOffsetPosition(HighestOffsetType());
    ZoomSpeed = TargetFollowProps.ZoomInSpeed;
    SetToTargetRotation();
}

void InGameCamera::ZoomToExploration() {
    FollowPos = GetOffsetPosition(E_CAMERA_OFFSET_TYPE::EXPLORATION);
    ZoomSpeed = TargetFollowProps.ZoomOutSpeed;
}

void InGameCamera::OnWarmupBegin() {
    BrinkoDebug::Log("Camera: Warmup Begin");
    if (PlayerShip = GameManager::GetPlayer(); PlayerShip) {
        Self().SetLocalPosition(PlayerShip->GetTransform().Position() + TargetFollowProps.WarmupOffset);
        Self().SetLocalEuler(TargetFollowProps.WarmupRotation);
    }
    StartRoutine(PanDuringWarmup());
}

Routine InGameCamera::PanDuringWarmup() {
    // Keeps OnPhysicsStep from moving the camera as well while this loop does.
    IsLocked = true;
    while (GameManager::IsWarmupMode()) {
        if (PlayerShip)
            CloseOn(PlayerShip->GetTransform().Position() + TargetFollowProps.WarmupOffset);
        co_await NextPhysicsStep();
    }
    // The offset starts from the warmup's, so following eases on to FollowPos from there.
    TargetOffset = TargetFollowProps.WarmupOffset;
    SetToTargetRotation();
    IsLocked = false;
}

void InGameCamera::OnPlayerTeleported(Vec2 halfJump) {
    // The argument is half the jump, with its y along the world's z: (10, -5) moves the camera by
    // (20, 0, -10). Camera and collider shift at once, as easing would slide them across the gap.
    const Vec3 jump = Vec3(halfJump.x, 0, halfJump.y) * 2.f;
    Self().SetLocalPosition(Self().LocalPosition() + jump);
    if (Fresnel)
        Fresnel->Move(jump);
}

void InGameCamera::CameraShake() {
    CameraShakeComponent->KickAtRandom(JoltSpeed, JoltSpring, SwaySpeed, SwaySpring);
    CameraShakeComponent->Kick(Axis::Forward * JoltSpeed, JoltSpring, Axis::Forward * SwaySpeed, SwaySpring);
}

bool InGameCamera::IsOnScreen(Vec3 position, float offset) const {
    return BrinkoObjectExtensions::IsOnScreen(CameraComp, position, offset);
}

// Restores the mask read in OnCreate, so a change made to the component's mask since then is lost.
void InGameCamera::SetShouldRender(bool shouldRender) {
    // Nothing on the islands' trigger layer is visible.
    CameraComp->CullingMask = shouldRender ? CullingMask : ISLAND_TRIGGER_LAYER_MASK;
}

} // namespace skerrow
