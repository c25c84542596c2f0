/*
 * Runs a bomb drop as one coroutine: countdown, launch, fall, blast, damage, and the camera's way
 * home. The circle and the bomb's body come from pools; they are taken when the item begins, taken
 * again by Fire if they have been given back, and returned during the sequence. The launch changes
 * things outside the item (time scale, HUD camera, input, music, game camera, activation trigger),
 * and three flags record which of these are in force. GiveBackTheSea reads and clears those flags,
 * so it may be called from several endings and undoes each change once. The camera has to leave
 * the body before the body goes back to its pool.
 */
#include "game/items/kinds/Item_Nuke.h"

#include "engine/animation/Tweens.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/InGameHUD.h"
#include "game/items/ItemStats.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/Projectile_Dumb.h"
#include "game/weapons/SplashDamage.h"
#include "game/world/props/DestructableObject.h"
#include "game/world/volumes/EntityActivationTrigger.h"

namespace skerrow {

namespace {

constexpr float SlowMotion = 0.5f;
constexpr float WideFieldOfView = 100;
constexpr float NearFarClip = 100;
constexpr float BodyScale = 0.5f;
/// Below this the camera lets go of the falling bomb and watches the blast from where it is.
constexpr float CameraLetGoHeight = 4;
constexpr float BlastEffectHeight = -0.3f;
constexpr float BlastSoundVolume = 5;
// The camera arm's shake during the fall.
constexpr float ShakeSeconds = 5;
constexpr float ShakeStrength = 0.1f;
constexpr float ShakeVibrato = 10;
constexpr float ShakeRandomness = 90;
/// The arm that carries the camera is the body's second child.
constexpr std::size_t CameraArmChild = 1;

SceneObject* CameraArmOf(const Projectile_Dumb* body) {
    if (!body || body->Self().Children().size() <= CameraArmChild)
        return nullptr;
    return body->Self().Children()[CameraArmChild];
}

} // namespace

REFLECT(Item_Nuke, ShipItem,
        FIELDS(DetonationTime, StartHeight, DetonationHeight, TargetCirlceHeight, ReleaseCameraDelay,
               CameraToPlayerTime));

void Item_Nuke::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    // Both calls do nothing when the object is already held, which lets Fire repeat them to
    // replace what the last firing gave back.
    TakeCircle();
    TakeBody();
    SetupAOE();
    GameManager::OnPrePlayerKilled.Add(this, &Item_Nuke::OnPlayerSinking);
}

void Item_Nuke::SetupAOE() {
    const auto splash = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::SPLASH);
    AreaOfEffectRange = splash ? splash->Radius : 0;
    AOEDamagePercentage = splash ? splash->DamageFalloff : FloatRange{0, 0};
    // Without a SPLASH effect the radius, the falloff and the attack range all become zero.
    if (!splash)
        AttackRange = {0, 0};
}

std::string Item_Nuke::GetItemStatsForCard() const {
    // Read from the effects and not from AreaOfEffectRange, which holds its default of 1 until
    // SetupAOE has run.
    const auto splash = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::SPLASH);
    return ItemStats::Row("Cooldown", ItemStats::Tenths(BaseCooldownTime)) +
           ItemStats::Row("Splash Radius", ItemStats::Tenths(splash ? splash->Radius : 0)) +
           "<line-height=1%><align=left>Range</align>\n" +
           fmt::format("<align=right>{}</align>\n", (splash ? AttackRange : FloatRange{0, 0}).ToString());
}

void Item_Nuke::TakeCircle() {
    if (TargetCircle || !BrinkoObjectManager::Instance)
        return;
    TargetCircle = BrinkoObjectManager::Instance->GetUI<SceneObject>(E_POOL_UI::CROSSHAIR_CIRCLE_TIMER);
    if (TargetCircle)
        TargetCircle->SetLayerOfTree(0);
}

