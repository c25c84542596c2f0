/*
 * Plays the opening story chapters in a built world and checks when a chapter ends, what it pays
 * and what reaches the save. The DabloonIslandTest fixture builds the sea, anchors the ship and
 * then looks up the running chapter, its island trigger and the human cove; that order matters,
 * since the lookups need a finished world. Its helpers moor the ship and let game time run, while
 * chests, gold and shop visits are raised as MissionManager events instead of being played out.
 * The tests on plain WorldTest remove or finish the first chapter themselves to reach a later one.
 */
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/kinds/BrinkoLootEntity.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/tutorial/UIToolTipBasic.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/missions/MissionManager.h"
#include "game/missions/story/Story_DefeatIsland.h"
#include "game/missions/story/Story_TutorialChapters.h"
#include "game/screens/story/UIPiratesCoveMenu.h"
#include "game/screens/story/UIStoryMissionMenu.h"
#include "game/screens/story/UIStoryTowerMenus.h"
#include "game/world/PiratesCove.h"
#include "game/world/triggers/Notifiers.h"
#include "tests/game/world/WorldTest.h"

namespace skerrow {
namespace {

/// The first chapter, from the cove's menu to the island.
class DabloonIslandTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Build();
        DropAnchor();
        Chapter = MissionManager::Instance->HasActiveMission<Story_DefeatIsland>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use Chapter,
        // Slot and Cove without checking them again.
        ASSERT_TRUE(Chapter);
        Slot = Chapter->GetIslandTrigger();
        Cove = PiratesCove::GetPirateCoveByLocale(E_WORLD_LOCALE::HUMAN);
        ASSERT_TRUE(Slot && Cove);
    }

    /// Opens the cove's menu and closes the picture window that it sends the player on with.
    void AskAtTheCove() const {
        // The ship lies three units from the cove before the menu opens, so this is the near case.
        // A menu opened far from the cove has a test of its own below.
        MoorAt(Cove->Self().Position() + Vec3(0, 0, -3));
        RunSeconds(1.1f);
        InGameHUD::Instance->OpenPiratesCoveMenu(false, "A hint");
        // A failed ASSERT leaves only this helper and not the test that called it. It is here so
        // that Confirm is not called on a window that never opened.
        ASSERT_TRUE(UIModalWindow_WithGraphic_Wide::CurrentWindow);
        UIModalWindow_WithGraphic_Wide::CurrentWindow->Confirm();
        RunFrames(2);
    }

    void ArriveAtTheIsland() const {
        // Nine units to the side of the island's trigger. Callers count on the 1.1 seconds being
        // enough for the chapter to notice the arrival and list the island's enemies.
        MoorAt(Slot->Self().Position() + Vec3(-9, 0, 0));
        RunSeconds(1.1f);
    }

    static bool IsFirstChapter() { return MissionManager::IsLoadedStoryMission(StoryMission::FirstMissionId); }
    // Reads the live profile. What is on disk can differ, so the tests load the saved profile
    // separately.
    static int Dabloons() { return Profile().PlayerInventory.CollectedDabloons; }

    Ref<Story_DefeatIsland> Chapter;
    Ref<IslandTrigger> Slot;
    Ref<PiratesCove> Cove;
};

