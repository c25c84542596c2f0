/*
 * Runs the weapons that stay about the ship. Saws are taken from the pool at each firing and hung
 * on the hull. The skull ring and the wrecking balls are instead taken on equipping and held until
 * OnItemEnd, where the ring returns to its pool and the balls are destroyed. The ring lives by a
 * routine that turns it until its last skull has gone off, grows the skulls back and then starts
 * itself anew.
 */
#include "game/items/kinds/OrbitingItems.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/Combat.h"
#include "game/items/ItemStats.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/IShip.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/TrapProjectiles.h"
#include "game/weapons/melee/BallDamage.h"
#include "game/weapons/melee/WreckingBall.h"

namespace skerrow {

namespace {

/// How far out the saws' arm holds them.
constexpr float SawReach = 2;
constexpr float BallHeight = 0.2f;
constexpr float ChainAnchor = 0.25f;

// The pool manager must exist before the first call. A weapon or effect that the pools cannot give
// is tested for by each caller.
BrinkoObjectManager& Pools() {
    return *BrinkoObjectManager::Instance;
}

} // namespace

REFLECT(Item_Sawblade, ShipItem);
REFLECT(Item_Skull, ShipItem, FIELDS(SkullHeight, RotationSpeed, SkullRespawnDelay, RespawnSFX, RespawnVFX));
REFLECT_RECORD(WreckingBallSpawnData, FIELDS(WeaponToSpawn, SpawnAngle));
REFLECT(Item_WreckingBall, ShipItem, FIELDS(RequriedDestructableSize, SpawnData));

// The saws.

void Item_Sawblade::Fire() {
    ShipItem::Fire();
    CreateSawBlade(*PlayerShip, 0.25f, 1);
    CreateSawBlade(*PlayerShip, 0.5f, -1);
    IsFiring = false;
}

void Item_Sawblade::CreateSawBlade(const IDamageable& parent, float height, float direction) {
    const Ref<Projectile_Saw> saw = Pools().GetWeapon<Projectile_Saw>(WeaponToFire);
    if (!saw)
        return;
    SceneObject& arm = saw->Self();
    if (arm.ChildCount() > 0)
        arm.Child(0).SetLocalPosition({0, 0, -SawReach});
    arm.SetParent(&parent.GetTransform());
    ResetTransform(arm, true);
    // Set after the reset, which would clear it. The arm stands 2 ahead of the ship's origin and
    // its first child 2 behind the arm, so with the arm unturned the two cancel and that child
    // starts over the origin.
    arm.SetLocalPosition({0, height, SawReach});
    // Rolled for each saw, so the two of one firing can differ in damage.
    saw->SetDamage(RollHit());
    saw->StatusEffects = StatusEffects;
    SetEffects(*saw);
    arm.SetLayerOfTree(parent.Layer());
    PlayLaunchSFX();
    // The direction is settled before the saw is switched on.
    saw->Direction = direction;
    arm.SetActive(true);
}

// The skull ring.

void Item_Skull::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    WeaponSkull = Pools().GetWeapon<SceneObject>(WeaponToFire);
    if (!WeaponSkull)
        return;
    SceneObject& ring = *WeaponSkull;
    ChildSkulls = ring.GetAllInChildren<Projectile_Proximity>();
    if (ChildSkulls.empty())
        Log::Error("Skull parent does not contain correct number of child skulls.");
    ring.SetParent(&PlayerShip->GetTransform(), Keep::LocalPose);
    ring.SetLocalPosition(Axis::Up * SkullHeight);
    ring.SetLocalScale(Vec3(1));
    // Hidden skulls are counted too, though ChildSkulls lists the shown ones. The two agree only
    // when the ring arrives with all its skulls shown: a hidden one has no handler here, so the
    // count would never fall to zero.
    NumSkulls = NumActiveSkulls = CountOf(ring.GetAllInChildren<Projectile_Proximity>(Inactive::Include));
    // Slot i belongs to ChildSkulls[i]; a glow that could not be had leaves its slot null, so the
    // pairing holds.
    RespawnParticles.assign(NumSkulls, nullptr);