void Item_Nuke::TakeBody() {
    if (WeaponNuke || !BrinkoObjectManager::Instance)
        return;
    WeaponNuke = BrinkoObjectManager::Instance->GetWeapon<Projectile_Dumb>(WeaponToFire);
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (WeaponNuke && ship) {
        // A waiting place only: LaunchNuke moves the body above the circle before it falls.
        WeaponNuke->Self().SetPosition(ship->GetDamageTargetPosition() + Axis::Up * ParkingHeight);
        WeaponNuke->Self().SetLocalScale(Vec3(BodyScale));
    }
}

void Item_Nuke::Fire() {
    ShipItem::Fire();
    TakeCircle();
    TakeBody();
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!TargetCircle || !WeaponNuke || !ship) {
        // The sequence that would clear this flag is not going to start, so it is cleared here.
        IsFiring = false;
        return;
    }
    // The circle stays where it was put while the ship sails on.
    TargetCircle->SetLocalScale(Vec3(2 * AreaOfEffectRange));
    TargetCircle->SetPosition(ship->GetDamageTargetPosition() + Axis::Up * TargetCirlceHeight);
    TargetCircle->SetActive(true);
    // An earlier sequence may still be waiting on the camera, since IsFiring is cleared before
    // that part. Stopping it first lets its guard undo the old launch before a new one begins.
    Running.Stop();
    Running = StartRoutine(Sequence());
}

Routine Item_Nuke::Sequence() {
    // However the sequence ends (its own end, the item leaving its slot, the ship sinking or the scene closing),
    // what the launch took from the player comes back.
    struct GivesBackTheSea {
        Item_Nuke* Nuke;
        ~GivesBackTheSea() { Nuke->GiveBackTheSea(); }
    } const guard{this};

    // From the launch on, waits run at half speed: the default fall of 1 game second takes 2 real
    // ones, and the 3 second delay after the blast takes 6.
    co_await StartCountdown();
    LaunchNuke();
    co_await Fall();
    DoNukeExplosion();
    co_await DoDamageToTargets();
    co_await Seconds(ReleaseCameraDelay);
    co_await ReleaseCamera();
}

Routine Item_Nuke::StartCountdown() {
    TextMeshComponent = TargetCircle ? TargetCircle->GetInChildren<Label>(Inactive::Include) : nullptr;
    if (TextMeshComponent) {
        TextMeshComponent->Self().SetLayer(TargetCircle->Layer());
        TextMeshComponent->Self().SetActive(true);
    }
    // Shows 3, 2, 1 and 0 for a second each, so the launch comes four seconds after firing.
    // Nothing is slowed yet.
    for (int count = CountdownFrom; count >= 0; --count) {
        if (TextMeshComponent)
            TextMeshComponent->Text = std::to_string(count);
        co_await Seconds(1);
    }
    if (TextMeshComponent)
        TextMeshComponent->Self().SetActive(false);
}

void Item_Nuke::LaunchNuke() {
    // Set before the changes it stands for, so that an ending at any later point undoes them.
    Launched = true;
    Time::SetScale(SlowMotion);
    if (InGameHUD* hud = InGameHUD::Instance; hud && hud->UICam)
        hud->UICam->SetEnabled(false);
    UiInput::IgnoreAll = true;

    InGameCamera* camera = InGameCamera::Instance();
    SceneObject* arm = CameraArmOf(WeaponNuke);
    if (camera && camera->CameraComp) {
        camera->IsLocked = true;
        CameraHeld = true;
        // The old values are saved in the same step that replaces them; GiveBackTheSea restores
        // them if CameraHeld is set.
        oldFOV = std::exchange(camera->CameraComp->FieldOfView, WideFieldOfView);
        oldClippingPlane = std::exchange(camera->CameraComp->FarClip, NearFarClip);
        if (arm) {
            ShakeTween& shake = ShakeTween::Start(*arm, ShakeSeconds, arm->Up() * ShakeStrength);
            shake.Vibrato = ShakeVibrato;
            shake.Randomness = ShakeRandomness;
            shake.FadesOut = true;
        }
    }
    if (BrinkoAudioManager::BGMManager) {
        BrinkoAudioManager::BGMManager->SetBGMVolume(0);
        MusicDown = true;
    }
    PlayLaunchSFX();

    // Fall places the body by hand, so speed left in the rigid body must not push it as well.
    if (const Ref<Body> body = WeaponNuke->RigidBodyComponent())
        body->Velocity = Vec3(0);
    WeaponNuke->Self().SetActive(true);
    // Measured from the circle and not from the ship, which may have sailed on during the
    // countdown. A circle at height 0.1 puts the default start at 6.1.
    WeaponNuke->Self().SetPosition(TargetCircle->Position() + Axis::Up * StartHeight);
    if (camera && arm) {
        // The home parent must be noted before the camera is moved, as DetachCamera has no other
        // way to find it. The zeroed local pose then seats the camera exactly on the arm, where it
        // shares the arm's shake.
        CameraHome = camera->Self().Parent();
        camera->Self().SetParent(arm, Keep::LocalPose);
        camera->Self().SetLocalPosition(Vec3(0));
        camera->Self().SetLocalRotation({});
        camera->Self().SetLocalScale(Vec3(1));
    }
    if (EntityActivationTrigger* trigger = GameManager::ACTIVATION_TRIGGER)
        trigger->ShouldFollow = false;
}