// Both parts of the task are needed: with the two enemies sunk the chapter stays loaded and its
// amount stays 0, and the chest event then ends it.
TEST_F(DabloonIslandTest, TheCoveSendsThePlayerToTheIslandWhichPaysOnceForItsChestAndItsLastEnemy) {
    EXPECT_EQ(Chapter->Target, Cove->Self().Position());
    EXPECT_FALSE(Slot->CanGiveDabloonReward) << "the chapter pays the island's dabloon";
    AskAtTheCove();
    // The talk moves the target from the cove to the island, so the search starts afresh and the
    // flag must stay false until the ship arrives there.
    EXPECT_FALSE(Chapter->HasFoundTarget);
    EXPECT_EQ(Chapter->Target, Slot->Self().Position());
    EXPECT_EQ(Chapter->GetDescriptionForCaptainsLog(), Chapter->DescriptionInRange);
    EXPECT_FALSE(InGameHUD::Instance->Panel_PiratesCoveMenu->Self().IsActive()) << "the picture closes the menu";
    EXPECT_EQ(GameManager::GameIsPaused(), false);

    ArriveAtTheIsland();
    ASSERT_TRUE(Chapter->HasFoundTarget);
    ASSERT_EQ(Chapter->Enemies.size(), 2u);
    // Walks a copy, so that a kill which changes Chapter->Enemies cannot upset the loop.
    for (const Ref<BrinkoEnemy>& enemy : std::vector(Chapter->Enemies))
        enemy->Hit(9999, false, false, false);
    RunSeconds(1);
    EXPECT_TRUE(IsFirstChapter()) << "the chest is still to come";
    EXPECT_EQ(Chapter->CurrentAmount, 0);

    MissionManager::OnCollected.Raise(E_MISSION_COLLECT_TYPE::CHEST, 1);
    GameManager::TogglePause(true); // as the chest's own screen does
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("dabloon_upgrade"));
    EXPECT_EQ(Dabloons(), 0) << "paid a moment later";
    // The game is still paused here, so the dabloon has to land on a wait that also runs through a
    // pause.
    RunSeconds(0.3f);
    EXPECT_EQ(Dabloons(), 1) << "even behind the chest's screen";
    // Profiles are read in again, so that the check below sees the saved count and not the one in
    // play.
    PlayerProfile::RefreshSystemProfiles();
    const Ref<PlayerProfile> saved = PlayerProfile::GetProfile(Profile().PlayerName);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->PlayerInventory.CollectedDabloons, 1) << "on disk with the finished chapter";
    GameManager::TogglePause(false);
    MissionManager::OnCollected.Raise(E_MISSION_COLLECT_TYPE::CHEST, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(Dabloons(), 1) << "a later chest pays nothing";
    EXPECT_TRUE(InGameHUD::Instance->Panel_PiratesCoveMenu->ShowDabloonUpgradeButton);
    EXPECT_TRUE(InGameHUD::Instance->Panel_StoryMissionMenu->ShowDabloonUpgradeButton);
}

// The chapter is saved as done a moment before its dabloon lands; leaving the game in that moment must not lose it.
enum class Leaving { ToTheMenu, ByDying, ByClosingTheWindow };

// Builds on the same fixture, so each way of leaving starts from a freshly set up first chapter.
class DabloonIslandLeft : public DabloonIslandTest, public testing::WithParamInterface<Leaving> {};

TEST_P(DabloonIslandLeft, LeavingAsTheChapterEndsStillPaysItsDabloonOnce) {
    AskAtTheCove();
    ArriveAtTheIsland();
    for (const Ref<BrinkoEnemy>& enemy : std::vector(Chapter->Enemies))
        enemy->Hit(9999, false, false, false);
    RunSeconds(1);
    // Copied while the profile is loaded, because the path of the save is built from it after the
    // player has left.
    const std::string name = Profile().PlayerName;
    MissionManager::OnCollected.Raise(E_MISSION_COLLECT_TYPE::CHEST, 1);
    // Makes sure that the test is inside the gap between the chapter's end and its payment. No
    // time may run between the chest event and the leaving, or the dabloon would land in the
    // ordinary way.
    ASSERT_EQ(Dabloons(), 0);
    switch (GetParam()) {
    case Leaving::ToTheMenu: GameManager::Instance()->QuitGame(); break;
    case Leaving::ByDying: GameManager::Instance()->EndGame(); break;
    case Leaving::ByClosingTheWindow: Engine::Quit(); break;
    }
    // After the window is closed no more game time is run, so only the file is checked in that
    // case. In the other two a whole second passes, longer than the usual wait, so a payment made
    // both on leaving and after the wait would show as 2.
    if (GetParam() != Leaving::ByClosingTheWindow) {
        RunSeconds(1);
        EXPECT_EQ(Dabloons(), 1);
    }
    // Reads the file itself instead of the loaded profiles, so the dabloon must have reached the
    // disk in each of the three cases.
    const Held<PlayerProfile> saved =
        PlayerProfile::XmlToProfile(fmt::format("{}{}.brnk", PlayerProfile::InternalProfilePath(), name));
    EXPECT_EQ(saved->PlayerInventory.CollectedDabloons, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, DabloonIslandLeft,
                         testing::Values(Leaving::ToTheMenu, Leaving::ByDying, Leaving::ByClosingTheWindow));

TEST_F(DabloonIslandTest, AnIslandClearedAndLootedBeforeThePlayerIsSentThereEndsTheChapterOnArrival) {
    AskAtTheCove();
    MissionManager::OnCollected.Raise(E_MISSION_COLLECT_TYPE::CHEST, 1);
    EXPECT_EQ(Chapter->CurrentAmount, 1);
    // The chapter lists its enemies on arrival, so they are taken from the island's children here,
    // including those that are not active yet because the ship is still away.
    for (BrinkoEnemy* enemy : Slot->Self().GetAllInChildren<BrinkoEnemy>(Inactive::Include))
        enemy->Hit(9999, false, false, false);
    RunFrames(2);
    // The chest is counted and the enemies are gone, yet the chapter must wait for the player to
    // reach the island.
    EXPECT_TRUE(IsFirstChapter());
    ArriveAtTheIsland();
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("dabloon_upgrade"));
    RunSeconds(0.3f);
    EXPECT_EQ(Dabloons(), 1);
}

