/*
 * Exercises missions from offer to pay, against a live manager, one hut and a real profile file. A
 * side mission enters the catalogue, is drawn by the hut as an offer, waits in the manager's queue
 * and becomes active when the queue is given; kill events then count it to its end. Story chapters
 * run beside it, and each change is checked in the active list, the saved records, the currency or
 * the file on disk. Initialize is called again whenever a test needs a new run, and what it
 * restores comes from the profile, so a test sets the catalogue and the saved story first.
 */
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/missions/BrinkoGameDirector.h"
#include "game/missions/GameEvent.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/screens/story/UIMissionMenu.h"
#include "tests/support/SeaTest.h"

#include <filesystem>
#include <set>

namespace skerrow {

/// A small side mission: sink a number of enemies. It counts its cancels, which would take back a loan.
class Mission_TestSinking : public Mission {
    REFLECTED(Mission_TestSinking);

public:
    // Counted on the class and not on the mission, because the one that runs may be a copy of the
    // catalogue's asset or one restored from a record.
    static inline int Cancels = Resettable(Cancels, 0);

    std::string GetDescription() const override { return "Sink a few of them"; }
    void Initialize() override { Listen(); }
    // A restored mission subscribes here, after the base class has taken over the saved data, so
    // that the next kill counts on top of the restored progress.
    void SetData(const SavedMissionData& data) override {
        Mission::SetData(data);
        Listen();
    }
    void OnMissionCancelled() override { ++Cancels; }

private:
    void Listen() {
        // The progress is raised before the notification and the check, so both see the new
        // amount. With three wanted, the first two kills leave 1 and 2, and the third reaches 3
        // and completes the mission inside the event itself; a test can therefore look at the
        // result straight after Sink.
        MissionManager::OnEnemyKilled.Add(this, [this] {
            UpdateCurrentAmount(1);
            MissionManager::Instance->ThrowMissionProgressNotification();
            if (CurrentAmount >= RequiredAmount)
                CompleteMission();
        });
    }
};

REFLECT(Mission_TestSinking, Mission);

namespace {

// Both ends of each range are equal, which fixes the amounts and leaves only the choice of lines
// to chance: three kills, and at the low level 12 gold (rounded to 10), 2 emeralds and 10 XP. The
// high range of XP is zero, so only gold and emeralds can be drawn for a high reward.
constexpr std::string_view SinkThree = R"({ID: sink_three, Difficulty: HARD, Amount: [3, 3], DisplayName: Sink Three,
    Bonuses: [{Reward: GOLD, RangeLow: [12, 12], RangeHigh: [52, 52]}, {Reward: EMERALD, RangeLow: [2, 2],
    RangeHigh: [7, 7]}, {Reward: XP, RangeLow: [10, 10], RangeHigh: [0, 0]}]})";

/// A run with the mission manager and the director and one hut nearby, past the story's island. The open water has
/// no islands, so the story stands at its second chapter, which needs none.
class Missions : public SeaTest {
protected:
    Missions() : SeaTest(Launch::Later) {
        SetSail();
        DropAnchor();
        Game().CurrentLocale = E_WORLD_LOCALE::HUMAN;
        Spawn("{components: {MissionManager: , BrinkoGameDirector: }}");
        Hut = &SpawnAt<MissionGiver>("Places/MissionHut", {0, 0, 30});
        // The hut searches match huts against the game's current locale, so the hut needs the same
        // one as was set above to be found.
        Hut->Locale = E_WORLD_LOCALE::HUMAN;
        MissionGiver::Register(*Hut);
        // With the first chapter saved as done, Initialize goes on to the second, the one that
        // Chapter names.
        Profile().SavedStory = {StoryMission::FirstMissionId, true, false};
        // The huts' own jobs stay out: these tests draw from the missions that they add.
        std::erase_if(Catalogue(), [](const Ref<Mission>& mission) { return !As<StoryMission>(mission); });
    }

    // Casts the const off the shared list itself, so that erasing from it and adding to it changes
    // what the manager and the huts draw from. A copy would leave their draws as they were.
    static std::vector<Ref<Mission>>& Catalogue() {
        return const_cast<std::vector<Ref<Mission>>&>(Mission::AllMissions());
    }

    static inline const std::string Chapter = "dabloon_upgrade";

    static MissionManager& Manager() { return *MissionManager::Instance; }

    /// Adds a mission to the catalogue for this test.
    template <class T = Mission_TestSinking>
    T& AddToCatalogue(std::string_view yaml) {
        T& mission = BuildAsset<T>(yaml);
        Catalogue().push_back(&mission);
        return mission;
    }

