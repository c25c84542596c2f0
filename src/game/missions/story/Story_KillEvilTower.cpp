/*
 * Adds the evil tower's music, sighting message, lingering corruption and reward to the
 * island-clearing chapter. Arrival places a trigger sphere around the first listed enemy, which
 * switches the music as the player's ship enters and leaves. After the last kill the reward is
 * given and saved, and a delayed step removes the trigger and opens the tower menu. That step runs
 * on its own timer, apart from the mission's completion.
 */
#include "game/missions/story/Story_KillEvilTower.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/data/DestroyAfterPlay.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/tutorial/UICaptainsLog.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/story/UIStoryTowerMenus.h"
#include "game/services/audio/ResumeMusic.h"
#include "game/ship/Ship.h"
#include "game/world/triggers/ContactComponents.h"
#include "game/world/volumes/IslandTrigger.h"

namespace skerrow {
namespace {

// Compares instance ids and gives false while there is no player ship, so other vessels crossing
// the trigger leave the music alone.
bool IsPlayerShip(const IDamageable& damageable) {
    const Ref<Ship> ship = GameManager::GetPlayer();
    return ship && ship->InstanceID() == damageable.InstanceID();
}

Ref<UICaptainsLog> CaptainsLog() {
    return InGameHUD::Instance ? InGameHUD::Instance->CaptainsLog : nullptr;
}

} // namespace

REFLECT(Story_KillEvilTower, Story_KillEnemyInChunk, FIELDS(EvilTowerMenuPrefab));

void Story_KillEvilTower::FoundTarget_DistanceCheck() {
    // The base call must come first, since it fills the Enemies list that PlaceMusicTrigger reads.
    Story_KillEnemyInChunk::FoundTarget_DistanceCheck();
    PlaceMusicTrigger();
    if (const Ref<IslandTrigger> slot = GetIslandTrigger())
        NotifyOnScreen(&slot->Self(), {this, &Story_KillEvilTower::OnIslandOnScreen}, 0);
}

// Reuses the trigger object if there is one. The sphere is centred on the first enemy that still
// exists; with none left, no sphere is set up.
void Story_KillEvilTower::PlaceMusicTrigger() {
    if (!MusicTrigger)
        MusicTrigger = SceneObject::Create("EvilTowerMusicTrigger").Add<SendCollisionMessage>();
    const auto first = std::ranges::find_if(Enemies, [](const Ref<BrinkoEnemy>& enemy) { return bool(enemy); });
    if (first == Enemies.end())
        return;
    SceneObject& trigger = MusicTrigger->Self();
    trigger.SetLayer((*first)->Self().Layer());
    trigger.SetPosition(Flat((*first)->Self().Position()));
    // Switched off and on, so that a ship already inside counts as entering.
    trigger.SetActive(false);
    // Fetched or added, so that placing the trigger again changes the one sphere instead of
    // stacking a second.
    SphereCollider& sphere = trigger.GetOrAdd<SphereCollider>();
    sphere.IsTrigger = true;
    sphere.Radius = MusicRadius;
    trigger.SetActive(true);
    // Each handler is removed before it is added, or a second placement would make it run twice
    // per crossing.
    MusicTrigger->OnDamageableEnteredTrigger.Remove(this, &Story_KillEvilTower::PlayMusic);
    MusicTrigger->OnDamageableEnteredTrigger.Add(this, &Story_KillEvilTower::PlayMusic);
    MusicTrigger->OnDamageableExitedTrigger.Remove(this, &Story_KillEvilTower::PlayGameMusic);
    MusicTrigger->OnDamageableExitedTrigger.Add(this, &Story_KillEvilTower::PlayGameMusic);
}

// The island can come on screen after the mission has ended, and the sighting message would then
// be out of place.
void Story_KillEvilTower::OnIslandOnScreen() {
    if (HasEnded())
        return;
    UINotificationWindow::OpenWindow(SpecificInfo, SightingSeconds, {});
    SetHasShownMessage(true);
}

void Story_KillEvilTower::PlayMusic(Vec3 /*contactPoint*/, IDamageable& damageable) {
    if (IsPlayerShip(damageable))
        PlayMusicTrack(E_GAME_MUSIC::EVIL_TOWER_FIGHT, 1, true);
}

void Story_KillEvilTower::PlayGameMusic(Vec3 /*contactPoint*/, IDamageable& damageable) {
    if (IsPlayerShip(damageable))
        ResumeMusicTrack();
}

// The corruption is detached before the kill is counted, while the unit's children can still be
// reached. This happens for each kill reported, whether or not the unit is on the list.
void Story_KillEvilTower::OnEnemyKilled(IDamageable& killed) {
    LeaveCorruptionBehind(killed.GetTransform());
    Story_KillEnemyInChunk::OnEnemyKilled(killed);
}

void Story_KillEvilTower::LeaveCorruptionBehind(const SceneObject& unit) {
    for (const Ref<ParticleEmitter>& emitter : unit.GetAllInChildren<ParticleEmitter>()) {
        if (emitter->Self().Name != PARTICLE_NAME)
            continue;
        SceneObject& corruption = emitter->Self();
        // Detached with its world pose, so the effect stays where the unit was instead of
        // disappearing along with it.
        corruption.SetParent(nullptr, Keep::WorldPose);
        // No new particles are emitted, and those already out get CorruptionFadeSeconds to fade
        // before the object is removed.
        emitter->Rate = 0;
        DestroyAfterPlay(corruption, CorruptionFadeSeconds);
        return;
    }
}

// The tablets are given before the profile is saved, so the save includes them. The menu is only
// scheduled here, because the mission completes right after this returns.
void Story_KillEvilTower::OnPostEnemyKilled() {
    if (const Ref<UICaptainsLog> log = CaptainsLog()) {
        log->EnableNextPageButton();
        log->EnablePageButtonGlows();
    }
    PlayerProfile::LoadedProfile->GiveCollectable(E_STORY_COLLECTABLE::TABLETS);
    if (InGameHUD::Instance)
        InGameHUD::Instance->NotifiyCaptainsLog(E_NOTIFICATION_TYPE::CAPTAINS_LOG_PAGE2);
    InvokePauseable(this, &Story_KillEvilTower::ShowEvilTowerMenu, SHOW_EVIL_TOWER_MENU_DELAY);
    PlayerProfile::SaveProfile();
}

// Runs after completion, so it does not test HasEnded. The music is resumed explicitly because the
// ship may still be inside the sphere, and a destroyed trigger reports no exit.
void Story_KillEvilTower::ShowEvilTowerMenu() {
    if (MusicTrigger)
        Destroy(MusicTrigger->Self());
    MusicTrigger = nullptr;
    ResumeMusicTrack();
    if (EvilTowerMenuPrefab && InGameHUD::Instance)
        SpawnCopy(*EvilTowerMenuPrefab, &InGameHUD::Instance->Self());
}

// Enables the page button alone; the glow, the tablets and the save belong to OnPostEnemyKilled
// and are not repeated.
void Story_KillEvilTower::OnPostCompletedMission() {
    if (const Ref<UICaptainsLog> log = CaptainsLog())
        log->EnableNextPageButton();
}

} // namespace skerrow