    for (std::size_t i = 0; i < ChildSkulls.size(); ++i) {
        Projectile_Proximity& skull = *ChildSkulls[i];
        skull.Self().SetLayer(PlayerShip->Layer());
        SetEffects(skull);
        skull.SetDamage(Damage());
        skull.OnProjectileHit.Add(this, &Item_Skull::OnSkullExploded);
        if (i >= RespawnParticles.size())
            continue;
        const Ref<ParticleEmitter> glow = Pools().GetVFX(RespawnVFX);
        if (!glow)
            continue;
        glow->Self().SetParent(&ring, Keep::LocalPose);
        // The glow also serves as the record of the skull's home: RespawnSkulls reads this
        // position back, and both are measured in the ring's frame.
        glow->Self().SetLocalPosition(skull.Self().LocalPosition());
        glow->Self().SetActive(false);
        RespawnParticles[i] = glow;
    }
    ring.SetActive(true);
    // Started only once the skulls are counted; with the count still at zero the turning loop
    // would end at once.
    Turning = StartRoutine(RotateSkulls());
}

void Item_Skull::OnItemEnd() {
    // The ring goes back to its pool; nothing may turn it or hide its skulls after that.
    Turning.Stop();
    // The skulls outlive this equip in the pool, so they must not go on calling this item.
    for (const Ref<Projectile_Proximity>& skull : ChildSkulls)
        if (skull)
            skull->OnProjectileHit.Remove(this, &Item_Skull::OnSkullExploded);
    for (const Ref<ParticleEmitter>& glow : RespawnParticles)
        StashOrDestroy(glow);
    RespawnParticles.clear();
    // The next ring taken from the pool is counted by its shown skulls: it goes back with all of them.
    if (WeaponSkull)
        for (const Ref<Projectile_Proximity>& skull :
             WeaponSkull->GetAllInChildren<Projectile_Proximity>(Inactive::Include))
            skull->Self().SetActive(true);
    StashOrDestroy(std::exchange(WeaponSkull, {}));
    ChildSkulls.clear();
    ShipItem::OnItemEnd();
}

// One full round of the ring: it turns each frame while skulls remain, pauses, shows the glows,
// waits for them to play out and brings the skulls back.
Routine Item_Skull::RotateSkulls() {
    const Ref<SceneObject> ring = WeaponSkull;
    while (NumActiveSkulls > 0 && ring) {
        // Scaled by the frame's time, so the pace does not hang on the frame rate: at the default
        // 5 degrees a second a full turn takes 72 seconds.
        ring->Rotate(Up * (Time::Delta() * RotationSpeed));
        co_await NextFrame();
    }
    co_await Seconds(SkullRespawnDelay);
    BrinkoAudioManager::SFXManager->PlaySFX(RespawnSFX);
    const auto first = std::ranges::find_if(RespawnParticles, [](const auto& glow) { return glow != nullptr; });
    // The first glow that exists speaks for all of them; with none, the later wait is just the one
    // second.
    const float lifetime = first != RespawnParticles.end() ? (*first)->Lifetime.Min : 0;
    for (const Ref<ParticleEmitter>& glow : RespawnParticles) {
        if (!glow)
            continue;
        glow->Self().SetActive(true);
        if (!glow->IsPlaying())
            glow->Play();
    }
    // With the default delay of 1 and a glow lifetime of 2, the skulls return 1 + 2 + 1 = 4
    // seconds after the last one went off.
    co_await Seconds(lifetime + 1);
    for (const Ref<ParticleEmitter>& glow : RespawnParticles)
        if (glow)
            glow->Self().SetActive(false);
    // Has to stay the last step, as it starts the next round and puts that round's handle in
    // Turning.
    RespawnSkulls();
}

void Item_Skull::OnSkullExploded(Projectile& skull, Vec3, int, IDamageable*) {
    // The count reaching zero is what ends the turning loop: with three skulls, the third blast
    // takes it from 1 to 0. The clamp keeps a surplus hit from driving it below that.
    NumActiveSkulls = std::clamp(NumActiveSkulls - 1, 0, NumSkulls);
    // Hidden rather than given back, so that RespawnSkulls can show the same skull again.
    skull.Self().SetActive(false);
}

void Item_Skull::RespawnSkulls() {
    // The firing ends when the skulls are back, not when the last of them goes off.
    IsFiring = false;
    for (std::size_t i = 0; i < ChildSkulls.size(); ++i) {
        const Ref<Projectile_Proximity>& skull = ChildSkulls[i];
        if (!skull)
            continue;
        // Read afresh, so a change in the item's damage since the last round takes hold here.
        skull->SetDamage(Damage());
        if (i < RespawnParticles.size() && RespawnParticles[i])
            skull->Self().SetLocalPosition(RespawnParticles[i]->Self().LocalPosition());
        skull->Self().SetActive(true);
    }
    // Must come before the routine starts, which would otherwise find no skulls left and go
    // straight to regrowing them.
    NumActiveSkulls = NumSkulls;
    Turning = StartRoutine(RotateSkulls());
}