    // Raises the kill event alone, with no enemy in the water. The player fills the event's
    // argument, which the handler of Mission_TestSinking does not take.
    static void Sink() { MissionManager::OnEnemyKilled.Raise(Player()); }

    // Reads the records of the profile in memory. Tests that care about what has reached the file
    // load it with XmlToProfile instead.
    static std::vector<std::string> SavedIds() {
        std::vector<std::string> ids;
        for (const SavedMissionData& record : Profile().SavedMissions)
            ids.push_back(record.ID);
        return ids;
    }

    // Gives the first active mission that is no story chapter, or null when there is none. Empty
    // entries in the list are passed over.
    static Mission* SideMission() {
        for (Mission* mission : Manager().ActiveMissions)
            if (mission && !As<StoryMission>(mission))
                return mission;
        return nullptr;
    }

    Ref<MissionGiver> Hut;
};

TEST_F(Missions, ASideMissionIsOfferedGivenCountedSavedRestoredCompletedAndPaidOnce) {
    AddToCatalogue(SinkThree);
    MissionManager::Initialize();
    ASSERT_TRUE(MissionManager::IsLoadedStoryMission(Chapter));

    // Offered: the only side mission is HARD, so every drawn difficulty falls back to it.
    Hut->OnPlayerEnteredTrigger();
    Hut->StartSummonPlayer();
    // The single catalogue mission yields both offers, the first with the high reward and the
    // second with the low one.
    ASSERT_EQ(Hut->Missions.size(), 2u);
    Held<Mission> offer = Hut->Missions[0];
    EXPECT_TRUE(offer->Reward->IsHighReward);
    EXPECT_FALSE(Hut->Missions[1]->Reward->IsHighReward);
    EXPECT_EQ(offer->RequiredAmount, 3);
    EXPECT_EQ(offer->Giver.Get(), Hut.Get());
    // The tolerance is in days: 0.0001 of a day is 8.64 seconds, room enough for the time between
    // the draw and this check.
    EXPECT_NEAR((offer->Expiration - Clock::Now()).TotalDays(), 1, 1e-4);

    // Given when the hut's menu closes.
    Manager().AddQueuedMission(*offer);
    // Queued twice on purpose: the same offer may stand in the queue only once, or closing the
    // menu would give it twice.
    Manager().AddQueuedMission(*offer);
    EXPECT_EQ(Manager().QueuedMissions.size(), 1u);
    Manager().GiveQueuedMissions();
    ASSERT_EQ(SideMission(), offer.Get());
    EXPECT_TRUE(Manager().QueuedMissions.empty());
    EXPECT_EQ(Hut->State(), E_MISSION_GIVER_STATE::MISSION);
    EXPECT_EQ(Hut->Missions.size(), 1u) << "the taken offer leaves the hut";
    EXPECT_THAT(SavedIds(), testing::UnorderedElementsAre(Chapter, "sink_three"));

    // Counted, and saved with each step.
    Sink();
    Sink();
    EXPECT_EQ(offer->GetProgressString(), "2/3");
    // Copying the shared pointers keeps the drawn lines alive after the offer is destroyed below.
    // They are compared with the restored reward and later used to work out the pay.
    const std::vector<std::shared_ptr<MissionBonus>> lines = offer->Reward->Bonuses;

    // Restored from the file in a new run: the same progress and reward, and the chapter is not given twice.
    Destroy(*std::exchange(offer, nullptr));
    RunFrames();
    PlayerProfile::SaveProfile();
    PlayerProfile::RefreshSystemProfiles();
    PlayerProfile::LoadProfile(Profile().PlayerName);
    MissionManager::Initialize();
    Mission* restored = SideMission();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->GetProgressString(), "2/3");
    EXPECT_EQ(restored->Giver.Get(), Hut.Get());
    ASSERT_EQ(restored->Reward->Bonuses.size(), lines.size());
    // The saved text of a line holds its kind and its amount, so equal texts mean that the reward
    // was restored and not drawn anew.
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(restored->Reward->Bonuses[i]->GenerateSaveData(), lines[i]->GenerateSaveData());
    EXPECT_EQ(std::ranges::count_if(Manager().ActiveMissions, [](Mission* m) { return As<StoryMission>(m); }), 1);

    // Completed at the third kill: paid once, removed, saved, and the hut goes back to idle.
    const Currency before = Profile().PlayerInventory.GetCurrency();
    Sink();
    EXPECT_FALSE(SideMission());
    EXPECT_THAT(SavedIds(), testing::ElementsAre(Chapter));
    EXPECT_EQ(Hut->State(), E_MISSION_GIVER_STATE::STORY);
    // Which lines were drawn is up to chance, so the expected purse is summed from the lines kept
    // above. An XP line adds nothing here, since it is no currency.
    Currency paid = before;
    for (const auto& line : lines)
        if (line->BonusType() == E_MISSION_BONUS_TYPE::GOLD)
            paid.Gold += line->Amount;
        else if (line->BonusType() == E_MISSION_BONUS_TYPE::EMERALD)
            paid.Emerald += line->Amount;
    EXPECT_EQ(Profile().PlayerInventory.GetCurrency(), paid);

    // A cancel after the end, as a timed cancel would send every frame, and a late kill do nothing.
    Manager().CancelMission(restored);
    Manager().CancelMission(restored);
    Sink();
    RunFrames(2);
    // The mission ended by completion, so OnMissionCancelled must not run even though
    // CancelMission was called twice; a mission that takes back a loan there would otherwise
    // charge for a job well done.
    EXPECT_EQ(Mission_TestSinking::Cancels, 0);
    EXPECT_EQ(Profile().PlayerInventory.GetCurrency(), paid);
    EXPECT_THAT(SavedIds(), testing::ElementsAre(Chapter));
}