TEST_F(DabloonIslandTest, ACoveMenuOpenedFarAwayAfterTheDistanceTimerRanOutStillLeadsToTheIsland) {
    MoorAt(Slot->Self().Position() + Vec3(0, 0, -60));
    // Guards the setup: if the cove were within DISTANCE_CHECK of this place, nearness could set
    // HasFoundTarget and the timer would not be tested.
    ASSERT_GT(DistanceTo(Player().Self().Position(), Cove->Self().Position()),
              StoryMission_DistanceCheck::DISTANCE_CHECK);
    // Covers the chapter's starting delay as well as the search that follows it.
    RunSeconds(Chapter->Delay + 62);
    ASSERT_TRUE(Chapter->HasFoundTarget) << "given up on the cove";

    // Another cove's talk, far from the human one, sends the player on all the same.
    InGameHUD::Instance->OpenPiratesCoveMenu(false, "A hint");
    ASSERT_TRUE(UIModalWindow_WithGraphic_Wide::CurrentWindow);
    UIModalWindow_WithGraphic_Wide::CurrentWindow->Confirm();
    RunFrames(2);
    EXPECT_EQ(Chapter->Target, Slot->Self().Position());
    ArriveAtTheIsland();
    // The flag alone proves little, since the timer had already set it once. The filled enemy list
    // shows that the arrival itself was handled.
    EXPECT_TRUE(Chapter->HasFoundTarget);
    EXPECT_FALSE(Chapter->Enemies.empty()) << "the island's enemies are counted";
}

TEST_F(DabloonIslandTest, SailingOffTheIslandWithWorkLeftCallsThePlayerBackEveryTimeUntilItIsDone) {
    static constexpr std::string_view Warning = "Be sure to defeat all the enemies, ships and towers!";
    const auto told = [] { return IsAnnounced(Warning); };
    const auto visit = [this] {
        // Cleared on each visit, so that a warning left over from the first cannot pass for one
        // given on the second.
        UINotificationWindow::Notifications.clear();
        // About 6.4 units from the trigger, from offsets of 5 and 4, which counts as being at the
        // island. The second mooring, 40 units away, counts as sailing off.
        MoorAt(Slot->Self().Position() + Vec3(5, 0, -4));
        RunSeconds(1.1f);
        MoorAt(Slot->Self().Position() + Vec3(40, 0, 0));
        RunSeconds(2.1f);
    };
    AskAtTheCove();
    visit();
    EXPECT_TRUE(told());
    visit();
    EXPECT_TRUE(told()) << "and again on the next visit";

    // The reverse of the first test's order: the chest comes first and the last kill ends the
    // chapter.
    MissionManager::OnCollected.Raise(E_MISSION_COLLECT_TYPE::CHEST, 1);
    for (BrinkoEnemy* enemy : Slot->Self().GetAllInChildren<BrinkoEnemy>(Inactive::Include))
        enemy->Hit(9999, false, false, false);
    RunFrames(2);
    ASSERT_FALSE(IsFirstChapter());
    EXPECT_FALSE(Slot->Self().Get<BrinkoNotifyDistanceToTarget>()) << "nothing is left to do";
}

