#include "engine/animation/Spline.h"
#include "engine/animation/SplineMover.h"
#include "engine/physics/ShoreCollider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/kinds/Guards.h"
#include "game/bosses/gates/BossGate.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/trident/UITridentScreen.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMissionGiver.h"
#include "game/missions/story/BossChapters.h"
#include "game/missions/story/Story_FindGoldBoat.h"
#include "game/missions/story/Story_FishingHutChapters.h"
#include "game/missions/story/Story_PlaceChapters.h"
#include "game/missions/story/Story_VisitChapters.h"
#include "game/missions/zones/MissionKillZone.h"
#include "game/progression/barges/Barge.h"
#include "game/screens/story/UIStoryMissionMenu.h"
#include "game/screens/story/UIStoryTowerMenus.h"
#include "game/structures/CaptureZone.h"
#include "game/world/Interaction.h"
#include "game/world/PiratesCove.h"
#include "game/world/interactables/Interactables.h"
#include "game/world/map/Waypoint.h"
#include "game/world/pickups/SpawnCollectableOnDeath.h"
#include "game/world/volumes/ShopAccessVolume.h"
#include "game/world/volumes/TeleportVolume.h"
#include "tests/game/world/WorldTest.h"

namespace skerrow {
namespace {

/// The story past its opening, on the whole sea: a test jumps straight to the chapter it plays.
class StoryVoyage : public WorldTest {
protected:
    /// Every chapter before this one done, as a captain who had played them would have it.
    static void BuildAt(std::string_view id, bool expectRunning = true, int worldSeed = 7) {
        const int index = StoryMission::GetStoryIndex(id);
        ASSERT_GT(index, 0) << id;
        Profile().SaveStory(StoryMission::GetOrderedStoryMissions()[index - 1]->ID, true);
        Profile().SavedMissions.clear();
        Build(1, worldSeed);
        DropAnchor();
        Player().GodMode = true;
        if (expectRunning)
            ASSERT_TRUE(MissionManager::IsLoadedStoryMission(id));
    }

    template <class T>
    static T& Chapter() {
        const Ref<T> chapter = MissionManager::Instance->HasActiveMission<T>();
        EXPECT_TRUE(chapter);
        return *chapter;
    }

    /// The chapter's record as a restart finds it, restored onto a fresh copy in place of the running one.
    template <class T>
    static T& Restart(T& running) {
        MissionManager::SaveActiveMissions();
        const SavedMissionData saved = running.GenerateSaveData();
        MissionManager& manager = *MissionManager::Instance;
        manager.RemoveMission(&running);
        Destroy(running);
        Held<T> restored = CopyAsset(*As<T>(StoryMission::GetStoryMission(running.ID)));
        restored->Giver = running.Giver;
        restored->SetData(saved);
        T& copy = *restored;
        manager.ActiveMissions.push_back(std::move(restored));
        return copy;
    }