// The wrecking balls.

void Item_WreckingBall::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    SetupWreckingBall();
}

void Item_WreckingBall::SetupWreckingBall() {
    // One slot for each entry of SpawnData, null where the pool gave no ball; the other methods
    // skip those.
    WreckingBallWeapons.assign(SpawnData.size(), nullptr);
    const SceneObject& ship = PlayerShip->GetTransform();
    for (std::size_t i = 0; i < SpawnData.size(); ++i) {
        const Ref<WreckingBall> ball = Pools().GetWeapon<WreckingBall>(SpawnData[i].WeaponToSpawn);
        if (!ball)
            continue;
        // Stored before SetupBallDamage is called, which finds the ball by its index.
        WreckingBallWeapons[i] = ball;
        SceneObject& root = ball->Self();
        // The angle adds to the ship's yaw: at heading 30, a SpawnAngle of 180 faces the ball to
        // 210.
        root.SetPose(ship.Position() + Axis::Up * BallHeight,
                     FromEuler(ship.Euler() + Vec3(0, SpawnData[i].SpawnAngle, 0)));
        if (root.ChildCount() > 0)
            if (Joint* chain = root.Child(0).Get<Joint>()) {
                chain->ConnectedBody = PlayerShip->RigidbodyComponent();
                // Switched off so that the joint keeps the connected anchor given below instead of
                // working out its own.
                chain->AutoConnectedAnchor = false;
                chain->Anchor = Axis::Forward * ChainAnchor;
                chain->ConnectedAnchor = BrinkoStatics::GetAttachPositionOnCollider(PlayerShip->GetDamageCollider());
            }
        for (const Ref<SixAxisJoint>& joint : root.GetAllInChildren<SixAxisJoint>(Inactive::Include))
            joint->TargetRotation = Quat(1, 0, 0, 0);
        root.SetLayerOfTree(PlayerShip->Layer());
        SetupBallDamage(static_cast<int>(i));
        // Switched on last, once the chain is tied and the damage handed over, so the ball never
        // swings half set up.
        root.SetActive(true);
    }
}

void Item_WreckingBall::SetupBallDamage(int index) {
    if (index < 0 || index >= CountOf(WreckingBallWeapons) || !WreckingBallWeapons[index])
        return;
    BallDamage* damage = WreckingBallWeapons[index]->Self().GetInChildren<BallDamage>(Inactive::Include);
    if (!damage)
        return;
    damage->RequriedDestructableSize = RequriedDestructableSize;
    // Without a KNOCKBACK entry the ball keeps the force it already has.
    if (const auto knockback = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::KNOCKBACK))
        damage->KnockbackForce = knockback->Knockback;
    damage->DamageRange = DamageRange;
    damage->StatusEffects = StatusEffects;
    damage->OnHitVFX = OnHitVFX;
    damage->OnHitSFX = OnHitSFX;
}

void Item_WreckingBall::OnItemEnd() {
    ShipItem::OnItemEnd();
    // The chains were tied to this hull, so the balls are not fit to go back to the pool.
    for (const Ref<WreckingBall>& ball : std::exchange(WreckingBallWeapons, {}))
        if (ball)
            Destroy(&ball->Self());
}

std::string Item_WreckingBall::GetItemStatsForCard() const {
    // The tiny line height draws the second line over the first, so the label at the left and the
    // number at the right share one row.
    return fmt::format("<line-height=1%><align=left>Damage</align>\n<align=right>{}</align>\n", BaseDamage());
}

// Each call adds a new component to every ball that has a BallDamage, so each is to be matched by
// one RemoveCollisionMessage, which takes off one per ball.
std::vector<Ref<SendCollisionMessage>> Item_WreckingBall::AddMessengers() {
    std::vector<Ref<SendCollisionMessage>> added;
    for (const Ref<WreckingBall>& ball : WreckingBallWeapons)
        if (ball)
            if (BallDamage* damage = ball->Self().GetInChildren<BallDamage>(Inactive::Include))
                added.push_back(&damage->Self().Add<SendCollisionMessage>());
    return added;
}

void Item_WreckingBall::RemoveCollisionMessage() {
    for (const Ref<WreckingBall>& ball : WreckingBallWeapons)
        if (ball)
            if (SendCollisionMessage* messages = ball->Self().GetInChildren<SendCollisionMessage>(Inactive::Include))
                Destroy(messages);
}

} // namespace skerrow