TEST_F(Missions, ACancelEndsAMissionOnceWithoutPayAndSavesTheRecordsWithoutIt) {
    Mission& sinking = AddToCatalogue(SinkThree);
    MissionManager::Initialize();
    const Held<Mission> copy = CopyAsset(sinking);
    // No hut has drawn this copy, so its amount and reward are drawn here. The amount becomes 3,
    // which is why the single kill further down could not have completed it anyway; the purse
    // check there guards against pay from the cancel as well.
    copy->SetMissionRewards(true, false);
    Manager().GiveMission(copy);
    EXPECT_EQ(copy->Giver.Get(), nullptr) << "given away from any hut, it keeps the offer's own giver";
    Manager().GiveMission(copy);
    EXPECT_EQ(std::ranges::count(Manager().ActiveMissions, copy), 1) << "a running mission is not given twice";

    const Currency before = Profile().PlayerInventory.GetCurrency();
    Manager().CancelMission(copy);
    Manager().CancelMission(copy);
    EXPECT_EQ(Mission_TestSinking::Cancels, 1);
    EXPECT_FALSE(SideMission());
    EXPECT_THAT(SavedIds(), testing::ElementsAre(Chapter));
    Sink();
    EXPECT_EQ(Profile().PlayerInventory.GetCurrency(), before);

    // A null mission is refused with a logged error. ElementsAre admits exactly one, so the
    // repeated gives and cancels above must have logged none.
    Manager().GiveMission(nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Tried to give NULL mission")));
}

TEST_F(Missions, ARewardOfSeveralLinesReachesTheFileInOneWriteWithTheMissionsEnd) {
    Mission& sinking = AddToCatalogue(SinkThree);
    MissionManager::Initialize();
    const Held<Mission> copy = CopyAsset(sinking);
    copy->SetMissionRewards(false, false);
    // The draw above is still needed for the amount of 3; only its random reward is replaced, by
    // three known lines. The XP line stands between the two currencies and is worth twice
    // PlayerMaxXP, enough for a level-up in the middle of the pay.
    copy->Reward = std::make_shared<MissionReward>(false);
    // A level-up in the middle writes the file of its own accord, and so did each currency line.
    for (const auto [type, amount] : {std::pair{E_MISSION_BONUS_TYPE::GOLD, 50},
                                      {E_MISSION_BONUS_TYPE::XP, Profile().PlayerMaxXP * 2},
                                      {E_MISSION_BONUS_TYPE::EMERALD, 3}}) {
        copy->Reward->Bonuses.push_back(MissionBonus::GetBonus(type));
        copy->Reward->Bonuses.back()->Amount = amount;
    }
    Manager().GiveMission(copy);
    Sink();
    Sink();
    RunSeconds(2);
    // Makes sure that the file already holds the chapter and this mission before the pay begins.
    // With an older file the comparisons in the handler below would prove nothing.
    ASSERT_EQ(PlayerProfile::XmlToProfile(PlayerProfile::ProfileFilePath(Profile().PlayerName))->SavedMissions.size(),
              2u);
    const Currency before = Profile().PlayerInventory.GetCurrency();
    const int level = Profile().PlayerLevel;

    // Whenever the game is killed, the file holds the mission under way and none of its pay, or all of it and no
    // mission.
    const std::string file = PlayerProfile::ProfileFilePath(Profile().PlayerName);
    // Loads the file afresh at each call, so it shows what a killed game would find and not the
    // profile in memory.
    const auto onDisk = [&] { return PlayerProfile::XmlToProfile(file); };
    int looks = 0;
    // Runs in the middle of CompleteMission, each time a currency line is paid. At that moment the
    // purse in memory has changed already, but the file must still show the old purse, the old
    // level and both records.
    Inventory::OnCurrencyUpdated.Add(Owner(), [&] {
        ++looks;
        const Held<PlayerProfile> saved = onDisk();
        EXPECT_EQ(saved->PlayerInventory.GetCurrency(), before) << "line " << looks;
        EXPECT_EQ(saved->PlayerLevel, level) << "line " << looks;
        EXPECT_EQ(saved->SavedMissions.size(), 2u) << "line " << looks;
    });
    Sink();
    // The handler captures locals of this test by reference and expects the old state on disk, so
    // it is taken off before anything else can raise the event.
    Inventory::OnCurrencyUpdated.RemoveAll(Owner());
    // Gold and emeralds each change the purse, which makes two looks at least. With none, the
    // checks inside the handler would have passed without running.
    EXPECT_GE(looks, 2);

    const Held<PlayerProfile> saved = onDisk();
    EXPECT_EQ(saved->PlayerInventory.GetCurrency(), Profile().PlayerInventory.GetCurrency());
    EXPECT_EQ(saved->PlayerInventory.GetCurrency().Emerald, before.Emerald + 3);
    EXPECT_GT(saved->PlayerLevel, level);
    EXPECT_THAT(SavedIds(), testing::ElementsAre(Chapter));
    ASSERT_EQ(saved->SavedMissions.size(), 1u);
    EXPECT_EQ(saved->SavedMissions[0].ID, Chapter);
}

TEST_F(Missions, AnOfferWithoutAnyMissionToDrawIsLeftOut) {
    MissionManager::Initialize();
    // The fixture has emptied the catalogue of side missions and this test adds none, so the pool
    // is empty, and the hut must end up with no offers instead of blank ones.
    EXPECT_TRUE(Manager().RequestMissionPool(*Hut).empty());
    Hut->StartSummonPlayer();
    EXPECT_TRUE(Hut->Missions.empty());
}

TEST_F(Missions, AnOfferPickedBeforeTheShipSankIsNotGivenWhenTheMenuCloses) {
    AddToCatalogue(SinkThree);
    MissionManager::Initialize();
    Hut->StartSummonPlayer();
    ASSERT_FALSE(Hut->Missions.empty());
    Manager().AddQueuedMission(*Hut->Missions[0]);
    // Only the event is raised, with the ship unhurt. It has to empty the queue by itself, since
    // GiveQueuedMissions is still called afterwards, as by a menu that closes late.
    GameManager::OnPlayerKilled.Raise();
    RunFrames();
    Manager().GiveQueuedMissions();
    EXPECT_FALSE(SideMission());
    EXPECT_TRUE(Manager().QueuedMissions.empty());
}

TEST_F(Missions, TheHutMenuHoldsOneOfferAtATimeAndGivesItOnlyWhenItCloses) {
    AddToCatalogue(SinkThree);
    MissionManager::Initialize();
    Hut->StartSummonPlayer();
    ASSERT_EQ(Hut->Missions.size(), 2u);
    // The menu is still closed and inactive at this point, so the search has to include inactive
    // objects.
    UIMissionMenu& menu = *InGameHUD::Instance->Self().GetInChildren<UIMissionMenu>(Inactive::Include);
    // Opens the menu with the offers that the hut has at the time of the call, so the second use
    // below shows what is left after one was taken. Two frames pass before the cards are gathered.
    const auto cards = [&] {
        InGameHUD::Instance->OpenMissionMenu(Hut->Missions);
        RunFrames(2);
        return menu.Self().GetAllInChildren<UIMissionTemplate>();
    };
    // Each card's button word, shade and availability.
    const auto looks = [](const std::vector<Ref<UIMissionTemplate>>& shown) {
        std::vector<std::string> all;
        for (const Ref<UIMissionTemplate>& card : shown)
            all.push_back(card->ButtonComp->Self().GetInChildren<Label>(Inactive::Include)->Text +
                          (card->DarkOverlay->IsActive() ? " shaded" : "") +
                          (card->ButtonComp->State() == ButtonState::Disabled ? " off" : ""));
        return all;
    };

    std::vector<Ref<UIMissionTemplate>> offered = cards();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_TRUE(menu.SingleMissionInfo->IsActive());
    EXPECT_TRUE(GameManager::GameIsPaused());
    // The first click picks the offer: its button turns to Decline and the other card is shaded
    // and disabled. The second click on the same card takes the pick back, which frees both and
    // empties the queue.
    offered[0]->ButtonComp->Click();
    EXPECT_THAT(looks(offered), testing::ElementsAre("Decline", "Accept shaded off"));
    offered[0]->ButtonComp->Click();
    EXPECT_THAT(looks(offered), testing::ElementsAre("Accept", "Accept"));
    EXPECT_TRUE(Manager().QueuedMissions.empty());

    offered[1]->ButtonComp->Click();
    // Kept before the menu closes, so that the mission can be compared without going back to the
    // card.
    const Ref<Mission> picked = offered[1]->Template;
    EXPECT_FALSE(SideMission()) << "given only when the menu closes";
    menu.CloseMenu();
    EXPECT_EQ(SideMission(), picked.Get());
    EXPECT_FALSE(GameManager::GameIsPaused());

    // With a side mission running, a card is refused; the story's chapter never counts.
    offered = cards();
    ASSERT_FALSE(offered.empty());
    // The mission given above is still running, so this click must queue nothing and open the
    // window with the reason.
    offered[0]->ButtonComp->Click();
    EXPECT_TRUE(Manager().QueuedMissions.empty());
    ASSERT_TRUE(UIModalWindow::Window);
    EXPECT_EQ(UIModalWindow::Window->ConfirmationText->Text,
              "You can only have 1 mission at a time. Complete or cancel a mission to add more.");
    UIModalWindow::Window->Confirm();

    // Fresh offers that turn out empty leave no cards and no word about picking one.
    InGameHUD::Instance->OpenMissionMenu({});
    RunFrames(2);
    EXPECT_TRUE(menu.Self().GetAllInChildren<UIMissionTemplate>().empty());
    EXPECT_FALSE(menu.SingleMissionInfo->IsActive());
    menu.CloseMenu();
}

TEST_F(Missions, TheRewardDrawKeepsAmountsAboveNothingAndRoundsOnlyTheRoundKinds) {
    struct Case {
        std::string_view Amount;
        std::set<int> Allowed;
    };
    // The sets follow from rounding to fives. In [4, 12] a 4 becomes 5 and a 12 becomes 10. In [1,
    // 6] the 3, 4 and 6 become 5, but 1 and 2 stay, as they would round to nothing. A range that
    // ends at 5 is not rounded at all.
    const Case cases[] = {
        {"[1, 5]", {1, 2, 3, 4, 5}},
        {"[4, 12]", {5, 10}},
        {"[1, 6]", {1, 2, 5}},
    };
    for (const Case& c : cases) {
        auto& mission = BuildAsset<Mission_TestSinking>(fmt::format(
            "{{Amount: {}, Bonuses: [{{Reward: GOLD, RangeLow: [12, 12], RangeHigh: [12, 12]}}]}}", c.Amount));
        // Amounts are drawn at random, so one draw could miss a bad value. The loop proves that no
        // drawn amount falls outside the set, not that each member turns up.
        for (int draw = 0; draw < 40; ++draw) {
            mission.SetMissionRewards(true, false);
            EXPECT_TRUE(c.Allowed.contains(mission.RequiredAmount)) << c.Amount << " gave " << mission.RequiredAmount;
        }
    }

    auto& mission = BuildAsset<Mission_TestSinking>(SinkThree);
    for (int draw = 0; draw < 20; ++draw) {
        mission.SetMissionRewards(true, false);
        ASSERT_EQ(mission.Reward->Bonuses.size(), 1u) << "a high reward draws one line";
        mission.SetMissionRewards(true, true);
        ASSERT_EQ(mission.Reward->Bonuses.size(), 2u) << "only two pools pay at the high level";
        // The lines of one reward come from different pools, so no kind is paid twice.
        EXPECT_NE(mission.Reward->Bonuses[0]->BonusType(), mission.Reward->Bonuses[1]->BonusType());
        mission.SetMissionRewards(false, true);
        ASSERT_EQ(mission.Reward->Bonuses.size(), 3u) << "four wanted, but only three pools pay at the low level";
        for (const auto& line : mission.Reward->Bonuses) {
            const auto [type, amount] = std::pair(line->BonusType(), line->Amount);
            // The low gold of 12 is rounded to 10, while the 2 emeralds are paid as they stand and
            // the 10 XP is round already.
            EXPECT_EQ(amount, type == E_MISSION_BONUS_TYPE::GOLD ? 10 : type == E_MISSION_BONUS_TYPE::EMERALD ? 2 : 10);
        }
    }
    // A new bonus starts at amount zero, and its record is the kind and the amount, each followed
    // by a dollar sign.
    EXPECT_EQ(MissionBonus::GetBonus(E_MISSION_BONUS_TYPE::RUBY)->GenerateSaveData(), "RUBY$0$ ");
    EXPECT_EQ(mission.Reward->ToString().empty(), false);
    EXPECT_EQ(MissionReward(false).ToString(), "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("has no Bonuses")));
}

TEST_F(Missions, TheStoryGoesOnFromItsSavedChapterAndEndsQuietly) {
    MissionManager::Initialize();
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("dabloon_upgrade"));
    EXPECT_TRUE(MissionManager::HasCompletedStoryMission("dabloon_defeat_island"));
    // The comparison is strict: the running chapter does not count as before itself, nor before
    // one already passed, only before a later one.
    EXPECT_FALSE(MissionManager::IsCurrentStoryMissionBefore("dabloon_upgrade"));
    EXPECT_FALSE(MissionManager::IsCurrentStoryMissionBefore("dabloon_defeat_island"));
    EXPECT_TRUE(MissionManager::IsCurrentStoryMissionBefore("equip_tutorial_items"));
    EXPECT_EQ(Profile().GetStoryData().CurrentStoryID, "dabloon_upgrade");

    // Giving a running chapter again, or one before it, runs no second chapter.
    Manager().GiveStoryMission("dabloon_upgrade");
    EXPECT_EQ(std::ranges::count_if(Manager().ActiveMissions, [](Mission* m) { return As<StoryMission>(m); }), 1);

    Manager().GetLoadedStoryMission()->CompleteMission();
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("equip_tutorial_items"));

    // The last chapter done: nothing more is given, now or in the next run.
    Manager().RemoveMission(Manager().GetLoadedStoryMission());
    Manager().GiveStoryMission(StoryMission::FinalMissionId);
    ASSERT_TRUE(MissionManager::IsLoadedStoryMission(StoryMission::FinalMissionId));
    Manager().GetLoadedStoryMission()->CompleteMission();
    EXPECT_FALSE(Manager().GetLoadedStoryMission());
    EXPECT_EQ(Profile().GetStoryData(), (SavedStoryData{StoryMission::FinalMissionId, true, true}));
    MissionManager::Initialize();
    EXPECT_FALSE(Manager().GetLoadedStoryMission());
    // The chapters skipped above are counted too: completion goes by the place reached in the
    // story, not by which chapters were played.
    EXPECT_EQ(MissionManager::GetCompletedStoryMissions().size(), StoryMission::GetOrderedStoryMissions().size());
    // Out at sea with no world built, the final chapter finds no arena and the portals of the chapters done are gone.
    EXPECT_THAT(TakeErrors(),
                testing::Each(testing::AnyOf(testing::HasSubstr("FINAL_BOSS"), testing::HasSubstr("portals"))));
}