    static void SinkAll(const std::vector<Ref<BrinkoEnemy>>& enemies) {
        for (const Ref<BrinkoEnemy>& enemy : enemies)
            if (enemy && enemy->Health() > 0)
                enemy->Hit(enemy->Health() + 9999, false, false, false);
    }
};

// The wizard's bag of gems is saved as paid with the gems themselves, so a captain who closes the game on its page
// and comes back is not paid twice.
TEST_F(StoryVoyage, TheCrystalBallsGemsArePaidOnceOverARestart) {
    BuildAt("deliver_crystal_ball");
    auto* chapter = &Chapter<Story_DeliverCrystalBall>();
    EXPECT_TRUE(chapter->SpawnedBarge) << "the barge is in tow from the start";
    const Ref<Interactable_WizardTower> tower =
        World().Self().GetInChildren<Interactable_WizardTower>(Inactive::Include);
    ASSERT_TRUE(tower);
    const auto readToTheGems = [&] {
        tower->OnInteract();
        const Ref<UIWizardTowerMenu> menu = InGameHUD::Instance->Self().GetInChildren<UIWizardTowerMenu>();
        EXPECT_TRUE(menu);
        if (menu)
            menu->GoToNextPage();
        return menu;
    };
    RunSeconds(chapter->Delay + 0.5f);
    const int emeralds = Profile().PlayerInventory.GetCurrencyAmount(E_CURRENCY_TYPE::EMERALD);
    Ref<UIWizardTowerMenu> menu = readToTheGems();
    EXPECT_EQ(Profile().PlayerInventory.GetCurrencyAmount(E_CURRENCY_TYPE::EMERALD), emeralds + 8);
    EXPECT_TRUE(UiInput::IgnoreAll) << "the bag shows a moment before the page turns";
    RunSeconds(3.1f);
    EXPECT_FALSE(UiInput::IgnoreAll);
    const auto saved = std::ranges::find(Profile().SavedMissions, chapter->ID, &SavedMissionData::ID);
    ASSERT_NE(saved, Profile().SavedMissions.end());
    EXPECT_EQ(saved->CurrentProgress, 1) << "the mark that the gems are paid is in the same save";

    // Closed on that page: the next run restores the chapter and the tower opens its pages again.
    Destroy(menu->Self());
    Barge::RemoveBarge(chapter->SpawnedBarge.Get()); // gone with the scene
    RunFrames(2);
    chapter = &Restart(*chapter);
    RunSeconds(4.5f);
    menu = readToTheGems();
    EXPECT_EQ(Profile().PlayerInventory.GetCurrencyAmount(E_CURRENCY_TYPE::EMERALD), emeralds + 8);
    menu->GoToNextPage();
    EXPECT_EQ(menu->Pages[Story_DeliverCrystalBall::InfoPage]->GetInChildren<Label>()->Text, chapter->SpecificInfo);
    menu->GoToNextPage();
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("kill_evil_tower"));
    EXPECT_TRUE(Barge::Barges().empty()) << "the barge is cast off";
}

// A restarted portal chapter has seen its start message in an earlier run: its timer opens the portals all the same.
TEST_F(StoryVoyage, ARestartedPortalChapterStillOpensItsPortalsAndEndsAtTheJump) {
    BuildAt("use_portal");
    auto* chapter = &Chapter<Story_UsePortal>();
    RunSeconds(chapter->Delay + 0.5f);
    chapter = &Restart(*chapter);
    ASSERT_TRUE(chapter->HasTimerExpired);
    RunSeconds(4.5f);
    ASSERT_TRUE(chapter->FirstPortal && chapter->SecondPortal);
    EXPECT_TRUE(chapter->FirstPortal->CanTeleport);
    EXPECT_EQ(chapter->FirstPortal->OutPutTransform.Get(), &chapter->SecondPortal->Self());
    EXPECT_TRUE(chapter->Point) << "the ship is far from the portal";
    chapter->FirstPortal->OnPortalUsed.Raise(*chapter->FirstPortal);
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("kill_dwarf_mech"));
}

// Listening for the boss's chest from arrival: taken before the lair's last enemy sinks, it still counts.
TEST_F(StoryVoyage, TheBossChestCountsInEitherOrderAndOnlyForItsOwnBoss) {
    for (const bool chestFirst : {true, false}) {
        BuildAt("kill_boss_broadside");
        auto& chapter = Chapter<Story_KillBoss_Broadside>();
        const Ref<IslandTrigger> lair = chapter.GetIslandTrigger();
        ASSERT_TRUE(lair);
        MoorAt(lair->Self().Position() + Vec3(0, 0, -30));
        RunSeconds(1.1f);
        ASSERT_TRUE(chapter.HasFoundTarget);
        ASSERT_FALSE(chapter.Enemies.empty());
        MissionManager::Instance->OnBossChestCollected.Raise(E_BOSS_TYPE::SHARK);
        EXPECT_FALSE(chapter.HasCollectedChest()) << "another boss's chest";
        if (chestFirst)
            MissionManager::Instance->OnBossChestCollected.Raise(E_BOSS_TYPE::BROADSIDE);
        SinkAll(chapter.Enemies);
        RunSeconds(1);
        EXPECT_EQ(MissionManager::IsLoadedStoryMission("kill_boss_bullet_hell"), chestFirst);
        if (!chestFirst) {
            MissionManager::Instance->OnBossChestCollected.Raise(E_BOSS_TYPE::BROADSIDE);
            EXPECT_TRUE(MissionManager::IsLoadedStoryMission("kill_boss_bullet_hell"));
        }
        TakeErrors();
    }
}

// The chest taken and the game left before the lair was cleared: the world builds no lair for a boss beaten at the
// captain's level, and the chapter ends without it.
TEST_F(StoryVoyage, ABossChapterWhoseLairIsGoneEndsOnceItsBossIsBeatenAtThePlayersLevel) {
    Profile().KillBoss(E_BOSS_TYPE::BROADSIDE);
    BuildAt("kill_boss_broadside", false);
    RunSeconds(1);
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("kill_boss_bullet_hell"));
}

