#include "game/bosses/BrinkoEnemy_FinalBoss.h"

#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/data/SpawnStartInfo.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Places.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/services/BrinkoServicesManager.h"
#include "game/ship/Ship.h"

#include <utility>

namespace skerrow {

namespace {

constexpr float DeathAnimationSeconds = 20;
constexpr float EscortRadius = 3;

/// The ship that the kill put beyond harm; the carry-home lets harm reach her again.
Ref<Ship> SparedUntilHome;

// The fight is won once the leviathan dies: whatever of the arena still fires, the towers of its rim included, cannot
// sink the ship before the victory's message has run and she is home. A sinking would throw the message away, and
// with it the carry-home.
void SpareShipUntilHome() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship || SparedUntilHome == ship)
        return;
    ship->Spare(true);
    SparedUntilHome = ship;
}

void CarryHome() {
    BrinkoEnemy_FinalBoss::TeleportToHumans();
    BrinkoEnemy_FinalBoss::ResetCamera();
    if (const Ref<Ship> ship = std::exchange(SparedUntilHome, nullptr))
        ship->Spare(false);
}

} // namespace

REFLECT(BrinkoEnemy_FinalBoss, BrinkoEnemy, FIELDS(TridentTransform));

void BrinkoEnemy_FinalBoss::FreezeBody() {
    if (const Ref<Body> body = RigidbodyComponent())
        body->Frozen = {.X = true, .Y = true, .Z = true, .Pitch = true, .Yaw = true, .Roll = true};
}

void BrinkoEnemy_FinalBoss::OnStart() {
    BrinkoEnemy::OnStart();
    FreezeBody();
}

void BrinkoEnemy_FinalBoss::Aggro() {
    BrinkoEnemy::Aggro();
    FreezeBody();
}

float BrinkoEnemy_FinalBoss::CalculateDeathAnimationDelay() {
    BrinkoEnemy::CalculateDeathAnimationDelay();
    return DeathAnimationSeconds;
}

void BrinkoEnemy_FinalBoss::Kill() {
    if (IsDead())
        return;
    BrinkoEnemy::Kill();
    if (GameManager::Instance())
        GameManager::Instance()->IsFightingFinalBoss = false;
    BrinkoServicesManager::ReportAchievementProgress(Achievement);
    SpareShipUntilHome();
    // Held back behind a reward screen, the message may outlast the wreck, which goes 20 s after the kill:
    // its closing call needs nothing of the boss.
    InvokePauseable(
        this, [] { UINotificationWindow::OpenWindow(DeathMessage, Callback<>([] { CarryHome(); })); },
        SHOW_DEATH_MESSAGE_DELAY);
}

void BrinkoEnemy_FinalBoss::OnFinalBossKilled() {
    CarryHome();
}

void BrinkoEnemy_FinalBoss::TeleportToHumans() {
    Vec3 target{0};
    for (const Ref<PlayerSpawnPoint>& point : Scene::FindAll<PlayerSpawnPoint>(Inactive::Include)) {
        target = point->Self().Position();
        if (point->Locale == E_WORLD_LOCALE::HUMAN)
            break;
    }
    if (const Ref<Ship> ship = GameManager::GetPlayer())
        ship->Self().SetPosition(target);
    if (!GameManager::AI_MANAGER)
        return;
    const std::vector<Ref<IBrinkoAI>> units(GameManager::AI_MANAGER->GetBattleAIs().begin(),
                                            GameManager::AI_MANAGER->GetBattleAIs().end());
    const int count = static_cast<int>(units.size());
    for (int i = 0; i < count; ++i) {
        const Ref<IBrinkoAI>& unit = units[static_cast<size_t>(i)];
        if (!unit || unit->Health() <= 0 || unit->GetTransform().Parent())
            continue;
        const Vec3 place = BrinkoStatics::GetPositionOnCircle(target, i, count, EscortRadius);
        unit->GetTransform().SetPosition(WithY(place, unit->GetTransform().Position().y));
    }
}

void BrinkoEnemy_FinalBoss::ResetCamera() {
    const Ref<InGameCamera> camera = InGameCamera::Instance();
    if (!camera)
        return;
    camera->RemoveOffsetType(E_CAMERA_OFFSET_TYPE::FINAL_BOSS);
    camera->AddOffsetType(E_CAMERA_OFFSET_TYPE::EXPLORATION);
    // The ship is home, far from the arena: the camera stands over her at once, not easing in from the fight's view.
    camera->CutToFollowOffset();
}

} // namespace skerrow