TEST_F(Missions, ARestoredChapterThatIsAlreadyDoneIsDroppedAndTheStoryGoesOn) {
    // The file holds the done chapter's record beside its completion, as a save in the middle of a completion
    // would leave it.
    MissionManager::Initialize();
    ASSERT_THAT(SavedIds(), testing::ElementsAre(Chapter));
    Profile().SaveStory(Chapter, true);

    MissionManager::Initialize();
    const auto chapters = [] {
        return std::ranges::count_if(Manager().ActiveMissions, [](Mission* m) { return As<StoryMission>(m); });
    };
    EXPECT_EQ(chapters(), 1);
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("equip_tutorial_items"));
    // The wait gives anything delayed by the restore time to show itself, such as a second chapter
    // or a record written back.
    RunSeconds(3);
    EXPECT_EQ(chapters(), 1);
    EXPECT_EQ(Profile().GetStoryData().CurrentStoryID, "equip_tutorial_items") << "the story is not wound back";
    EXPECT_THAT(SavedIds(), testing::ElementsAre("equip_tutorial_items"));
}

// The game killed just after a chapter's gold was written: the next run pays nothing more and goes on from the next
// chapter.
TEST_F(Missions, AChapterPaidBeforeACrashIsNeitherPlayedNorPaidAgain) {
    MissionManager::Initialize();
    StoryMission& chapter = *Manager().GetLoadedStoryMission();
    chapter.Reward = std::make_shared<MissionReward>(true);
    chapter.Reward->Bonuses.push_back(MissionBonus::GetBonus(E_MISSION_BONUS_TYPE::GOLD));
    chapter.Reward->Bonuses.back()->Amount = 50;
    const int gold = Profile().PlayerInventory.GetCurrencyAmount(E_CURRENCY_TYPE::GOLD);

    const std::string file = PlayerProfile::ProfileFilePath(Profile().PlayerName);
    const std::string atThePay = file + ".paid";
    // Takes a picture of the file at the moment of the pay, which is what a game killed right
    // there would leave behind. Overwriting lets the event come more than once; the last copy then
    // stands.
    Inventory::OnCurrencyUpdated.Add(Owner(), [&] {
        PlayerProfile::SaveProfile();
        std::filesystem::copy_file(file, atThePay, std::filesystem::copy_options::overwrite_existing);
    });
    chapter.CompleteMission();
    Inventory::OnCurrencyUpdated.RemoveAll(Owner());
    ASSERT_TRUE(MissionManager::IsLoadedStoryMission("equip_tutorial_items"));

    // Puts the picture in place of the file, which undoes on disk whatever the completion wrote
    // after the pay. The profiles have to be read again before Initialize, or it would work from
    // the finished state in memory.
    std::filesystem::rename(atThePay, file);
    PlayerProfile::RefreshSystemProfiles();
    PlayerProfile::LoadProfile(Profile().PlayerName);
    MissionManager::Initialize();
    RunSeconds(3);
    EXPECT_TRUE(MissionManager::IsLoadedStoryMission("equip_tutorial_items"));
    EXPECT_EQ(Profile().GetStoryData().CurrentStoryID, "equip_tutorial_items");
    // Exactly one payment of 50: the first run's gold is in the restored file, and the second run
    // adds none.
    EXPECT_EQ(Profile().PlayerInventory.GetCurrencyAmount(E_CURRENCY_TYPE::GOLD), gold + 50);
}