// The trident comes eight seconds after the crab's chapter; a captain who sank or left meanwhile gets it next run.
TEST_F(StoryVoyage, TheTridentScreenComesAgainNextRunUntilTheTridentIsOwnedOrTheStoryIsOver) {
    struct Case {
        std::string_view savedChapter;
        bool ownsTrident;
        bool screen;
    };
    for (const Case& run : {Case{"kill_boss_crab", false, true}, Case{"kill_boss_crab", true, false},
                            Case{"kill_final_boss", false, false}}) {
        Profile().SaveStory(std::string(run.savedChapter), true);
        Profile().SavedMissions.clear();
        if (run.ownsTrident)
            Profile().PlayerInventory.GiveItem("trident", 1);
        Build();
        EXPECT_FALSE(Scene::Find<UITridentScreen>());
        RunSeconds(Story_KillBoss_Crab::TridentScreenDelay + 0.5f);
        const Ref<UITridentScreen> screen = Scene::Find<UITridentScreen>();
        EXPECT_EQ(static_cast<bool>(screen), run.screen) << run.savedChapter << run.ownsTrident;
        if (screen)
            Destroy(screen->Self());
        RunFrames(2);
    }
}

TEST_F(StoryVoyage, TheGateAnswersItsChapterOnceAndThenSpeaksForItsBoss) {
    BuildAt("find_boss_gate");
    auto& chapter = Chapter<Story_FindBossGate>();
    ASSERT_TRUE(chapter.Gate);
    const Ref<Interaction> button = chapter.Gate->InteractionComp;
    ASSERT_TRUE(button);
    button->OnInteract();
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("kill_boss_broadside"));
    RunFrames(2);
    button->OnInteract();
    RunFrames(2);
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("kill_boss_broadside")) << "completed once";
    EXPECT_TRUE(MissionManager::HasCompletedStoryMission("find_boss_gate"));
}

// The thanks follow the first crab sunk, even one sunk before the attack began.
TEST_F(StoryVoyage, TheFishermenThankTheShipForTheFirstCrabSunkEvenBeforeTheAttackBegan) {
    for (const bool early : {true, false}) {
        BuildAt("kill_crab_monster");
        RunSeconds(1.2f); // the hut joins the world a moment after the sea scene starts
        auto& chapter = Chapter<Story_KillCrabMonster>();
        ASSERT_TRUE(chapter.MissionZone && chapter.StoryGiver);
        // The chapter is gone once its thanks are closed; the hut stays.
        const Ref<StoryMissionGiver> hut = chapter.StoryGiver;
        EXPECT_FALSE(hut->Self().Get<Interaction>()) << "the hut is shut while the crabs come";
        const auto guards = chapter.MissionZone->Entities;
        ASSERT_FALSE(guards.empty());
        MoorAt(chapter.MissionZone->Self().Position() + Vec3(0, 0, -3));
        RunFrames(3);
        if (early)
            guards.front()->Hit(guards.front()->Health() + 9999, false, false, false);
        RunSeconds(chapter.Delay + 0.5f);
        if (!early) {
            EXPECT_EQ(chapter.StoryState, E_STORY_STATE::STARTED);
            guards.front()->Hit(guards.front()->Health() + 9999, false, false, false);
        }
        EXPECT_EQ(chapter.StoryState, E_STORY_STATE::COMPLETED);
        Player().SetHealth(10);
        RunSeconds(Story_KillCrabMonster::THANK_YOU_MESSAGE_DELAY + 0.5f);
        EXPECT_EQ(Player().Health(), Player().MaxHealth());
        EXPECT_TRUE(InGameHUD::Instance->Panel_StoryMissionMenu->Self().IsActive());
        InGameHUD::Instance->Panel_StoryMissionMenu->CloseMenu();
        RunFrames(2);
        EXPECT_TRUE(MissionManager::IsLoadedStoryMission("capture_tutorial_structure"));
        EXPECT_TRUE(Profile().GetStoryData().CanStartMissions);
        ASSERT_TRUE(hut);
        EXPECT_TRUE(hut->Self().Get<Interaction>()) << "the hut opens again";
        TakeErrors();
    }
}

