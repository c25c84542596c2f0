/*
 * Counts how long the player holds the water around a site, and swaps the site's keep for a fort
 * when the count is full. A pauseable timer does the judging once a second: it sets who is in
 * reach, moves the count and frees or recalls the guards. The frame update only reads those
 * results, to draw the bar and to carry out the capture. Enabling and disabling bracket a visit:
 * the count is kept between visits, while living guards are put to rest and then healed for the
 * time away.
 */
#include "game/structures/CaptureZone.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "game/ai/kinds/Guards.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/bars/SeaProjection.h"
#include "game/hud/bars/UILifetimeBar.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/structures/Structure.h"
#include "game/structures/StructureAnimation.h"
#include "game/world/volumes/IslandTrigger.h"

#include <algorithm>
#include <cmath>

namespace skerrow {
namespace {

/// The most enemy colliders looked at in one check.
constexpr int EnemyColliderLimit = 20;
const Color ContestedColor{1, 0.5f, 0, 1};
const Color CapturingColor{0, 1, 0, 1};
/// A contested capture shows as a quarter of a bar, whatever its progress.
constexpr float ContestedFill = 0.25f;

/// Halves go to the even neighbour, so that 2.5 gives 2.
int RoundToEven(double value) {
    // Relies on the default floating-point rounding mode. The other half goes up: 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

bool IsAlive(const BrinkoEnemy_Guard* guard) {
    return guard && !guard->IsDead();
}

/// Pauseable seconds from the keep's fall to its sound and picture window.
constexpr float CapturedWindowDelay = 0.5f;

/// The picture window of a site taken, shown once per profile. Another picture window may be up as it comes, or
/// closing in that frame, and would refuse it for good: then it waits its turn with the first mate's lessons.
void AnnounceCapture() {
    PlayDedicatedSound(E_DEDICATED_GAME_SFX::STRUCTURE_CAPTURED);
    if (!UIModalWindow_WithGraphic::OpenWindow(E_GRAPHIC_WINDOW_TYPE::CAPTURED_STRUCTURE, true, {}, false) &&
        PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::CAPTURED_STRUCTURE);
}

} // namespace

REFLECT(CaptureZone, Component, FIELDS(BarTransform, CaptureTime, TargetCircle, AggroDistance, OnCapatured));

void CaptureZone::OnCreate() {
    // Reach is measured from AggroDistance in CheckPlayer and CheckEnemies, so the zone needs no
    // collider of its own.
    if (SphereCollider* sphere = Self().Get<SphereCollider>())
        Destroy(*sphere);
    if (TargetCircle)
        TargetCircle->SetActive(false);
}

void CaptureZone::OnEnable() {
    Vec3 spot = Self().Position();
    spot.y = 0;
    Self().SetPosition(spot);
    // Comes before the early return below, so that a zone that finds no keep is not left with an
    // old timer running.
    RemoveTick();

    if (!FindGuardTarget())
        return;
    Particles = GuardTarget->GetTransform().GetAllInChildren<ParticleEmitter>(Inactive::Include);

    // The guards are gathered on the first successful enable only. One added to the site later is
    // not in the list, and so is neither healed nor freed by the zone.
    if (!IsInitialized) {
        if (const SceneObject* site = Self().Parent())
            Guards = site->GetAllInChildren<BrinkoEnemy_Guard>(Inactive::Include);
        for (BrinkoEnemy_Guard* guard : Guards) {
            guard->SetGuardTarget(GuardTarget.Get());
            guard->SetGuardState(true);
            guard->SetTargetable(false);
        }
        IsInitialized = true;
    }
    HealGuardsForAbsence();

    if (!TickEvent)
        TickEvent = InvokePauseable(this, [this] { Tick(); }, 1, true);
    if (!AnimComp)
        AnimComp = &GuardTarget->GetTransform().GetOrAdd<StructureAnimation>();
    AnimComp->UpdateBuildAnimation(CAPTURE_ANIM_NAME, 0);
}

// The content check calls this too, so that the check and the game agree on which object is the
// keep. The first match wins.
Ref<IDamageable> CaptureZone::FindGuardedObject(const SceneObject& site) {
    for (IDamageable* damageable : site.GetAllInChildren<IDamageable>(Inactive::Include))
        if (ToLowerContains(damageable->GetTransform().Name, GuardedName))
            return damageable;
    return nullptr;
}

bool CaptureZone::FindGuardTarget() {
    GuardTarget = Self().Parent() ? FindGuardedObject(*Self().Parent()) : nullptr;
    return GuardTarget != nullptr;
}

void CaptureZone::HealGuardsForAbsence() {
    // An absence of 7.4 seconds counts as 7 and gives each living guard 70 health. LastVisitTime
    // starts at 0, so the first enable counts from the start of the clock.
    const int seconds = RoundToEven(Time::Now() - LastVisitTime);
    for (BrinkoEnemy_Guard* guard : Guards) {
        if (!IsAlive(guard))
            continue;
        guard->Activate();
        guard->SetGuardTarget(GuardTarget.Get());
        guard->SetGuardState(true);
        guard->SetTargetable(false);
        guard->GiveHealthInstant(seconds * GuardHealingPerSecond);
        if (const Ref<Body> body = guard->RigidbodyComponent())
            body->Velocity = Vec3(0);
    }
}

// The two checks must come first, because Advance and SetGuardsFree go by the flags that they set.
// The capture itself is left to OnUpdate, so a tick does not destroy the zone that owns its timer.
void CaptureZone::Tick() {
    CheckPlayer();
    CheckEnemies();
    if (PlayerInZone && !EnemiesInZone)
        Advance();
    if (AnimComp) {
        // An animation component that was switched off is woken at 0 before it gets the true
        // progress, such as 2 of 5 seconds as 0.4.
        if (!AnimComp->IsEnabled()) {
            AnimComp->SetEnabled(true);
            AnimComp->UpdateBuildAnimation(CAPTURE_ANIM_NAME, 0);
        }
        AnimComp->UpdateBuildAnimation(CAPTURE_ANIM_NAME, CurrentCaptureTime / CaptureTime);
    }
    SetGuardsFree(PlayerInZone);
}

void CaptureZone::CheckPlayer() {
    const Ref<Ship> player = GameManager::GetPlayer();
    if (!player)
        return;
    const Vec3 offset = player->GetDamageTargetPosition() - Self().Position();
    // Height is ignored, and the edge is outside: with a reach of 5, an offset of 3 and 3.9 is in,
    // while 3 and 4 make exactly 5 and are out.
    PlayerInZone = std::hypot(offset.x, offset.z) < AggroDistance;
    if (PlayerInZone && PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::CAPTURE_ZONE);
}

// One living enemy is enough, so the search stops at the first. The keep must lie off the enemy
// layers, or it would count as an enemy itself and hold up the capture.
void CaptureZone::CheckEnemies() {
    EnemiesInZone = false;
    for (const Collider* collider :
         Physics::OverlapSphere(Self().Position(), AggroDistance, ENEMY_LAYER_MASK, EnemyColliderLimit)) {
        if (collider->IsTrigger)
            continue;
        const Ref<IDamageable> damageable = GetDamageable(*collider);
        if (damageable && damageable->Health() > 0) {
            EnemiesInZone = true;
            return;
        }
    }
}

void CaptureZone::Advance() {
    // This is the only place that moves the count, and it never lowers it: leaving the zone or
    // meeting an enemy pauses the capture without undoing it.
    CurrentCaptureTime = std::clamp(CurrentCaptureTime + 1, 0.f, CaptureTime);
    // With no emitters, the unsigned size() - 1 below would wrap round to a huge number.
    if (Particles.empty())
        return;
    const float done = std::clamp(CurrentCaptureTime / CaptureTime, 0.f, 1.f);
    // Spreads the emitters over the capture. With 4 of them and 5 seconds, the five ticks give the
    // indices 1, 1, 2, 2 and 3; stopping one twice is part of the scheme.
    const int index = RoundToEven(done * static_cast<double>(Particles.size() - 1));
    if (index >= 0 && index < static_cast<int>(Particles.size()) && Particles[index])
        Particles[index]->Stop();
}

// A free guard has no post to keep and can be targeted; otherwise it is tied to the keep and
// cannot. Each tick sets this again, so a change made elsewhere lasts a second at most.
void CaptureZone::SetGuardsFree(bool free) {
    for (BrinkoEnemy_Guard* guard : Guards) {
        if (!IsAlive(guard))
            continue;
        guard->SetGuardTarget(free ? nullptr : GuardTarget.Get());
        guard->SetGuardState(!free);
        guard->SetTargetable(free);
    }
}

bool CaptureZone::AnyGuardAlive() const {
    return std::ranges::any_of(Guards, [](const Ref<BrinkoEnemy_Guard>& guard) { return IsAlive(guard.Get()); });
}

void CaptureZone::OnUpdate() {
    if (!IsInitialized)
        return;
    // While the player is away, a guard's body is kinematic only under a STOP effect. With the
    // player in reach the zone leaves the setting alone.
    if (!PlayerInZone)
        for (BrinkoEnemy_Guard* guard : Guards)
            if (guard)
                if (const Ref<Body> body = guard->RigidbodyComponent())
                    body->IsKinematic = StatusEffect::TargetHasStatusEffect(guard, E_STATUS_EFFECT::STOP);

    if (CurrentCaptureTime >= CaptureTime || HasBeenCaptured) {
        Capture();
        return;
    }
    if (!PlayerInZone) {
        ReturnBar();
        return;
    }
    UpdateBar();
}

void CaptureZone::UpdateBar() {
    // The bar is made only once the HUD has a container for it, so this may be tried over several
    // frames.
    if (!CaptureBar && InGameHUD::Instance && InGameHUD::Instance->FollowButtonsContainer())
        CaptureBar = UICaptureBar::GetCaptureBar(BarTransform ? BarTransform.Get() : &Self(), CaptureTime);
    if (!CaptureBar)
        return;
    const SceneObject& anchor = BarTransform ? *BarTransform : Self();
    if (const SceneObject* container = CaptureBar->Self().Parent())
        CaptureBar->Self().SetLocalPosition(SeaProjection(*container).Of(anchor.Position()));

    // The orange quarter is drawn only while a guard lives. With none alive, an enemy in reach
    // leaves the bar as it was last drawn.
    if (EnemiesInZone) {
        if (!AnyGuardAlive())
            return;
        CaptureBar->SetColors(ContestedColor, ContestedColor);
        CaptureBar->TickLifetime(ContestedFill);
        return;
    }
    CaptureBar->SetColors(CapturingColor, CapturingColor);
    CaptureBar->TickLifetime(CurrentCaptureTime / CaptureTime);
}

// The order matters: the flag is set before listeners hear of the capture, and the zone goes last
// because PlaceFort reads its place in the tree and listeners are handed a pointer to it.
void CaptureZone::Capture() {
    HasBeenCaptured = true;
    if (GuardTarget)
        Destroy(GuardTarget->GetTransform());
    PlaceFort();
    // Not tied to the zone, unlike the tick, because the zone is destroyed before the delay is
    // over.
    InvokePauseable(Callback<>(AnnounceCapture), CapturedWindowDelay);
    OnCapatured.Raise(this);
    Destroy(Self());
}

// The fort stands at the heart of the site's island, where the world builder puts it again on the next voyage, and not
// where the capture ring happened to lie.
void CaptureZone::PlaceFort() {
    const IslandTrigger* site = Self().GetInParents<IslandTrigger>(Inactive::Include);
    // Without an island above the zone the fort takes the position of the zone's parent, and
    // failing that the zone's own.
    const SceneObject* centre = site ? &site->Self() : Self().Parent();
    const Ref<Structure> fort =
        Structure::BuildStructure(Structure::EmptyStructureId, (centre ? *centre : Self()).Position());
    if (fort && site && site->IslandGO) {
        fort->Self().SetParent(site->IslandGO.Get());
        ResetTransform(fort->Self(), true);
    }
}

void CaptureZone::OnDisable() {
    ReturnBar();
    RemoveTick();
    // The next enable measures the guards' healing from this moment.
    LastVisitTime = Time::Now();
    for (BrinkoEnemy_Guard* guard : Guards) {
        if (!IsAlive(guard))
            continue;
        guard->Deactivate();
        guard->UnAggro();
        if (const Ref<Body> body = guard->RigidbodyComponent())
            body->Velocity = Vec3(0);
    }
}

void CaptureZone::OnDestroy() {
    ReturnBar();
    RemoveTick();
}

void CaptureZone::ReturnBar() {
    // Cleared before the bar is stashed, so that calls from OnUpdate, OnDisable and OnDestroy hand
    // it back once only.
    if (const Ref<UICaptureBar> bar = std::exchange(CaptureBar, nullptr))
        Stash(bar.Get());
}

void CaptureZone::RemoveTick() {
    if (const TimedAction tick = std::exchange(TickEvent, nullptr))
        RemovePauseableEvent(tick);
}

} // namespace skerrow