TEST_F(Missions, ASavedChapterThatTheStoryLacksIsLoggedOnceAndTheStoryBeginsAgain) {
    constexpr std::string_view unknown = "chapter_of_a_later_build";
    for (const bool done : {false, true}) {
        SCOPED_TRACE(done ? "saved as done" : "saved as running");
        // The messages are cleared for each pass, so that the count below covers one load of the
        // unknown chapter and not both.
        Messages.clear();
        Profile().SavedStory = {std::string(unknown), done, true};
        MissionManager::Initialize();
        EXPECT_TRUE(MissionManager::IsLoadedStoryMission(StoryMission::FirstMissionId));
        EXPECT_FALSE(Manager().IsSavedStoryMission(unknown));
        EXPECT_TRUE(MissionManager::IsCurrentStoryMissionBefore("dabloon_upgrade"));
        RunSeconds(5);
        EXPECT_EQ(Profile().GetStoryData().CurrentStoryID, StoryMission::FirstMissionId);
        EXPECT_EQ(std::ranges::count_if(Messages, [&](const std::string& line) { return ContainsText(line, unknown); }),
                  1);
        // Without this the first chapter would still be running in the second pass, and the check
        // that it was given again would pass on the leftover.
        Manager().RemoveMission(Manager().GetLoadedStoryMission());
    }
    // Out at sea with no world built, the first chapter finds no dabloon island.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("DABLOON_ISLAND")));
}