// On this world the seed sets a harbour on the convoy's lane: the galleon sails round its shore and jetty, where the
// ship can keep close, and not through the land.
TEST_F(StoryVoyage, TheConvoySailsRoundAHarbourThatTheWorldSetsOnItsLane) {
    BuildAt("find_gold_boat", true, 41104);
    auto& chapter = Chapter<Story_FindGoldBoat>();
    RunSeconds(chapter.Delay + 0.5f);
    ASSERT_TRUE(chapter.GoldBoatPath && chapter.GoldBoat);
    std::vector<Volume> shores;
    for (const Ref<ShopAccessVolume>& harbour : Scene::FindAll<ShopAccessVolume>())
        for (const Ref<ShoreStretch>& stretch : harbour->ShopTransform->GetAllInChildren<ShoreStretch>())
            shores.push_back(stretch->WorldVolume());
    const SceneObject& route = chapter.GoldBoatPath->Self();
    const auto aground = [&](Vec3 place) {
        const Volume hull = Volume::Sphere(WithY(place, 0), 0.6f);
        return std::ranges::any_of(shores, [&](const Volume& shore) { return shore.Overlaps(hull); });
    };
    const auto groundings = [&](const std::vector<Vec3>& points) {
        const Spline line(points, false);
        int count = 0;
        for (float along = 0; along <= line.Length(); along += 0.25f)
            count += aground(route.ToWorld(line.PositionAt(along)));
        return count;
    };
    ASSERT_GT(groundings(chapter.Medium_GoldBoatPathPrefab->LocalPoints()), 0) << "the lane as drawn runs over land";
    EXPECT_EQ(groundings(chapter.GoldBoatPath->LocalPoints()), 0);
    EXPECT_FALSE(aground(chapter.GoldBoat->Self().Position())) << "it waits on the water";
    TakeErrors();
}

// The convoy sets off without a ship that never comes, then sails only while she keeps close to the galleon.
TEST_F(StoryVoyage, TheConvoySetsOffAloneAfterAMinuteAndThenSailsOnlyWhileTheShipKeepsClose) {
    BuildAt("find_gold_boat");
    auto& chapter = Chapter<Story_FindGoldBoat>();
    RunSeconds(chapter.Delay + 0.5f);
    ASSERT_TRUE(chapter.GoldBoat && chapter.GoldBoatGuards[0] && chapter.GoldBoatGuards[1]);
    SplineMover& galleon = *chapter.GoldBoat;
    MoorAt(galleon.Self().Position() + Vec3(0, 0, 60));
    RunSeconds(30);
    EXPECT_FALSE(galleon.IsMoving()) << "it waits a minute for the ship";
    RunSeconds(31);
    EXPECT_TRUE(chapter.Point) << "and sets off, marked, without her";
    RunSeconds(1.1f);
    EXPECT_FALSE(galleon.IsMoving()) << "then waits where it is while she is far";
    MoorAt(galleon.Self().Position() + Vec3(0, 0, -5));
    RunSeconds(1.1f);
    EXPECT_TRUE(galleon.IsMoving());
    EXPECT_TRUE(chapter.GoldBoatGuards[0]->IsMoving() && chapter.GoldBoatGuards[1]->IsMoving());
    EXPECT_GT(Distance(chapter.GoldBoatGuards[0]->Self().Position(), galleon.Self().Position()), 1.5f)
        << "the three sail in a row";
    EXPECT_EQ(DistanceTo(chapter.Point->TargetPosition(), galleon.Self().Position()) < 2, true) << "the mark follows";

    auto* dropper = galleon.Self().GetInChildren<SpawnCollectableOnDeath_Chest>(Inactive::Include);
    ASSERT_TRUE(dropper && dropper->OnCollected);
    dropper->OnCollected();
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("summon_to_fishing_hut"));
    RunFrames(1);
    EXPECT_FALSE(chapter.GoldBoatPath) << "the route goes with the chapter";
    TakeErrors();
}

// Only the southern fishermen's menu answers their call; the skull's does not.
TEST_F(StoryVoyage, OnlyTheCallingHutsMenuEndsTheSummons) {
    BuildAt("summon_to_fishing_hut");
    RunSeconds(Chapter<Story_SummonToFishingHut>().Delay + 0.5f);
    ChunkManager& world = World();
    for (const std::string_view id : {"npc_human", "npc_south"}) {
        MissionGiverBase::Current = world.GetStoryGiverByID(id);
        MissionManager::Instance->OnStoryMenuOpened.Raise();
        EXPECT_EQ(MissionManager::IsLoadedStoryMission("kill_crab_monster"), id == "npc_south") << id;
    }
    MissionGiverBase::Current = nullptr;
}

