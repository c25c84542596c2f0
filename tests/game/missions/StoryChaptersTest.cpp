#include "game/ai/BrinkoEnemy.h"
#include "game/ai/kinds/BrinkoLootEntity.h"
#include "game/hud/tutorial/UIToolTipBasic.h"
#include "game/missions/MissionManager.h"
#include "game/missions/story/Story_DefeatIsland.h"
#include "game/missions/story/Story_TutorialChapters.h"
#include "tests/game/world/WorldTest.h"

namespace skerrow {
namespace {

TEST_F(WorldTest, TheFirstChapterSendsThePlayerToTheDabloonIslandAndEndsAFifthOfASecondAfterItsLastEnemy) {
    Build();
    DropAnchor();
    ASSERT_TRUE(MissionManager::IsLoadedStoryMission(StoryMission::FirstMissionId));
    auto& chapter = *MissionManager::Instance->HasActiveMission<Story_DefeatIsland>();
    IslandTrigger& slot = *chapter.GetIslandTrigger();
    EXPECT_EQ(chapter.Target, slot.Self().Position());
    EXPECT_FALSE(chapter.HasFoundTarget);

    MoorAt(slot.Self().Position() + Vec3(-40, 0, 0));
    RunSeconds(1.1f);
    ASSERT_TRUE(chapter.HasFoundTarget) << "within 45 of the island";
    EXPECT_TRUE(chapter.IsActive());
    ASSERT_EQ(chapter.Enemies.size(), 2u);

    // A kill elsewhere counts for nothing.
    MissionManager::OnEnemyKilled.Raise(Player());
    const std::vector<Ref<BrinkoEnemy>> enemies = chapter.Enemies;
    EXPECT_EQ(enemies.size(), 2u);
    enemies[0]->Hit(9999, false, false, false);
    enemies[1]->Hit(9999, false, false, false);
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission(StoryMission::FirstMissionId));
    GameManager::TogglePause(true);
    RunSeconds(1);
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission(StoryMission::FirstMissionId)) << "the delay waits out a pause";
    GameManager::TogglePause(false);
    RunSeconds(0.3f);
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("dabloon_upgrade"));
    EXPECT_TRUE(MissionManager::HasCompletedStoryMission(StoryMission::FirstMissionId));
    EXPECT_EQ(Profile().GetStoryData().CurrentStoryID, "dabloon_upgrade");
}

TEST_F(WorldTest, TheGoldBoatChapterIsPassedOverWithoutABoatAndEndsAtAChest) {
    Build();
    DropAnchor();
    MissionManager& manager = *MissionManager::Instance;
    manager.RemoveMission(manager.GetLoadedStoryMission());
    manager.GiveStoryMission("find_tutorial_gold_boat");
    EXPECT_FALSE(manager.GetLoadedStoryMission());
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("no gold boat in dabloon chunk")));

    IslandTrigger& slot = *World().GetIslandTrigger(E_WORLD_LOCALE::NONE, E_ISLAND_MODIFIER::DABLOON_ISLAND);
    SpawnCopy(Resources::Require<SceneObject>("Units/Loot/GoldBoat"), slot.Self().Position(), Quat(), &slot.Self());
    manager.GiveStoryMission("find_tutorial_gold_boat");
    auto& chapter = *manager.HasActiveMission<Story_FindTutorialGoldBoat>();
    ASSERT_TRUE(chapter.GoldBoat);
    RunSeconds(chapter.Delay + 0.5f);
    EXPECT_TRUE(chapter.IsActive());
    manager.OnCollected.Raise(E_MISSION_COLLECT_TYPE::GOLD, 10);
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("find_tutorial_gold_boat"));
    manager.OnCollected.Raise(E_MISSION_COLLECT_TYPE::CHEST, 1);
    manager.OnCollected.Raise(E_MISSION_COLLECT_TYPE::CHEST, 1);
    EXPECT_FALSE(manager.GetLoadedStoryMission()) << "the chapter ends the chain";
    EXPECT_EQ(Profile().GetStoryData(), (SavedStoryData{"find_tutorial_gold_boat", true, false}));
}

TEST_F(WorldTest, TheEquipChapterScoldsAfterAShopVisitWithoutTheNewItemsAndEndsTwoMinutesLater) {
    Build();
    DropAnchor();
    MissionManager& manager = *MissionManager::Instance;
    manager.RemoveMission(manager.GetLoadedStoryMission());
    manager.GiveStoryMission("equip_tutorial_items");
    auto& chapter = *manager.HasActiveMission<Story_EquipTutorialItems>();
    EXPECT_FALSE(chapter.AnyItemsEquipped());
    EXPECT_TRUE(chapter.ShowMenu()) << "the inventory's tip in place of the services'";
    const std::vector<Ref<UIToolTipBasic>> tips = Scene::FindAll<UIToolTipBasic>();
    ASSERT_EQ(tips.size(), 1u);
    tips.front()->CloseWindow();
    RunSeconds(chapter.Delay + 0.5f);
    ASSERT_TRUE(chapter.IsActive());

    manager.OnShopMenuClosed.Raise();
    manager.OnShopMenuClosed.Raise();
    RunSeconds(Story_EquipTutorialItems::SecondsUntilDone - 1);
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("equip_tutorial_items"));
    RunSeconds(2);
    EXPECT_TRUE(MissionManager::HasCompletedStoryMission("equip_tutorial_items"));
    EXPECT_FALSE(manager.GetLoadedStoryMission());
}

} // namespace
} // namespace skerrow
