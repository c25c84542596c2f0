/*
 * Runs a jump between two portals that point at each other through OutPutTransform. OnTriggerEnter
 * checks that the portal is open, that nothing blocks it and that the collider counts, then closes
 * both ends, holds the motor and starts Spin, which ends in CompleteJump. CanTeleport is the gate
 * these steps share, and EnablerEvent holds a reopening that is still to come. Leaving the trigger
 * schedules such a reopening, while a hit on the player's ship stops the routine and frees the
 * motor.
 */
#include "game/world/volumes/TeleportVolume.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/tutorial/NotificationText.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/map/UpdateMapPosition.h"

namespace skerrow {

REFLECT(TeleportVolume, Component,
        FIELDS(ColliderComp, OutPutTransform, TeleportableLayers, EnemyLayers, TurnRate, MoveSpeed, ShouldSaveToProfile,
               CanTeleport),
        OPERATIONS(EnableTeleport, DisableTeleport, EnableTeleportOnDelay));

void TeleportVolume::SetUpPortals(TeleportVolume* first, TeleportVolume* second, bool canTeleport) {
    if (!first || !second) {
        Log::Error("Couldnt set up portals, either elf or dwarf portal was null");
        return;
    }
    // Neither portal is touched until both are known to exist.
    for (TeleportVolume* portal : {first, second}) {
        portal->Self().SetActive(true);
        if (ChunkManager::Current)
            ChunkManager::Current->AddDiscoverable(portal);
        portal->SetCanTeleport(canTeleport);
    }
    first->OutPutTransform = &second->Self();
    second->OutPutTransform = &first->Self();
}

void TeleportVolume::OnCreate() {
    if (!ColliderComp)
        ColliderComp = Self().Get<Collider>();
    if (ColliderComp)
        ColliderComp->IsTrigger = true;
    profile = PlayerProfile::LoadedProfile;
    // A portal that is not live skips the new ship here and picks it up in OnEnable instead.
    GameManager::OnPlayerSpawned.Add(this, [this] {
        if (IsLive())
            ListenToShip();
    });
}

void TeleportVolume::OnEnable() {
    ListenToShip();
}

void TeleportVolume::OnDisable() {
    StopListening();
}

void TeleportVolume::Discover() {
    if (const auto marker = TryGetComponentInChildren<UpdateMapPosition_BigMap>(Self()))
        marker->SetShowType(E_MAP_SHOW_TYPE::ALWAYS, true);
    if (const auto marker = TryGetComponentInChildren<UpdateMapPosition_Minimap>(Self()))
        marker->SetEnabled(marker->ShowWhenEnabled);
}

void TeleportVolume::EnableTeleport() {
    EnablerEvent = {};
    SetCanTeleport(true);
}

void TeleportVolume::DisableTeleport() {
    EnablerEvent = {};
    SetCanTeleport(false);
}

void TeleportVolume::EnableTeleportOnDelay(int seconds) {
    EnablerEvent = InvokePauseable(this, &TeleportVolume::EnableTeleport, static_cast<float>(seconds));
}

void TeleportVolume::SetCanTeleport(bool canTeleport) {
    CanTeleport = canTeleport;
}

// The old ship is let go before the new one is taken, so a respawn or a second call leaves one
// handler and not two. With no player, nothing is heard.
void TeleportVolume::ListenToShip() {
    StopListening();
    HeardShip = GameManager::GetPlayer();
    if (HeardShip)
        HeardShip->OnHit().Add(this, &TeleportVolume::CancelTeleport);
}

void TeleportVolume::StopListening() {
    if (HeardShip)
        HeardShip->OnHit().Remove(this, &TeleportVolume::CancelTeleport);
    HeardShip = nullptr;
}

// The sphere is centred on the portal, not on the ship, and one enemy collider within four units
// is enough. Without a bounty manager only the sphere counts.
bool TeleportVolume::IsBlocked() const {
    if (!Physics::OverlapSphere(Self().Position(), BlockRadius, EnemyLayers, 1).empty())
        return true;
    return GameManager::BOUNTY_MANAGER && GameManager::BOUNTY_MANAGER->HasBounty;
}

bool TeleportVolume::IsTeleportable(const Collider& other) const {
    return TeleportableLayers.Has(other.Self().Layer()) && !other.IsTrigger;
}

void TeleportVolume::ShowBlockedNotice(const Collider& other) const {
    // Only the player's own hull brings the notice, and only one shows at a time.
    if (!CanShowPortalBlockedMsg || !IsPlayersHull(other))
        return;
    CanShowPortalBlockedMsg = false;
    NotificationText::TryShowNotificationText("notify_portal_use_blocked", true,
                                              [] { CanShowPortalBlockedMsg = true; });
}

void TeleportVolume::OnTriggerEnter(Collider& other) {
    if (!CanTeleport) {
        Log::Warning("Can't Teleport:  CanTeleport = False");
        return;
    }
    if (IsBlocked()) {
        ShowBlockedNotice(other);
        Log::Warning("Can't Teleport: Enemies close or has bounty");
        return;
    }
    if (!IsTeleportable(other)) {
        Log::Warning("Can't Teleport: Object is not in teleportable layers");
        return;
    }
    SetCanTeleport(false);
    const Ref<Ship> ship = GameManager::GetPlayer();
    TeleportVolume* output = OutPutTransform ? OutPutTransform->Get<TeleportVolume>() : nullptr;
    if (!output) {
        Log::Warning("Can't Teleport: output transform is null or has no teleport volume");
        return;
    }
    if (!ship)
        return;
    // The far portal is closed and its pending reopening dropped, because the ship is about to
    // land inside its trigger and would otherwise be sent straight back.
    output->EnablerEvent = {};
    output->SetCanTeleport(false);
    if (ship->MotorComponent())
        ship->MotorComponent()->CanMove = false;
    TeleportCoroutine = StartRoutine(Spin(ship, output));
}

Routine TeleportVolume::Spin(Ref<Ship> ship, Ref<TeleportVolume> output) {
    for (float left = SpinSeconds; left > 0 && ship;) {
        const float dt = Time::Delta();
        SceneObject& hull = ship->Self();
        hull.SetRotation(AngleAxis(dt * static_cast<float>(TurnRate), Axis::Up) * hull.Rotation());
        // Each step covers a share of the distance still left: at MoveSpeed 1 and a frame of 0.02
        // seconds that is a fiftieth, so the ship slows as it nears the middle. Clamp01 keeps a
        // long frame from carrying it past.
        hull.SetPosition(Lerp(hull.Position(), Self().Position(), Clamp01(dt * MoveSpeed)));
        left -= dt;
        co_await Seconds(dt);
    }
    if (ship && output)
        CompleteJump(*ship, *output);
}

void TeleportVolume::CompleteJump(Ship& ship, TeleportVolume& output) {
    if (ship.MotorComponent())
        ship.MotorComponent()->CanMove = true;
    // The old place has to be read before the ship is moved. A jump from x 10, z 20 to x 110, z 60
    // moves it 100 and 40, and listeners get (50, 20).
    const Vec3 before = ship.Self().Position();
    ship.Self().SetPosition(output.Self().Position());
    const Vec3 moved = output.Self().Position() - before;
    BrinkoAudioManager::SFXManager->PlaySFX(E_GAME_SFX::PORTAL_TELEPORT);
    GameManager::OnPlayerTeleported.Raise(Vec2{moved.x, moved.z} * 0.5f);
    GameManager::OnPostPlayerTeleported.Raise();
    OnPortalUsed.Raise(*this);
    EnablerEvent = {};
    SetCanTeleport(true);
}

// A reopening already pending is left to run, so sailing out after a hit does not cut the ten
// seconds to two.
void TeleportVolume::OnTriggerExit(Collider& other) {
    if (IsBlocked() || !IsTeleportable(other) || (EnablerEvent && EnablerEvent->Action))
        return;
    EnableTeleportOnDelay(ReopenSeconds);
}

// Runs on each hit while the portal is listening, whether or not a spin is under way. The motor is
// freed here because a stopped routine never reaches CompleteJump. A further hit starts the ten
// seconds anew.
void TeleportVolume::CancelTeleport(int /*damage*/) {
    TeleportCoroutine.Stop();
    TeleportCoroutine = {};
    EnablerEvent = {};
    SetCanTeleport(false);
    if (const Ref<Ship> ship = GameManager::GetPlayer(); ship && ship->MotorComponent())
        ship->MotorComponent()->CanMove = true;
    EnableTeleportOnDelay(HitClosedSeconds);
}

} // namespace skerrow
