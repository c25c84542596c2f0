/*
 * Drives two items that call in help. The dragon item hushes the music and runs its attack as a
 * routine: a pooled dragon is taken on the first pass, reused for the later ones and given back
 * after the last, while its breath event leaves walls of fire on the water. The tower item keeps
 * one barge in tow and puts towers on it; a routine builds each over the cooldown, and the tower's
 * kill event schedules the next. Both keep handles to what they started, because ending the item
 * has to stop it.
 */
#include "game/items/kinds/AllyItems.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/bars/SeaProjection.h"
#include "game/hud/bars/UILifetimeBar.h"
#include "game/progression/barges/Barge.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/IShip.h"
#include "game/weapons/Companions.h"
#include "game/weapons/StatusEffectContact.h"
#include "game/world/volumes/EntityActivationTrigger.h"

namespace skerrow {

namespace {

constexpr Vec3 DragonPlace{0, 0.08f, 2.12f};
constexpr float DragonBelowCamera = 3;
constexpr float FinalBossDragonHeight = 2;
constexpr float EvenPassYaw = -45;
constexpr float OddPassYaw = -135;
constexpr float MusicReturnDelay = 3;
constexpr float FireWallLifetime = 10;

constexpr float TowerHeight = 0.313f;
constexpr float DustHeight = 0.4f;
constexpr float RebuildDelay = 2;
constexpr float DustFadeTime = 2;

void SetMusicVolume(float volume) {
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->SetBGMVolume(volume);
}

void RestoreMusicVolume() {
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->ResetBGMVolume();
}

float PassHeight() {
    const Ref<InGameCamera> camera = InGameCamera::Instance();
    if (!camera)
        return FinalBossDragonHeight;
    if (camera->HighestOffsetType() == E_CAMERA_OFFSET_TYPE::FINAL_BOSS)
        return FinalBossDragonHeight;
    // A camera at height 12 puts the dragon at 9; without a camera, or with the boss offset on
    // top, the fixed height of 2 is used.
    return camera->Self().Position().y - DragonBelowCamera;
}

} // namespace

REFLECT_RECORD(DragonProperties, FIELDS(TimeBeforeFlyStart, TimeBetweenFlybys, FlyBackForthTime, NumTimesToFlyBy,
                                        RoarSFX, AttackSFX, BreathFireSFX, RoarVolume, AttackVolume));
REFLECT(Item_Dragon, ShipItem, FIELDS(DragonProps));
REFLECT(Item_BargeTower, ShipItem, FIELDS(BargePrefab, FriendPrefab, DustPrefab));

// The dragon.

float Item_Dragon::AttackTime() const {
    const DragonProperties& props = DragonProps;
    // Waiting 2 seconds, then 3 passes of 4 with gaps of 1, then 3 for the music adds up to 2 + 15
    // + 3 = 20. The gap is counted after the last pass too.
    return props.TimeBeforeFlyStart +
           static_cast<float>(props.NumTimesToFlyBy) * (props.FlyBackForthTime + props.TimeBetweenFlybys) +
           MusicReturnDelay;
}

void Item_Dragon::Fire() {
    ShipItem::Fire();
    // An attack still running is stopped and its dragon returned first, so that two routines do
    // not steer one dragon.
    Attack.Stop();
    ReleaseDragon();
    Attack = StartRoutine(StartDragonAttack());
    // Cleared while the attack is still playing out, so the cooldown runs alongside it.
    IsFiring = false;
}

Routine Item_Dragon::StartDragonAttack() {
    SetMusicVolume(0);
    PlaySoundEffect(DragonProps.RoarSFX, DragonProps.RoarVolume, true, true);
    co_await Seconds(DragonProps.TimeBeforeFlyStart);
    for (int pass = 0; pass < DragonProps.NumTimesToFlyBy; ++pass) {
        co_await FlyBackForth(pass);
        co_await Seconds(DragonProps.TimeBetweenFlybys);
    }
    ReleaseDragon();
    co_await Seconds(MusicReturnDelay);
    RestoreMusicVolume();
}

Routine Item_Dragon::FlyBackForth(int pass) {
    const float roar = PlaySoundEffect(DragonProps.AttackSFX, DragonProps.AttackVolume, true, true);
    co_await Seconds(roar / 2);
    // The listener is added only where the dragon is taken, so later passes reuse it and one
    // breath makes one wall.
    if (!DragonController) {
        DragonController = BrinkoObjectManager::Instance->GetVFX<DragonWeaponController>(E_POOL_VFX::DRAGON_MESH);
        // This pass is given up, and the next one asks the pool again.
        if (!DragonController)
            co_return;
        DragonController->OnBreathFire.Add(this, &Item_Dragon::OnBreathFire);
    }
    SceneObject& dragon = DragonController->Self();
    if (const EntityActivationTrigger* trigger = GameManager::ACTIVATION_TRIGGER)
        dragon.SetParent(&trigger->Self(), Keep::LocalPose);
    dragon.SetLocalPosition(DragonPlace);
    // Height is set in world terms after the local place, so it replaces the 0.08 of DragonPlace.
    dragon.SetPosition(WithY(dragon.Position(), PassHeight()));
    dragon.SetEuler({0, pass % 2 == 0 ? EvenPassYaw : OddPassYaw, 0});
    dragon.SetActive(true);
    // Counted by hand so that paused frames do not use up the pass.
    for (float t = 0; t < DragonProps.FlyBackForthTime;) {
        if (!GameManager::GameIsPaused())
            t += Time::Delta();
        co_await EndOfFrame();
    }
    if (DragonController)
        DragonController->Self().SetActive(false);
}

void Item_Dragon::OnBreathFire(Vec3 point) {
    const Ref<GiveStatusEffectOnTouch> wall =
        BrinkoObjectManager::Instance->GetWeapon<GiveStatusEffectOnTouch>(E_POOL_WEAPON::DRAGON_FIRE_WALL);
    if (!wall)
        return;
    wall->EffectsToGive = StatusEffects;
    SceneObject& object = wall->Self();
    const SceneObject* dragon = DragonController ? &DragonController->Self() : nullptr;
    // The wall turns with the dragon's first child; with no dragon or no child it stands unturned.
    object.SetPose(point, dragon && dragon->ChildCount() > 0 ? dragon->Child(0).Rotation() : Quat());
    wall->AutoDestroy = true;
    wall->Lifetime = FireWallLifetime;
    if (PlayerShip)
        object.SetLayerOfTree(PlayerShip->GetTransform().Layer());
    object.SetActive(true);
    PlaySoundEffect(DragonProps.BreathFireSFX);
}

// A dragon that has gone back to its pool may be another's: the item forgets it, and takes one afresh next time.
void Item_Dragon::ReleaseDragon() {
    const Ref<DragonWeaponController> dragon = std::exchange(DragonController, {});
    if (!dragon)
        return;
    // Left attached, this item would lay walls for whoever takes the dragon next.
    dragon->OnBreathFire.Remove(this, &Item_Dragon::OnBreathFire);
    StashOrDestroy(dragon);
}

void Item_Dragon::OnItemEnd() {
    ShipItem::OnItemEnd();
    // Stopped half way, the attack would leave the music silent.
    if (Attack) {
        Attack.Stop();
        RestoreMusicVolume();
    }
    ReleaseDragon();
}

// The towed tower.

void Item_BargeTower::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    ShouldRespawn = true;
    SpawnFriend();
}