Routine Item_Nuke::Fall() {
    const Vec3 start = WeaponNuke->Self().Position();
    // DetonationHeight is a world height, unlike StartHeight, which counts from the circle: by
    // default the fall runs from about 6.1 to 1.
    const Vec3 end = WithY(start, DetonationHeight);
    bool cameraLetGo = false;
    for (float t = 0; t < DetonationTime && WeaponNuke; t += Time::Delta()) {
        WeaponNuke->Self().SetPosition(Lerp(start, end, std::clamp(t / DetonationTime, 0.f, 1.f)));
        co_await EndOfFrame();
        const InGameCamera* camera = InGameCamera::Instance();
        // The camera rides on the body, so its own height tells when to let go. The flag makes
        // this happen once.
        if (!cameraLetGo && camera && camera->Self().Position().y <= CameraLetGoHeight) {
            cameraLetGo = true;
            DetachCamera();
        }
    }
}

void Item_Nuke::DetachCamera() {
    InGameCamera* camera = InGameCamera::Instance();
    // Does nothing once the camera is back with its home parent, so later stages may call it
    // again. Keeping the world pose leaves the camera where the bomb dropped it off.
    if (camera && CameraHome && camera->Self().Parent() != CameraHome.Get())
        camera->Self().SetParent(CameraHome, Keep::WorldPose);
}

void Item_Nuke::DoNukeExplosion() {
    ReturnCircle();
    // Comes before the body is switched off, for a camera still attached would be switched off
    // with it. The body itself is kept, since DoDamageToTargets reads the blast's place from it.
    DetachCamera();
    if (!WeaponNuke)
        return;
    const Vec3 blast = WeaponNuke->Self().Position();
    WeaponNuke->Self().SetActive(false);
    BrinkoObjectManager::Instance->PlayVFX(OnHitVFX, WithY(blast, BlastEffectHeight), FromEuler(-90, 0, 0));
    BrinkoObjectManager::Instance->PlayVFX(OnSplashVFX, blast);
    BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX, BlastSoundVolume, true, false);
}

Routine Item_Nuke::DoDamageToTargets() {
    if (WeaponNuke) {
        // The sphere is centred on height 0 and the distance below is measured flat, so how high a
        // target stands does not weaken its damage.
        const Vec3 centre = WithY(WeaponNuke->Self().Position(), 0);
        // Rolled once for the whole blast; targets differ only by the falloff with distance.
        const int damage = DamageRange.GetRandom();
        std::vector<ObjectId> struck;
        for (const Collider* collider : Physics::OverlapSphere(
                 centre, AreaOfEffectRange, DAMAGEABLE_LAYER_MASK | DESTRUCTABLE_LAYER_MASK, MaxColliders)) {
            if (collider->IsTrigger)
                continue;
            const Ref<IDamageable> target = GetDamageable(*collider);
            // A unit with several colliders is hit through the first one. Its other colliders
            // match neither branch, as the second takes just those that belong to no damageable at
            // all.
            if (target && target->Health() > 0 && !Contains(struck, target->InstanceID())) {
                struck.push_back(target->InstanceID());
                const float distance = Distance(Flat(centre), Flat(target->GetDamageTargetPosition()));
                target->Hit(DoSplashDamage::Falloff(damage, distance, AreaOfEffectRange, AOEDamagePercentage), true,
                            false, true);
                StatusEffect::TryApplyStatusEffects(target, StatusEffects);
            } else if (!target) {
                if (const Ref<IDestructable> prop = GetDestructable(collider->Self()))
                    prop->Kill();
            }
        }
    }
    // The item is done firing here, although the camera is still held for the delay and the glide.
    IsFiring = false;
    ReturnBody();
    co_return;
}

