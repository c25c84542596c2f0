#include "game/missions/story/BossChapters.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/bosses/gates/BossGate.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/world/Interaction.h"
#include "game/world/chunks/ChunkManager.h"

namespace skerrow {

REFLECT(Story_KillBoss, Story_KillEnemyInChunk);
REFLECT(Story_KillBoss_Broadside, Story_KillBoss);
REFLECT(Story_KillBoss_BulletHell, Story_KillBoss);
REFLECT(Story_KillBoss_Crab, Story_KillBoss);
REFLECT(Story_KillBoss_Mortar, Story_KillBoss);
REFLECT(Story_KillBoss_Snake, Story_KillBoss);
REFLECT(Story_KillBoss_Shark, Story_KillBoss);
REFLECT(Story_KillBoss_FlyingDragon, Story_KillBoss);
REFLECT(Story_KillBoss_WaterDragon, Story_KillBoss);
REFLECT(Story_FindBossGate, StoryMission_DistanceCheck, FIELDS(BossType));

void Story_KillBoss::OnPostEnemyKilled() {
    if (InGameHUD::Instance)
        InGameHUD::Instance->NotifiyCaptainsLog(E_NOTIFICATION_TYPE::CAPTAINS_LOG_PAGE2);
}

Ref<BossGate> Story_FindBossGate::FindGate() const {
    const auto ofBoss = [this](const std::vector<Ref<BossGate>>& gates) -> Ref<BossGate> {
        for (const Ref<BossGate>& gate : gates)
            if (gate && gate->BossType() == BossType)
                return gate;
        return nullptr;
    };
    if (ChunkManager::Current)
        if (const Ref<BossGate> gate =
                ofBoss(ChunkManager::Current->Self().GetAllInChildren<BossGate>(Inactive::Include)))
            return gate;
    return ofBoss(Scene::FindAll<BossGate>(Inactive::Include));
}

void Story_FindBossGate::InitializeStory() {
    const Ref<BossGate> gate = FindGate();
    if (!gate) {
        Log::Error("{}.InitializeStory: no gate of the {} boss", ClassName(), BossType);
        return;
    }
    Target = gate->Self().Position();
    if (const Ref<Interaction> button = gate->InteractionComp)
        button->OnInteract = {this, &Story_FindBossGate::OnInteract};
}

void Story_FindBossGate::OnInteract() {
    BrinkoAudioManager::SFXManager->PlayButtonPush();
    UINotificationWindow::OpenWindow(SpecificInfo, {});
    CompleteMission();
}

} // namespace skerrow