// The fort site's guards are counted from when the ship comes close; sinking them all only brings a word, and the
// capture is what ends the chapter.
TEST_F(StoryVoyage, TheFortSitesGuardsBringAWordWhenSunkAndOnlyTheCaptureEndsTheChapter) {
    BuildAt("capture_tutorial_structure");
    auto& chapter = Chapter<Story_CaptureTutorialStructure>();
    ASSERT_TRUE(chapter.Zone);
    const Vec3 site = chapter.Zone->Self().Position();
    MoorAt(site + Vec3(0, 0, -20));
    RunSeconds(1.5f);
    EXPECT_TRUE(chapter.Enemies.empty()) << "too far to see the guards";
    MoorAt(site + Vec3(0, 0, -8));
    RunSeconds(1.5f);
    ASSERT_FALSE(chapter.Enemies.empty());
    UINotificationWindow::Notifications.clear();
    for (const Ref<BrinkoEnemy_Guard>& guard : std::vector(chapter.Enemies)) {
        guard->GodMode = false;
        guard->Hit(guard->Health() + 9999, false, false, false);
    }
    RunFrames(2);
    EXPECT_TRUE(IsAnnounced(chapter.MissionComplete));
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("capture_tutorial_structure")) << "the site is not yet taken";
    chapter.Zone->OnCapatured.Raise(chapter.Zone.Get());
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("necromancer_meeting"));
}

// A call to a hut or a cove is answered by a menu closed once the chapter has begun, not by one closed while it waits;
// the cove's call comes from the cove nearest the ship when it begins.
TEST_F(StoryVoyage, ACallIsAnsweredOnlyByAMenuClosedAfterItBegins) {
    {
        BuildAt("find_human_skull_hut");
        auto& chapter = Chapter<Story_FindHumanSkullHut>();
        MissionManager::Instance->OnStoryMenuClosed.Raise();
        ASSERT_TRUE(MissionManager::IsLoadedStoryMission("find_human_skull_hut"));
        RunSeconds(chapter.Delay + 0.5f);
        EXPECT_TRUE(chapter.Point);
        MissionManager::Instance->OnStoryMenuClosed.Raise();
        EXPECT_FALSE(MissionManager::IsLoadedStoryMission("find_human_skull_hut"));
    }
    {
        BuildAt("summoned_by_pirates_cove");
        auto& chapter = Chapter<Story_SummonedByPiratesCove>();
        MissionManager::Instance->OnPiratesCoveMenuClosed.Raise();
        ASSERT_TRUE(MissionManager::IsLoadedStoryMission("summoned_by_pirates_cove"));
        // Sails off while the chapter waits, to lie by the cove furthest from where it was given.
        const Vec3 given = Player().Self().Position();
        const std::vector<Ref<PiratesCove>> coves = Scene::FindAll<PiratesCove>();
        ASSERT_GT(coves.size(), 1u);
        const Ref<PiratesCove> far = std::ranges::max(
            coves, {}, [&](const Ref<PiratesCove>& cove) { return DistanceTo(given, cove->Self().Position()); });
        MoorAt(far->Self().Position() + Vec3(0, 0, -10));
        RunSeconds(chapter.Delay + 0.5f);
        ASSERT_TRUE(chapter.Point);
        EXPECT_LT(DistanceTo(chapter.Point->TargetPosition(), far->Self().Position()), 1) << "the cove nearest now";
        EXPECT_TRUE(far->ShouldShowStoryText);
        MissionManager::Instance->OnPiratesCoveMenuClosed.Raise();
        EXPECT_FALSE(MissionManager::IsLoadedStoryMission("summoned_by_pirates_cove"));
    }
}

TEST_F(StoryVoyage, ACaptainWhoAlreadyHoldsAStructureIsNeverSentToTheFortSite) {
    Profile().SavedStructures.push_back(
        SavedStructureData{.Id = "bank_1", .Locale = E_WORLD_LOCALE::HUMAN, .Position = Vec3(0, 0, -150)});
    BuildAt("capture_tutorial_structure", false);
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("necromancer_meeting"));
    TakeErrors();
}

} // namespace
} // namespace skerrow
