#include "engine/physics/Body.h"
#include "engine/ui/Label.h"
#include "game/bosses/BrinkoEnemy_FinalBoss.h"
#include "game/bosses/final/FinalBossCinematic.h"
#include "game/bosses/final/FinalBossStates.h"
#include "game/bosses/final/StateMachine_FinalBoss.h"
#include "game/core/managers/GameManager.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

/// The drowned arena a little ahead of the ship, its leviathan woken as the cinematic's end wakes it.
class FinalBoss : public SeaTest {
protected:
    FinalBoss() {
        DropAnchor();
        Arena = &SpawnCopy(Resources::Require<SceneObject>("Arena/Arena"), Player().Self().Position() + Vec3(0, 0, 14),
                           Quat());
        Arena->SetActive(true);
        RunFrames();
    }

    BrinkoEnemy_FinalBoss& WakeBoss() const {
        SceneObject* boss = Arena->FindChild("Boss");
        boss->SetActive(true);
        RunSeconds(StateMachine_FinalBoss::StartDelay + 0.5f);
        return boss->Require<BrinkoEnemy_FinalBoss>();
    }

    static int DeathMessages() {
        int count = 0;
        if (UINotificationWindow::Window && UINotificationWindow::Window->DisplayText &&
            UINotificationWindow::Window->DisplayText->Text == BrinkoEnemy_FinalBoss::DeathMessage)
            ++count;
        for (const auto& queued : UINotificationWindow::Notifications)
            count += queued.message == BrinkoEnemy_FinalBoss::DeathMessage ? 1 : 0;
        return count;
    }

    SceneObject* Arena = nullptr;
};

TEST_F(FinalBoss, ASecondBlowOnADeadBossTellsOfTheVictoryOnceAndRefusesEveryPhaseButDeath) {
    BrinkoEnemy_FinalBoss& boss = WakeBoss();
    auto& machine = boss.Self().Require<StateMachine_FinalBoss>();
    EXPECT_TRUE(std::dynamic_pointer_cast<FinalBossAttackState_Idle>(machine.CurrentState()));
    EXPECT_FALSE(boss.GodMode);

    boss.Kill();
    boss.Kill();
    EXPECT_TRUE(std::dynamic_pointer_cast<FinalBossAttackState_Dead>(machine.CurrentState()));
    machine.SwitchState(std::make_shared<FinalBossAttackState_Idle>(machine));
    EXPECT_TRUE(std::dynamic_pointer_cast<FinalBossAttackState_Dead>(machine.CurrentState()));
    EXPECT_FALSE(Game().IsFightingFinalBoss);
    RunSeconds(BrinkoEnemy_FinalBoss::SHOW_DEATH_MESSAGE_DELAY + 0.5f);
    EXPECT_EQ(DeathMessages(), 1);
}

// Copies are woken as they are placed, so that the tentacles fight and, once sunk, let the leviathan surface.
TEST_F(FinalBoss, TheTentaclesFightAndOnceSunkTheBossSurfacesAndIdles) {
    BrinkoEnemy_FinalBoss& boss = WakeBoss();
    auto& machine = boss.Self().Require<StateMachine_FinalBoss>();
    // Past the idle phase's own switch, which would otherwise cut the dive short.
    RunSeconds(FinalBossAttackState_Idle::Duration);
    machine.SwitchState(std::make_shared<FinalBossAttackState_SpawnWhipTentacles>(machine));
    RunSeconds(6);
    const auto phase = std::dynamic_pointer_cast<FinalBossAttackState_SpawnWhipTentacles>(machine.CurrentState());
    ASSERT_TRUE(phase);
    ASSERT_EQ(phase->Entities.size(), 4u);
    for (const Ref<BrinkoAIEntity>& tentacle : phase->Entities)
        EXPECT_TRUE(tentacle->IsAggro());
    for (const Ref<BrinkoAIEntity>& tentacle : std::vector(phase->Entities))
        tentacle->Kill();
    EXPECT_TRUE(phase->Entities.empty());
    RunSeconds(4.5f + FinalBossAttackState_MoveAboveWater::Duration + 0.5f);
    EXPECT_TRUE(std::dynamic_pointer_cast<FinalBossAttackState_Idle>(machine.CurrentState()) ||
                std::dynamic_pointer_cast<FinalBossAttackState_ProjectileAttack>(machine.CurrentState()));
}

TEST_F(FinalBoss, EnteringTheWayInWithoutTheTridentLeavesItForALaterEntry) {
    SceneObject* way = Arena->FindChild("Preparation");
    way->Require<FinalBossCinematicPreparationTrigger>().GameEvent_OnMissionInitialized();
    RunFrames();
    Player().Self().SetPosition(way->Position());
    RunFrames(3);
    EXPECT_FALSE(way->Require<FinalBossCinematicPreparationTrigger>().HasBeenTriggered);
}

} // namespace
} // namespace skerrow