void Item_BargeTower::SpawnFriend() {
    if (SpawnedBarge && SpawnedFriend && SpawnedFriend->Health() > 0) {
        // A living tower is replaced without its kill event reaching RespawnWithDelay, which would
        // schedule a further tower.
        SpawnedFriend->OnKill().Remove(this, &Item_BargeTower::RespawnWithDelay);
        SpawnedFriend->Kill();
    }
    // The barge outlives its towers and is added only when there is none.
    if (!SpawnedBarge && BargePrefab)
        SpawnedBarge = Barge::AddBarge(*BargePrefab, true);
    if (!SpawnedBarge || !FriendPrefab)
        return;
    SpawnedFriend = SpawnedBarge->SpawnMesh(*FriendPrefab);
    if (!SpawnedFriend)
        return;
    SpawnedFriend->Self().SetLocalPosition(Axis::Up * TowerHeight);
    SpawnedFriend->OnKill().Add(this, &Item_BargeTower::RespawnWithDelay);
    BuildRoutine.Stop();
    BuildRoutine = StartRoutine(PlayBirthAnim(SpawnedFriend));
}

// The tower is passed by value because a coroutine outlives the arguments of its caller.
Routine Item_BargeTower::PlayBirthAnim(Ref<BrinkoFriend> tower) {
    tower->GodMode = true;
    Ref<ParticleEmitter> dust;
    if (DustPrefab && SpawnedBarge) {
        dust = &SpawnCopy(*DustPrefab, &SpawnedBarge->GetSpawnMeshParent());
        dust->Self().SetLocalPosition(Axis::Up * DustHeight);
        dust->Self().SetActive(true);
        dust->Play();
    }
    const Ref<ClipPlayer> clips = tower->Self().GetInChildren<ClipPlayer>(Inactive::Include);
    const AnimationClip* birth = clips ? clips->GetClips().Containing("birth") : nullptr;
    if (birth)
        clips->Play(*birth, 0, Playback::Once);
    ReturnCaptureBar();
    if (InGameHUD::Instance && InGameHUD::Instance->FollowButtonsContainer())
        CaptureBar = UICaptureBar::GetCaptureBar(&tower->Self(), CooldownTime());

    const float buildTime = CooldownTime();
    for (float t = 0; t <= buildTime && tower;) {
        if (!GameManager::GameIsPaused()) {
            // With 2 of 8 seconds gone this is 0.25. A build time of 0 counts as complete, which
            // avoids dividing by it.
            const float progress = buildTime > 0 ? Clamp01(t / buildTime) : 1;
            if (CaptureBar) {
                if (const SceneObject* container = CaptureBar->Self().Parent())
                    CaptureBar->Self().SetLocalPosition(SeaProjection(*container).Of(tower->Self().Position()));
                CaptureBar->TickLifetime(progress);
            }
            // The clip is posed by progress rather than by its own speed, so a birth of any length
            // fills the build time.
            if (birth && clips)
                clips->SetNormalizedTime(progress);
            t += Time::Delta();
        }
        co_await NextFrame();
    }
    if (tower) {
        tower->Activate();
        tower->GodMode = false;
    }
    ReturnCaptureBar();
    if (dust) {
        // Emission stops at once, but the emitter stays two seconds for its last particles. It may
        // have gone by then, since it hangs below the barge, hence the second test in the
        // callback.
        dust->Stop();
        InvokePauseable(
            this,
            [dust] {
                if (dust)
                    Destroy(dust->Self());
            },
            DustFadeTime);
    }
}

void Item_BargeTower::RespawnWithDelay() {
    if (ShouldRespawn)
        Rebuild = InvokePauseable(this, &Item_BargeTower::SpawnFriend, RebuildDelay);
}

void Item_BargeTower::ReturnCaptureBar() {
    if (const Ref<UICaptureBar> bar = std::exchange(CaptureBar, {}))
        Stash(bar);
}

void Item_BargeTower::OnItemEnd() {
    ShipItem::OnItemEnd();
    // Has to come before Kill() below: the kill event calls RespawnWithDelay, and this flag is
    // what keeps it from scheduling another tower.
    ShouldRespawn = false;
    // A rebuild still to come would put up a barge and tower that nothing removes.
    RemovePauseableEvent(std::exchange(Rebuild, {}));
    BuildRoutine.Stop();
    if (SpawnedFriend && SpawnedFriend->Health() > 0)
        SpawnedFriend->Kill();
    Barge::RemoveBarge(SpawnedBarge.Get());
    ReturnCaptureBar();
}

} // namespace skerrow