TEST_F(DabloonIslandTest, ARestartedChapterWhoseChestWasTakenOffersNoBoatAndHeadsBackToTheCove) {
    AskAtTheCove();
    MissionManager::OnCollected.Raise(E_MISSION_COLLECT_TYPE::CHEST, 1);
    const SavedMissionData saved = Chapter->GenerateSaveData();
    // Shows that the boat is there before the restart, so that its absence below is the restored
    // chapter's doing.
    ASSERT_TRUE(Slot->Self().GetInChildren<BrinkoLootEntity>(Inactive::Include));

    MissionManager& manager = *MissionManager::Instance;
    manager.RemoveMission(Chapter.Get());
    // The copy is held for the rest of the test and takes the saved data in place of the chapter
    // that was just removed.
    Held<Story_DefeatIsland> restored = CopyAsset(*Chapter);
    restored->SetData(saved);
    RunSeconds(1.2f);
    RunFrames(1);
    EXPECT_EQ(restored->CurrentAmount, 1);
    EXPECT_TRUE(restored->GoldBoatCollected);
    EXPECT_FALSE(Slot->Self().GetInChildren<BrinkoLootEntity>(Inactive::Include));
    // The save was made after the talk, when the target was already the island. The restored
    // chapter asks for the talk again.
    EXPECT_EQ(restored->Target, Cove->Self().Position());
}

TEST_F(DabloonIslandTest, OnceDoneTheIslandIsAnOrdinaryHumanOneInLaterRunsAndTheUpgradesStayOpen) {
    Chapter->CompleteMission();
    RunFrames(2);
    // Building again with the same profile stands for a later run, in which the first chapter is
    // already completed.
    Build();
    EXPECT_FALSE(World().GetIslandTrigger(E_WORLD_LOCALE::NONE, E_ISLAND_MODIFIER::DABLOON_ISLAND));
    // Times(0) turns Contains into the demand that none of the errors holds this text, so looking
    // for the missing island must not be reported as a failure.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Couldn't find island trigger")).Times(0));
    EXPECT_TRUE(InGameHUD::Instance->Panel_PiratesCoveMenu->ShowDabloonUpgradeButton);
    EXPECT_TRUE(InGameHUD::Instance->Panel_StoryMissionMenu->ShowDabloonUpgradeButton);
}

TEST_F(WorldTest, TheGoldBoatChapterIsPassedOverWithoutABoatAndEndsAtAChest) {
    Build();
    DropAnchor();
    MissionManager& manager = *MissionManager::Instance;
    manager.RemoveMission(manager.GetLoadedStoryMission());
    IslandTrigger& slot = *World().GetIslandTrigger(E_WORLD_LOCALE::NONE, E_ISLAND_MODIFIER::DABLOON_ISLAND);
    // The boat is removed, and a frame is run, before the chapter is given, because the chapter
    // looks for its boat when it starts.
    Destroy(slot.Self().GetInChildren<BrinkoLootEntity>(Inactive::Include)->Self());
    RunFrames(1);
    manager.GiveStoryMission("find_tutorial_gold_boat");
    EXPECT_FALSE(manager.GetLoadedStoryMission());
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("no gold boat in dabloon chunk")));

    // Spawned as a child of the island's slot, the same place from which the first boat was
    // removed.
    SpawnCopy(Resources::Require<SceneObject>("Units/Loot/GoldBoat"), slot.Self().Position(), Quat(), &slot.Self());
    manager.GiveStoryMission("find_tutorial_gold_boat");
    auto& chapter = *manager.HasActiveMission<Story_FindTutorialGoldBoat>();
    ASSERT_TRUE(chapter.GoldBoat);
    RunSeconds(chapter.Delay + 0.5f);
    EXPECT_TRUE(chapter.IsActive());
    // Gold is collected too, but it does not count here, and the chapter must still be loaded
    // afterwards.
    manager.OnCollected.Raise(E_MISSION_COLLECT_TYPE::GOLD, 10);
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("find_tutorial_gold_boat"));
    // Two chests arrive with no frame between them. The outcome must still be one finished
    // chapter, with nothing loaded after it.
    manager.OnCollected.Raise(E_MISSION_COLLECT_TYPE::CHEST, 1);
    manager.OnCollected.Raise(E_MISSION_COLLECT_TYPE::CHEST, 1);
    EXPECT_FALSE(manager.GetLoadedStoryMission()) << "the chapter ends the chain";
    EXPECT_EQ(Profile().GetStoryData(), (SavedStoryData{"find_tutorial_gold_boat", true, false}));
}