TEST_F(Missions, TheDirectorCallsThePlayerToANearbyHutEveryTwoMinutesUntilTheFifthCheck) {
    AddToCatalogue(SinkThree);
    MissionManager::Initialize();
    RunSeconds(1.1f);
    GameManager::OnWarmupEnd.Raise();
    RunSeconds(119);
    EXPECT_EQ(Hut->State(), E_MISSION_GIVER_STATE::STORY) << "side missions are still locked";

    Profile().SavedStory.CanStartMissions = true;
    GameManager::OnWarmupEnd.Raise();
    RunSeconds(121);
    EXPECT_EQ(Hut->State(), E_MISSION_GIVER_STATE::MISSION);
    EXPECT_EQ(Hut->Missions.size(), 2u);
    MissionManager::Instance->OnStoryMissionStarted.Raise();
    // Counted from the second end of the warm-up, the call comes at 120 s and its five checks fall
    // at 240, 360, 480, 600 and 720 s. This wait ends at 121 + 598 = 719 s, just before the last
    // check, and the next 4 seconds carry it past.
    RunSeconds(120 * 5 - 2);
    EXPECT_EQ(Hut->State(), E_MISSION_GIVER_STATE::MISSION) << "a second start neither restarts nor resets the checks";
    RunSeconds(4);
    EXPECT_EQ(Hut->State(), E_MISSION_GIVER_STATE::STORY) << "the fifth check ends the call";
}

