/*
 * Runs the shared part of a boss gate: the button with its hint, the test for opening, and the
 * slow crossing seen by a side camera. Entering the trigger with the right chapter and item starts
 * one long routine, which takes control from the ship, hangs it on ShipMover, plays the animation
 * and then gives back what it took. Derived gates supply the boss and the item, and hook in
 * through the virtual calls before, during and after the animation. The crossing changes global
 * state, namely time scale, interface input and HUD overlays, so its end must always be reached.
 * The sky component picks the backdrop for the current locale.
 */
#include "game/bosses/gates/BossGate.h"

#include "engine/animation/ClipMachine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Text.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/ai/kinds/BrinkoLootEntity.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/missions/MissionManager.h"
#include "game/missions/story/BossChapters.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/services/audio/BrinkoSpacialSound.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/world/Interaction.h"

namespace skerrow {

namespace {

constexpr std::string_view CinematicClip = "cinematic";
constexpr Vec3 SkyFromTheRight{0, 90, 0};

/// The chapter whose boss this is, first in the chain.
template <class T>
Ref<T> FirstChapterOf(E_BOSS_TYPE boss) {
    // Returns at the first match, so when several chapters name the same boss the earliest in the
    // list wins, and null means that none does.
    for (const Ref<T>& chapter : MissionManager::GetAllStoryMissions<T>())
        if (chapter->BossType() == boss)
            return chapter;
    return nullptr;
}

// Needs its own version because this chapter type holds BossType as a field, where the general
// template calls it as a method.
template <>
Ref<Story_FindBossGate> FirstChapterOf(E_BOSS_TYPE boss) {
    for (const Ref<Story_FindBossGate>& chapter : MissionManager::GetAllStoryMissions<Story_FindBossGate>())
        if (chapter->BossType == boss)
            return chapter;
    return nullptr;
}

} // namespace

REFLECT(BossGate, Component,
        FIELDS(LeftCamera, RightCamera, SkyPrefab, CollidersToDisable, TargetCircle, ShipMover, DoorOpenSound),
        OPERATIONS(AnimEvent_OpenGate, OnClickCallback));
REFLECT_RECORD(BossGateSky::LocaleSkyData, FIELDS(Locale, SkyGo));
REFLECT(BossGateSky, Component, FIELDS(Biomes));

void BossGate::OnCreate() {
    TransformComp = &Self();
    Interaction& button = Self().Add<Interaction>();
    button.TargetCircle = TargetCircle;
    // The button rides over the ring before the gate, where the ship waits, rather than on the wall.
    button.FollowTransform = TargetCircle;
    button.OnInteract = {this, &BossGate::OnClickCallback};
    button.OnPlayerEnteredTrigger = {this, &BossGate::OnEnteredTrigger};
    InteractionComp = &button;
    for (const Ref<Camera>& camera : {LeftCamera, RightCamera})
        if (camera)
            camera->Clear = ClearMode::Color;
}

void BossGate::OnFirstFrame() {
    // Detached before the height is set, so the gate stands at y 0 in the world and later movement
    // of its old parent does not carry it.
    Self().SetParent(nullptr);
    Self().SetPosition(WithY(Self().Position(), 0));
    // The cameras below the gate stay off until StartCamMove wakes one of them.
    for (const Ref<Camera>& camera : Self().GetAllInChildren<Camera>(Inactive::Include))
        camera->Self().SetActive(false);
}

bool BossGate::HasRequiredMission() const {
    const Ref<StoryMission> current =
        MissionManager::Instance ? MissionManager::Instance->GetLoadedStoryMission() : nullptr;
    // A current chapter of another kind leaves the gate shut, and so does a kill chapter for a
    // different boss.
    const auto* chapter = As<Story_KillBoss>(current.Get());
    return chapter && chapter->BossType() == BossType();
}

std::string BossGate::GetStoryMissionText() const {
    // For BROADSIDE the hint comes from the chapter of finding the gate, for other bosses from the
    // chapter of the kill. An empty hint falls through to the current chapter's description, and
    // with no current chapter the text is empty.
    const Ref<StoryMission> chapter = BossType() == E_BOSS_TYPE::BROADSIDE
                                          ? Ref<StoryMission>(FirstChapterOf<Story_FindBossGate>(BossType()))
                                          : Ref<StoryMission>(FirstChapterOf<Story_KillBoss>(BossType()));
    if (chapter && !chapter->SpecificInfo.empty())
        return chapter->SpecificInfo;
    const Ref<StoryMission> current =
        MissionManager::Instance ? MissionManager::Instance->GetLoadedStoryMission() : nullptr;
    return current ? current->GetDescription() : std::string();
}

bool BossGate::CanOpenGate() const {
    const ShipItem* key = GateItem();
    // A gate whose item is not set never opens, even on the right chapter.
    return HasRequiredMission() && key && PlayerCarries(key->ItemID());
}

bool BossGate::PlayerCarries(std::string_view itemId) {
    const Ref<Ship> ship = GameManager::GetPlayer();
    return ship && !itemId.empty() && ship->IsItemEquipped(itemId);
}

void BossGate::OnClickCallback() {
    BrinkoAudioManager::SFXManager->PlayButtonPush();
    UINotificationWindow::OpenWindow(GetStoryMissionText(), {});
}

void BossGate::OnEnteredTrigger() {
    if (HasStartedAnimation || !CanOpenGate())
        return;
    // Set before the routine starts, so entering again cannot begin a second crossing. It is never
    // cleared here, which is why the button can be destroyed for good.
    HasStartedAnimation = true;
    if (InteractionComp)
        Destroy(*InteractionComp);
    if (TargetCircle)
        TargetCircle->SetActive(false);
    StopAllRoutines();
    StartRoutine(StartCamMove());
}

// The side is ignored here, but overrides can use it to choose a path.
void BossGate::ReparentPlayerToShipMove(bool) {
    if (const Ref<Ship> ship = GameManager::GetPlayer(); ship && ShipMover)
        ship->Self().SetParent(ShipMover.Get());
}

// Waits for the length of the clip instead of watching the machine. A gate whose crossing does not
// end with that clip has to override this.
Routine BossGate::WaitWhileAnimationIsPlaying(Ref<ClipMachine> animator) {
    co_await Seconds(AnimationExtensions::GetAnimationTime(animator.Get(), CinematicClip));
}

void BossGate::PlayDoorAnimation() const {
    if (ClipPlayer* door = Self().GetInChildren<ClipPlayer>(Inactive::Include); door && !door->GetClips().All().empty())
        door->Restart(door->GetClips().All().front().Name);
}

void BossGate::PlayDoorOpenSound() const {
    BrinkoAudioManager::SFXManager->PlaySingleClip(DoorOpenSound, 1, false);
}

Routine BossGate::SwitchLootShadows(bool castShadows) {
    co_await NextFrame();
    // Inactive loot is included, so pieces that wake during the crossing already have the setting.
    for (const Ref<BrinkoLootEntity>& loot : Scene::FindAll<BrinkoLootEntity>(Inactive::Include))
        for (const Ref<MeshRenderer>& mesh : loot->Self().GetAllInChildren<MeshRenderer>(Inactive::Include))
            mesh->CastShadows = castShadows;
}

void BossGate::ToggleSeaOverlays(bool shown) {
    if (InGameHUD::Instance)
        InGameHUD::Instance->ToggleContainers(shown);
}

Routine BossGate::StartCamMove() {
    Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        co_return;
    StartRoutine(SwitchLootShadows(false));
    // The camera opposite the ship's side of approach is used. With the gate at x 100 and the ship
    // at x 80, isLeft is true, so RightCamera wakes and the sky keeps its rotation; from x 120 it
    // is LeftCamera, with the sky turned 90 degrees about y.
    const bool isLeft = ship->Self().Position().x < Self().Position().x;
    if (const Ref<Camera>& side = isLeft ? RightCamera : LeftCamera)
        side->Self().SetActive(true);
    // The bars and numbers over units stand where the sea's own camera sees them, which the side camera now covers.
    ToggleSeaOverlays(false);
    Ref<SceneObject> sky;
    if (SkyPrefab) {
        sky = &SpawnCopy(*SkyPrefab, &Self());
        sky->SetLocalRotation(isLeft ? Quat{} : FromEuler(SkyFromTheRight));
    }

    const Ref<Body> body = ship->RigidbodyComponent();
    // Read before the body becomes kinematic and the ship is moved, as this is the speed given
    // back to the motor at the end. A velocity of (3, 0, 4) is kept as 5, without its direction.
    const float speed = body ? Length(body->Velocity) : 0;
    // From here the ship takes no part in normal play: it is shielded, moved by its parent instead
    // of by physics, and deaf to its motor. Each of these settings is undone after the animation.
    ship->GodMode = true;
    if (body)
        body->IsKinematic = true;
    const Ref<BoatMotor> motor = ship->MotorComponent();
    if (motor)
        motor->ShouldProcessMove = false;
    // Parenting comes before the reset, so that the reset acts on a ship already hanging under the
    // carrier.
    ReparentPlayerToShipMove(isLeft);
    ResetTransform(ship->Self(), true);
    if (BrinkoSpacialSound* sound = Self().GetInChildren<BrinkoSpacialSound>(Inactive::Include))
        Destroy(*sound);
    // Blocks the interface for the whole crossing. It is released outside the test for the ship
    // below, so a lost ship does not leave input blocked.
    UiInput::IgnoreAll = true;
    co_await EndOfFrame();
    co_await EndOfFrame();

    // At a scale of 0.25, one second of game time lasts four real seconds.
    Time::SetScale(CrossingTimeScale);
    const Ref<ClipMachine> animator = Self().GetInChildren<ClipMachine>(Inactive::Include);
    if (animator)
        animator->SetEnabled(true);
    // The hook runs before the wait, so a derived gate can start listening before the crossing
    // gets under way. Its counterpart runs while time is still slowed.
    OnGateAnimationStarted();
    co_await WaitWhileAnimationIsPlaying(animator);

    OnGateAnimationEnded();
    Time::SetScale(1);
    UiInput::IgnoreAll = false;
    // The blockers go before the ship's body is handed back to physics, so they cannot push
    // against it on release.
    for (const Ref<Collider>& blocker : CollidersToDisable)
        if (blocker)
            blocker->SetEnabled(false);
    for (const Ref<Camera>& camera : Self().GetAllInChildren<Camera>(Inactive::Include))
        camera->Self().SetActive(false);
    ToggleSeaOverlays(true);

    // Tested again because the ship may have been destroyed during the wait. The steps around this
    // block run either way.
    if (ship) {
        if (motor) {
            // The motor gets its old speed back together with permission to move, so the ship
            // sails on instead of starting from rest.
            motor->ShouldProcessMove = true;
            motor->CurrentSpeed = speed;
        }
        if (body)
            body->IsKinematic = false;
        ship->Self().SetParent(nullptr);
        // Drops any scale that the ship took on while it hung under the carrier.
        ship->Self().SetLocalScale(Vec3(1));
        ship->GodMode = false;
    }
    StartRoutine(SwitchLootShadows(true));
    if (sky)
        Destroy(*sky);
}

void BossGateSky::OnEnable() {
    // Without a game manager there is no locale to go by, and the children stay as they were set.
    if (GameManager::Instance())
        ShowLocale(GameManager::Instance()->CurrentLocale);
}

void BossGateSky::ShowLocale(E_WORLD_LOCALE locale) {
    // The name is only for the log: HUMAN becomes human and then Human. The cast to unsigned char
    // is needed because toupper is undefined for negative values other than EOF.
    std::string name = ToLower(EnumName(locale));
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    BrinkoDebug::Log(fmt::format("{0} Locale= {1}", ClassName(), name), this);
    // All children are hidden before one sky is shown, so a locale without an entry leaves them
    // all off.
    for (SceneObject* child : Self().Children())
        child->SetActive(false);
    for (const LocaleSkyData& biome : Biomes)
        if (biome.Locale == locale) {
            if (biome.SkyGo)
                biome.SkyGo->SetActive(true);
            // Only the first entry for a locale counts, even if its SkyGo is empty.
            break;
        }
}

} // namespace skerrow