TEST_F(WorldTest, TheEquipChapterScoldsAfterAShopVisitWithoutTheNewItemsAndEndsTwoMinutesLater) {
    Build();
    DropAnchor();
    Player().GodMode = true;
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

    // The shop is closed twice in a row, which must still lead to a single ending and to the next
    // chapter in line.
    manager.OnShopMenuClosed.Raise();
    manager.OnShopMenuClosed.Raise();
    // Brackets the ending: one second before the limit the chapter is still loaded, and two
    // seconds later, one past the limit, it is done.
    RunSeconds(Story_EquipTutorialItems::SecondsUntilDone - 1);
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("equip_tutorial_items"));
    RunSeconds(2);
    EXPECT_TRUE(MissionManager::HasCompletedStoryMission("equip_tutorial_items"));
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("find_gold_boat"));
}

TEST_F(WorldTest, TheWizardsTaleCompletesTheChapterOnItsLastPageWhateverItsLength) {
    Build();
    DropAnchor();
    // The second tale starts on the chapter that the first one led to, so the order of the pairs
    // follows the story.
    for (const auto& [length, next] : {std::pair(3, "dabloon_upgrade"), std::pair(1, "equip_tutorial_items")}) {
        std::string pages, refs;
        // For a length of 3 this gives the children P0, P1 and P2 and a Pages list that refers to
        // them in that order.
        for (int page = 0; page < length; ++page) {
            pages += fmt::format("P{}: {{}}, ", page);
            refs += fmt::format("./P{}, ", page);
        }
        SceneObject& menu =
            Spawn(fmt::format("{{components: {{UIWizardTowerMenu: {{Pages: [{}]}}}}, children: {{{}}}}}", refs, pages));
        auto& tale = menu.Require<UIWizardTowerMenu>();
        int turned = 0;
        tale.OnPageLoadedEvent.Add(Owner(), [&](SceneObject&, int) { ++turned; });
        EXPECT_TRUE(GameManager::GameIsPaused());
        // The last valid index is length - 1, so this is the first page that does not exist. It
        // must not reach the listener either, or the count of turned pages would be off.
        tale.GoToPage(length);
        EXPECT_EQ(tale.PageIndex, 0) << "a page past the end is ignored";
        const std::string before = MissionManager::Instance->GetLoadedStoryMission()->ID;
        // With three pages, two calls reach the last page and the call after the loop completes
        // the chapter. With one page the loop does not run and that single call completes it.
        for (int confirm = 1; confirm < length; ++confirm)
            tale.GoToNextPage();
        EXPECT_EQ(MissionManager::Instance->GetLoadedStoryMission()->ID, before);
        tale.GoToNextPage();
        EXPECT_TRUE(MissionManager::IsLoadedStoryMission(next)) << length << " pages";
        EXPECT_EQ(turned, length - 1) << "the first page is shown before anyone listens";
        RunFrames(2);
        EXPECT_FALSE(GameManager::GameIsPaused());
    }
}

} // namespace
} // namespace skerrow