TEST_F(Missions, TheHutSearchesFindIdleHutsOfTheLocaleWithinTheirRangeButNeverTheCurrentOne) {
    // Far enough from the origin that the fixture's own hut lies outside the range of 15 to 45 and
    // turns up only when the range is given up.
    const Vec3 center{200, 0, 0};
    const auto hutAt = [&](Vec3 offset, E_WORLD_LOCALE locale = E_WORLD_LOCALE::HUMAN) {
        MissionGiver& hut = SpawnAt<MissionGiver>("Places/MissionHut", center + offset);
        hut.Locale = locale;
        MissionGiver::Register(hut);
        return Ref<MissionGiver>(hut);
    };
    const Ref<MissionGiver> atTheEdge = hutAt({45, 0, 0});
    const Ref<MissionGiver> within = hutAt({0, 0, 30});
    const Ref<MissionGiver> beyond = hutAt({-45.01f, 0, 0});
    const Ref<MissionGiver> tooClose = hutAt({0, 0, -14.9f});
    const Ref<MissionGiver> orcs = hutAt({20, 0, 0}, E_WORLD_LOCALE::ORC);
    // Right in locale and distance but already busy with a mission, so no search below may return
    // it.
    hutAt({0, 0, 20})->ChangeState(E_MISSION_GIVER_STATE::MISSION);
    using Huts = std::set<Ref<MissionGiver>>;
    const auto found = [](const std::vector<Ref<MissionGiver>>& huts) { return Huts(huts.begin(), huts.end()); };
    const FloatRange offscreen{15, 45};

    EXPECT_EQ(found(MissionGiver::FindNearestInRange(center, offscreen)), (Huts{atTheEdge, within}));
    for (int draw = 0; draw < 10; ++draw)
        EXPECT_TRUE(Huts({atTheEdge, within}).contains(MissionGiver::GetNeatestOffscreenFromPosition(center)));

    // The current hut is left out even though it is idle and in range, which leaves only the one
    // at exactly 45.
    MissionGiverBase::Current = within;
    EXPECT_EQ(found(MissionGiver::FindAmountInRange(center, 5, offscreen)), Huts{atTheEdge});
    EXPECT_EQ(MissionGiver::FindInRangeByDifficulty(center, 5, offscreen, E_MISSION_DIFFICULTY::EPIC), atTheEdge)
        << "a list shorter than the difficulty gives its last";
    // With none in range, any idle hut of the locale will do, as many as asked for.
    EXPECT_EQ(found(MissionGiver::FindAmountInRange(center, 9, {500, 600})), (Huts{atTheEdge, beyond, tooClose, Hut}));
    EXPECT_EQ(MissionGiver::FindAmountInRange(center, 2, {500, 600}).size(), 2u);

    Game().CurrentLocale = E_WORLD_LOCALE::ORC;
    EXPECT_EQ(found(MissionGiver::FindNearestInRange(center, offscreen)), Huts{orcs});
    // Current is static and would otherwise carry this test's hut into later ones.
    MissionGiverBase::Current = nullptr;
}

TEST_F(Missions, AGameEventReachesEachLiveListenerOnce) {
    auto& event = BuildAsset<GameEvent>("{}");
    int raised = 0;
    GameEventListener& listener = SpawnWith<GameEventListener>();
    listener.Event = &event;
    event.Register(listener);
    // Registered a second time on purpose: one Invoke must still raise the listener once.
    event.Register(listener);
    listener.OnRaised.Add(Owner(), [&] { ++raised; });
    event.Invoke();
    EXPECT_EQ(raised, 1);
    // Destroyed without being unregistered by the test, so the next Invoke has to pass over it,
    // and the count stays at 1.
    DestroyNow(&listener.Self());
    event.Invoke();
    EXPECT_EQ(raised, 1);
}

} // namespace
} // namespace skerrow
