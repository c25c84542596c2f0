/*
 * Keeps one net on the ship's model, throws it when the ability fires, and holds whatever it hits.
 * The projectile reports its hit through an event, which starts a routine that keeps a second,
 * visible net on the target until the hold ends. Both nets leave the ship's tree while in use, so
 * they have to be parked again afterwards. ReadyNet must run first, since parking relies on the
 * holder and pose that it records.
 */
#include "game/ship/kinds/Ship_Capture.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/groups/BrinkoUnitFacade.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/ship/StatusEffect.h"
#include "game/ship/abilities/ActiveShipAbility.h"

namespace skerrow {

REFLECT(Projectile_CaptureNet, Projectile_Smart);
REFLECT(Ship_Capture, Ship,
        FIELDS(Projectile_Net, Capture_Net, NetStatusEffect, SnareDuration, DefaultNetPosition, DefaultNetRotation,
               NetThrowVelocity));

void Ship_Capture::OnCreate() {
    Ship::OnCreate();
    ReadyNet();
}

void Ship_Capture::OnWarmupBegin() {
    Ship::OnWarmupBegin();
    ReadyNet();
}

void Ship_Capture::ReadyNet() {
    if (Projectile_Net) {
        SceneObject& net = Projectile_Net->Self();
        // Read on the first run only, because a net in flight has no parent to give.
        if (!NetHolder)
            NetHolder = net.Parent();
        net.SetLayerOfTree(Self().Layer());
        DefaultNetPosition = net.LocalPosition();
        DefaultNetRotation = net.LocalEuler();
        // The net carries no effects itself, as OnNetHit applies NetStatusEffect.
        Projectile_Net->StatusEffects.clear();
        // ReadyNet runs at creation and again at warmup. Without this removal a second handler
        // would be added, and one hit would be handled twice.
        Projectile_Net->OnProjectileHit.RemoveAll(this);
        Projectile_Net->OnProjectileHit.Add(this, &Ship_Capture::OnNetHit);
        Projectile_Net->KeepAlive = true;
        ParkNet();
    }
    if (Capture_Net) {
        Capture_Net->SetActive(false);
        Capture_Net->SetLocalPosition(Vec3(0));
    }
}

void Ship_Capture::ParkNet() {
    SceneObject& net = Projectile_Net->Self();
    net.SetParent(NetHolder, Keep::LocalPose);
    net.SetLocalPosition(DefaultNetPosition);
    net.SetLocalEuler(DefaultNetRotation);
    net.SetActive(true);
    if (Body* body = net.Get<Body>()) {
        body->Velocity = Vec3(0);
        body->IsKinematic = true;
    }
    if (SphereCollider* sphere = net.Get<SphereCollider>())
        sphere->SetEnabled(false);
    if (auto* own = dynamic_cast<Projectile_CaptureNet*>(Projectile_Net.Get()))
        own->SetFired(false);
    if (ClipPlayer* clips = net.Get<ClipPlayer>())
        ResetAnimation(*clips);
}

void Ship_Capture::FireActiveAbility() {
    // The net goes only with a firing that the ability accepts.
    if (!ActiveAbilityComp || ActiveAbilityComp->WaitForAbilityCheck())
        return;
    Ship::FireActiveAbility();
    if (Projectile_Net)
        LaunchNet();
}

void Ship_Capture::LaunchNet() {
    Log::Info("Firing Ability");
    // A net still out from the last throw is pulled back first, so that the new throw starts from
    // the pose on the model.
    ParkNet();
    SceneObject& net = Projectile_Net->Self();
    // An unturned ship throws at (0, 1.5, 3). After a turn about the up axis the 3 follows the new
    // heading, while the 1.5 still points up.
    const Vec3 throwVelocity = Self().Rotation() * NetThrowVelocity;
    net.SetParent(nullptr);
    if (Body* body = net.Get<Body>()) {
        body->IsKinematic = false;
        body->Velocity = throwVelocity;
    }
    if (SphereCollider* sphere = net.Get<SphereCollider>())
        sphere->SetEnabled(true);
    if (auto* own = dynamic_cast<Projectile_CaptureNet*>(Projectile_Net.Get()))
        own->SetFired(true);
    if (ClipPlayer* clips = net.Get<ClipPlayer>())
        AnimationExtensions::PlayAnimation(*clips, "Fly", false, 1, Playback::Once);
}

void Ship_Capture::OnNetHit(Projectile& projectile, Vec3, int, IDamageable* target) {
    if (!projectile.HasFired())
        return;
    // The net has fallen into the sea.
    if (!target) {
        ParkNet();
        return;
    }
    Log::Info("Net Hit!");
    ParkNet();
    // ParkNet has just switched the net on, so hiding it must come after. Snare's closing ParkNet
    // shows it again.
    Projectile_Net->Self().SetActive(false);
    if (Capture_Net) {
        Capture_Net->SetParent(nullptr);
        Capture_Net->SetPosition(target->GetTransform().Position());
        const Body* body = target->RigidbodyComponent();
        // A mass of 2.5 gives a scale of 2.5 on each axis, and a target with no body gets 1.
        Capture_Net->SetLocalScale(Vec3(body ? body->Mass : 1));
        Capture_Net->SetActive(true);
    }
    StatusEffect::TryApplyStatusEffects(target, {NetStatusEffect});
    SnareRoutine.Stop();
    BrinkoUnitFacade* unit = target->GetTransform().Get<BrinkoUnitFacade>();
    SnareRoutine = StartRoutine(Snare(target, unit && unit->GetUnit() ? unit : nullptr));
}

Routine Ship_Capture::Snare(Ref<IDamageable> target, Ref<BrinkoUnitFacade> unit) {
    if (unit)
        unit->StopShip();
    for (float t = 0; t < static_cast<float>(SnareDuration); t += Time::Delta()) {
        // Leaves the loop and not the routine, so that the nets are parked and the unit is resumed
        // even when the target dies early.
        if (!target || target->IsDead())
            break;
        if (Capture_Net)
            Capture_Net->SetPosition(target->GetTransform().Position());
        co_await NextFrame();
    }
    ParkCaptureNet();
    if (unit)
        unit->ResumeShip();
    if (Projectile_Net)
        ParkNet();
}

void Ship_Capture::ParkCaptureNet() {
    if (!Capture_Net)
        return;
    Capture_Net->SetActive(false);
    Capture_Net->SetParent(&Self(), Keep::LocalPose);
    Capture_Net->SetLocalPosition(Vec3(0));
    Capture_Net->SetLocalScale(Vec3(1));
}

void Ship_Capture::Kill() {
    Ship::Kill();
    // Either net may be off the ship's tree at this moment, so each is dealt with by name.
    ParkCaptureNet();
    if (Projectile_Net)
        Projectile_Net->DoDestroy();
}

} // namespace skerrow