Routine Item_Nuke::ReleaseCamera() {
    // Called first to bring the time scale back, so the glide does not run in slow motion. It also
    // unlocks the camera, hence the new lock below.
    GiveBackTheSea();
    InGameCamera* camera = InGameCamera::Instance();
    if (!camera)
        co_return;
    // Held again for the glide home, which nothing else may disturb, and let go by whatever ends it.
    camera->IsLocked = CameraHeld = true;
    camera->SetToTargetRotation();
    const Vec3 from = camera->Self().Position();
    for (float t = 0; t < CameraToPlayerTime; t += Time::Delta()) {
        // The goal is read anew each frame because the ship keeps moving.
        camera->Self().SetPosition(Slerp(from, camera->GetFollowPosition(), t / CameraToPlayerTime));
        co_await NextFrame();
        // The camera may have gone during the wait, so it is looked up again before its next use.
        if (!(camera = InGameCamera::Instance()))
            co_return;
    }
    // With the flag cleared, the guard's last call leaves the camera alone.
    camera->IsLocked = CameraHeld = false;
}

void Item_Nuke::GiveBackTheSea() {
    if (MusicDown && BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->ResetBGMVolume();
    MusicDown = false;
    if (std::exchange(CameraHeld, false)) {
        DetachCamera();
        // The camera is asked for only while a game manager exists, as this can run while the
        // scene is closing.
        if (const Ref<InGameCamera> camera = GameManager::Instance() ? InGameCamera::Instance() : nullptr) {
            if (camera->CameraComp) {
                camera->CameraComp->FieldOfView = oldFOV;
                camera->CameraComp->FarClip = oldClippingPlane;
            }
            camera->IsLocked = false;
        }
    }
    if (std::exchange(Launched, false)) {
        if (InGameHUD* hud = InGameHUD::Instance; hud && hud->UICam)
            hud->UICam->SetEnabled(true);
        UiInput::IgnoreAll = false;
        // The end of a run slows the sea by itself, and that stays.
        if (!GameManager::HasGameEnded())
            Time::SetScale(1);
        if (EntityActivationTrigger* trigger = GameManager::ACTIVATION_TRIGGER)
            trigger->ShouldFollow = true;
    }
    if (TextMeshComponent)
        TextMeshComponent->Self().SetActive(false);
}

void Item_Nuke::OnPlayerSinking() {
    // Stopping comes first: the guard takes the camera off the body before the body is stashed
    // below.
    Running.Stop();
    ReturnCircle();
    ReturnBody();
    IsFiring = false;
}

void Item_Nuke::ReturnCircle() {
    if (TextMeshComponent)
        TextMeshComponent->Self().SetActive(false);
    // Emptying the reference prevents a second return and makes the next TakeCircle fetch a new
    // one; ReturnBody works the same way.
    StashOrDestroy(std::exchange(TargetCircle, {}));
}

void Item_Nuke::ReturnBody() {
    StashOrDestroy(std::exchange(WeaponNuke, {}));
}

void Item_Nuke::OnItemEnd() {
    GameManager::OnPrePlayerKilled.Remove(this, &Item_Nuke::OnPlayerSinking);
    Running.Stop();
    // Does nothing if the stopped sequence has already cleaned up, since the flags are then clear.
    GiveBackTheSea();
    ReturnCircle();
    ReturnBody();
    ShipItem::OnItemEnd();
}

} // namespace skerrow
