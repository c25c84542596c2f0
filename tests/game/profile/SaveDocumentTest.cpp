/*
 * Checks the save file from both ends: what a document turns into when read, and what the game
 * writes back. Tests edit the hand-written sample by text replacement, load it, and then compare
 * either the profile's fields or the decrypted file. Time matters while reading, since expired
 * wheels and missions are settled then, so tests that need a later date move the clock before they
 * load. A save also merges live state, such as the run's statistics and the music list, into what
 * is written.
 */
#include "tests/game/profile/ProfileTest.h"

#include "game/missions/MissionReward.h"
#include "game/profile/save/SaveXml.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/PlayerPerk.h"

#include <regex>

namespace skerrow {

namespace {

using namespace testing;
using SaveDocuments = ProfileTest;

TEST_F(SaveDocuments, AHandWrittenDocumentFillsEveryKindOfRecord) {
    PlayerProfile& anne = Load();
    const Inventory& inventory = anne.PlayerInventory;
    EXPECT_THAT((std::array{anne.PlayerLevel, anne.PlayerXP, anne.PlayerMaxXP, anne.WorldSeed}),
                ElementsAre(3, 42, 300, 12345));
    EXPECT_EQ(inventory.PlayerCurrency, (Currency{1000, 2, 3, 4, 5}));
    // The sample gives each of these fields a different number, so two fields read into each
    // other's place would show.
    EXPECT_THAT((std::array{inventory.PlayerGoods, anne.UncollectedDabloons, inventory.CollectedDabloons,
                            inventory.NumRewardAdSkips, inventory.NumLives, anne.CommonNumKeys, anne.UncommonNumKeys,
                            anne.RareNumKeys, anne.LegendaryNumKeys, anne.GoldPotAmount}),
                ElementsAre(6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    EXPECT_EQ(anne.PreviousRunStats, (PlayerRunStats{21, 22, 23, 24, 25, 26, 27, 28, 29}));
    EXPECT_EQ(anne.TotalKrakensKilled, 64);
    EXPECT_EQ(anne.GetLowestUndefeatedBossLevel(E_BOSS_TYPE::CRAB), 10);
    EXPECT_THAT(anne.GetUnlockedLocales(), ElementsAre(E_WORLD_LOCALE::HUMAN, E_WORLD_LOCALE::ELF));
    EXPECT_TRUE(anne.HasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE::MAP));
    EXPECT_EQ(anne.SavedToolTips.GetTimesShown(ToolTipType::SERVICES), 3);
    EXPECT_EQ(anne.GetSavedWheelRarity(), E_ITEM_RARITY::RARE);
    // The wheel's own values sit among its prizes, and are passed over without a word.
    EXPECT_THAT(Messages, Not(Contains(HasSubstr("INDEX IS TOO HIGH"))));
    EXPECT_THAT(anne.SavedBattlePass.TierRewardStates.at(0),
                FieldsAre(BattlePass::RewardState::Claimed, BattlePass::RewardState::Unlocked, "0", "Cannon"));
    EXPECT_EQ(anne.SavedStructures.at(0), (SavedStructureData{"lighthouse_1",
                                                              E_WORLD_LOCALE::ELF,
                                                              {1.5f, 0, -2.25f},
                                                              50,
                                                              100,
                                                              SaveSamples::Noon - TimeSpan::Seconds(30),
                                                              E_STRUCTURE_PROGRESS_STATE::BUILDING,
                                                              4,
                                                              {{true, 2}, {false, 0}},
                                                              " "}));
    EXPECT_EQ(Passives(anne, "Starter"), (Ids{"Cannon", "", "Crate"}));
    const PlayerPerk& gold = *anne.TryGetPerk(E_PERK_TYPE::GOLD);
    EXPECT_THAT((std::array{gold.DayDuration, gold.HourDuration, gold.MinuteDuration}), ElementsAre(1, 2, 30));
    EXPECT_EQ(anne.SavedStory, (SavedStoryData{"kill_crab_monster", false, true}));
    EXPECT_THAT(anne.SavedMissions.at(0).TargetPositions, ElementsAre(Vec3(1, 2, 3), Vec3(4, 5, 6)));
    // A value of one space must survive, so the parser may not drop text that is all whitespace.
    EXPECT_EQ(anne.SavedMissions.at(0).Reward->Bonuses.at(1)->Value, " ");
    EXPECT_EQ(anne.CurrentDailyQuests.at(1)->CurrentValue, 36.25f);
    EXPECT_TRUE(anne.CurrentDailyQuests.at(1)->IsComplete);
}

TEST_F(SaveDocuments, SavingReproducesTheHandWrittenDocumentByteForByte) {
    Load();
    ASSERT_EQ(PlayerProfile::SaveProfile(), 0);
    // The game writes no line breaks or indentation, so those of the hand-written sample are
    // removed before comparing.
    const std::string oneLine = std::regex_replace(Everything(), std::regex("\n *"), "");
    EXPECT_EQ(BrinkoSecurity::DecryptFile(FileOf("Anne")), oneLine);
    // The file opens with the UTF-16 big-endian byte order mark, and 00 78 after it is the
    // scrambled "<" that begins the document.
    EXPECT_EQ(Files::Read(FileOf("Anne"))->substr(0, 6), std::string("\xFE\xFF\x00\x78\x00\x7E", 6));
}

TEST_F(SaveDocuments, ANewerBuildsElementsAndAttributesOutliveASaveInPlace) {
    // As a newer build might write them: a node of its own, a new last attribute, a new child inside a known node, a
    // record of an item that this build no longer has, and a new child of a known record.
    std::string newer = Everything(R"(maxExp="300">)", R"(maxExp="300" banner="jolly">)");
    newer = ReplaceAll(newer, "</ResetTime>", "</ResetTime><Fleet size=\"2\"><Flagship id=\"Galleon\"/></Fleet>");
    newer =
        ReplaceAll(newer, "<ShowTutorial>False</ShowTutorial>", "<ShowTutorial>False</ShowTutorial><Hints>on</Hints>");
    newer = ReplaceAll(
        newer, R"(<Item id="Crate" count="1" isNew="false" newCount="0"/>)",
        R"(<Item id="Crate" count="1" isNew="false" newCount="0" glow="blue"/><Item id="Kraken_Ink" count="1" isNew="false" newCount="0"/>)");
    newer = ReplaceAll(newer, R"(<Ship id="Starter">)", R"(<Ship id="Starter"><Figurehead>mermaid</Figurehead>)");

    PlayerProfile& anne = Load(newer);
    // Changes one known value, to show that the save writes current data around the kept parts and
    // does not just copy the old text.
    anne.PlayerInventory.PlayerCurrency.Gold = 1234;
    ASSERT_EQ(PlayerProfile::SaveProfile(), 0);
    const std::string saved = BrinkoSecurity::DecryptFile(FileOf("Anne"));
    // Each text includes its neighbours, so a kept part that moved to another place would fail as
    // well.
    for (const char* kept : {R"(<GameSave name="Anne" level="3" exp="42" maxExp="300" banner="jolly">)",
                             R"(</ResetTime><Fleet size="2"><Flagship id="Galleon"/></Fleet><SavedBosses>)",
                             "<ShowTutorial>False</ShowTutorial><Hints>on</Hints><ShowToolTips>",
                             R"(<Item id="Crate" count="1" isNew="false" newCount="0" glow="blue"/></Items>)",
                             R"(<Ship id="Starter"><Figurehead>mermaid</Figurehead><Active>)", "<Gold>1234</Gold>"})
        EXPECT_THAT(saved, HasSubstr(kept));
    // Unknown attributes of a known item are kept, but a record whose item does not exist is
    // dropped whole.
    EXPECT_THAT(saved, Not(HasSubstr("Kraken_Ink")));

    // Read and saved again, the document stays as it was; so do documents of older forms, whose kept parts must not
    // shift what is read by position. (Their first save fills in what they lacked.)
    const auto resaved = [] {
        // Without reading again, the second save would use what is still in memory and prove
        // nothing about the file.
        Reload();
        EXPECT_EQ(PlayerProfile::SaveProfile(), 0);
        return BrinkoSecurity::DecryptFile(FileOf("Anne"));
    };
    EXPECT_EQ(resaved(), saved);
    for (const char* older : {"OlderForms.xml", "Extremes.xml"}) {
        Load(SaveSamples::Document(older));
        ASSERT_EQ(PlayerProfile::SaveProfile(), 0);
        // The first save may differ from the old document, so the comparison starts with the
        // second.
        const std::string once = resaved();
        EXPECT_EQ(resaved(), once) << older;
    }
    TakeErrors();
}

TEST_F(SaveDocuments, ANewProfileStartsWithTwoItemsOnTheStartingShip) {
    ASSERT_EQ(Create("Anne"), PlayerProfile::Created);
    const pugi::xml_document document = SaveDocument::Parse(BrinkoSecurity::DecryptFile(FileOf("Anne")));
    // Compares names and order together, so a node that is added, dropped or moved shows here.
    // Records that a new player lacks, such as ships' missions and structures, have no node.
    EXPECT_EQ(Join(document.document_element().children(), " ", [](pugi::xml_node node) { return node.name(); }),
              "WorldSeed CreationTime SaveTime ResetTime UnlockedLocales Tutorial TutorialWindows ToolTips SpinToWin "
              "IsFirstPlay Currencies Goods Dabloons NumRewardAdSkips CommonKeys UncommonKeys RareKeys LegendaryKeys "
              "BattlePass Music Items Ships Perks Quests PreviousRunStats BestRunStats TotalStats");

    PlayerProfile& anne = Reload();
    EXPECT_THAT(anne.ToString(), HasSubstr(R"(<Item id="Cannon" count="1" isNew="True" newCount="1"/>)"));
    // Empty slots are kept as empty names, so the two items come with two gaps.
    EXPECT_EQ(anne.GetPlayerShip("Starter").GetAllItems(), (Ids{"Shotgun_Tutorial", "Cannon", "", ""}));
    // The reset time is a midnight, not the moment of creation.
    EXPECT_EQ(anne.ResetTime, "06/15/2025 00:00:00");
    EXPECT_TRUE(anne.IsFirstPlay && anne.ShouldShowTutorial && anne.ShouldShowToolTip && anne.ShouldShowGraphicWindows);
    EXPECT_EQ(anne.GetNumFreeSpins(), 1);
    EXPECT_THAT(anne.CurrentPerks, SizeIs(3));
    // All three boosts exist from the start as records, but having a record does not make a boost
    // active.
    EXPECT_FALSE(anne.HasActivePerk(E_PERK_TYPE::GOLD));
}

TEST_F(SaveDocuments, OlderFormsAndMissingNodesStillRead) {
    PlayerProfile& anne = Load(SaveSamples::Document("OlderForms.xml"));
    EXPECT_THAT(anne.PlayerInventory.SavedChests, ElementsAre(Pair(E_ITEM_RARITY::COMMON, 4)));
    EXPECT_THAT(anne.SavedFriendlyAI, ElementsAre(FieldsAre("old", E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_MEDIUM, 1)));
    EXPECT_EQ(anne.PlayerInventory.GetOwnedItems(), Ids{"Harpoon"});
    EXPECT_EQ(anne.NextShipID, "Skiff");
    // The list is filled up to three slots, so code that goes by position can rely on its length.
    EXPECT_EQ(Passives(anne, "Starter"), (Ids{"Cannon", "", ""}));
    EXPECT_EQ(anne.CurrentDailyQuests[0]->CurrencyType, E_CURRENCY_TYPE::SAPPHIRE);
    EXPECT_EQ(anne.CurrentDailyQuests[0]->RewardType, E_QUEST_REWARD_TYPE::CURRENCY);
    EXPECT_EQ(anne.SavedBosses[E_BOSS_TYPE::BROADSIDE].GenerateSaveString(), "1$True#10$False#20$False");
    // A boss with no victories reads as three unbeaten tiers.
    EXPECT_EQ(anne.SavedBosses[E_BOSS_TYPE::BULLET_HELL].GenerateSaveString(), "1$False#10$False#20$False");
    EXPECT_FALSE(anne.ShouldShowTutorial);
}

TEST_F(SaveDocuments, ADamagedDocumentIsRefusedWhole) {
    // Each pair spoils one thing in a document that otherwise reads. Some break the XML, such as
    // the lost end tag or the control character &#1;. Others leave it well formed but wrong in
    // meaning: another root name, a number in letters, 0 for a flag, or a fourteenth month. Nodes
    // that older forms lack are forgiven, but a value that is there must be valid.
    const std::pair<const char*, const char*> damage[] = {
        {"</GameSave>", ""},
        {"GameSave", "Shopping"},
        {"<Goods>6", "<Goods>six"},
        {"<ORC>false</ORC>", "<MOON>false</MOON>"},
        {"<ELF>true", "<ELF>yes"},
        {R"(id="ahoy")", R"(id="avast")"},
        {R"(Rarity="COMMON")", R"(Rarity="RARE")"},
        {"<HUMAN_0>false", "<HUMAN_0>0"},
        {R"(count="3")", R"(count="")"},
        {R"(numLives="2")", ""},
        {"<Assigned>06/14/2025", "<Assigned>14/06/2025"},
        {"<Info> ", "<Info>&#1;"},
    };
    for (const auto& [from, to] : damage)
        EXPECT_THROW(SaveDocument::Read(Everything(from, to)), SaveError) << from;
}

TEST_F(SaveDocuments, AnExpiredWheelGivesWayToAFreshOneWithAFreeSpin) {
    // Must come before Load, because the expired wheel is replaced while the profile is read.
    Clock::Advance(TimeSpan::Hours(8));
    const PlayerProfile& anne = Load();
    EXPECT_EQ(anne.GetNumFreeSpins(), 1);
    // The sample's wheel is RARE, so COMMON shows that a new wheel was drawn, and its day runs
    // from the moved clock.
    EXPECT_EQ(anne.GetSavedWheelRarity(), E_ITEM_RARITY::COMMON);
    EXPECT_EQ(anne.GetSpinToWinUpgradeExpireDate(), Clock::Now() + TimeSpan::Days(1));
}

TEST_F(SaveDocuments, AnExpiredMissionTakesBackItsItemWithoutTouchingAnyFile) {
    // Anne's mission is moved far ahead so that hers stays while Bert's, which ends at noon on the
    // 15th, has run out.
    const PlayerProfile& anne = Load(Everything("06/16/2025 09:00:00", "06/16/2030 09:00:00"));
    Store("Bert", Everything("06/16/2025 09:00:00", "06/15/2025 12:00:00"));
    const std::array before = {Files::Read(FileOf("Anne")), Files::Read(FileOf("Bert"))};
    bool announced = false;
    Inventory::OnItemRemoved.Add(Owner(), [&] { announced = true; });

    // Reads all profiles again, Bert's included, while Anne stays loaded.
    PlayerProfile::RefreshSystemProfiles();
    const PlayerProfile& bert = *PlayerProfile::GetProfile("Bert");
    EXPECT_THAT(bert.SavedMissions, IsEmpty());
    EXPECT_FALSE(bert.PlayerInventory.OwnsItem("Crate"));
    // The mission's text, Crate#DELIVER#Cannon, names the lent item first and the one it displaced
    // last, so the Cannon returns to the Crate's slot.
    EXPECT_EQ(Passives(bert, "Starter"), (Ids{"Cannon", "", "Cannon"}));
    // Compares addresses: the refresh must leave the loaded profile's object in place, since anne
    // refers to it.
    EXPECT_EQ(PlayerProfile::LoadedProfile.Get(), &anne);
    EXPECT_EQ(Passives(anne, "Starter"), (Ids{"Cannon", "", "Crate"}));
    EXPECT_EQ(before, (std::array{Files::Read(FileOf("Anne")), Files::Read(FileOf("Bert"))}));
    // Listeners follow the player in play, so cleaning up another profile must not call them.
    EXPECT_FALSE(announced);
}

TEST_F(SaveDocuments, ALentShipIsSailedUntilItsMissionExpires) {
    // The mission now lends the Skiff and names the Starter as the ship to go back to.
    std::string document =
        ReplaceAll(Everything("Crate#DELIVER#Cannon", "Skiff#Starter"), R"("fetch")", R"("lent_ship")");
    document = ReplaceAll(document, R"(<Item id="empty"/><Item id=""/>)", R"(<Item id=""/><Item id="Cannon"/>)");
    EXPECT_EQ(Load(document).NextShipID, "Skiff");
    PlayerProfile::SaveProfile();

    // The mission ends at 09:00 on the 16th, so a day after noon on the 15th is past it.
    Clock::Advance(TimeSpan::Days(1));
    const PlayerProfile& anne = Reload();
    EXPECT_EQ(anne.NextShipID, "Starter");
    EXPECT_FALSE(anne.OwnsShip("Skiff"));
    // The Starter keeps its own loadout, Crate included, since this mission lent a ship and no
    // item.
    EXPECT_EQ(Passives(anne, "Starter"), (Ids{"", "Cannon", "Crate"}));
}

TEST_F(SaveDocuments, EachProfileKeepsItsOwnMusic) {
    SceneObject& silent = SceneObject::Create("Music");
    // The object is made inactive before it gets the music component.
    silent.SetActive(false);
    BrinkoAudioManager::BGMManager = silent.Add<BrinkoBGMManager>();
    Store("Zed", Everything("<HUMAN_0>false", "<HUMAN_0>true"));
    Load();
    // The refresh reads Zed's choice of HUMAN_0 after Anne was loaded, and the live list must
    // still be Anne's.
    PlayerProfile::RefreshSystemProfiles();
    std::vector<E_GAME_MUSIC>& human = BrinkoAudioManager::BGMManager->LocaleBGMProperties.at(0).BGMClip;
    EXPECT_THAT(human, ElementsAre(E_GAME_MUSIC::HUMAN_1));

    // This is a reference to the manager's live list, so the save has to pick the choice up from
    // there.
    human = {E_GAME_MUSIC::HUMAN_0};
    PlayerProfile::SaveProfile();
    EXPECT_THAT(Reload().SavedMusic[E_WORLD_LOCALE::HUMAN], ElementsAre(E_GAME_MUSIC::HUMAN_0));
}

TEST_F(SaveDocuments, SavingFoldsTheRunIntoTheBestAndKeepsLineBreaks) {
    PlayerProfile& anne = Load();
    anne.CurrentRunStats = {.GoldGained = 900, .GoodsGained = 1};
    anne.SavedStructures[0].StructureInfo = "two\r\nlines\t&";
    PlayerProfile::SaveProfile();
    // Saving twice must not count the run twice or spoil the best values.
    PlayerProfile::SaveProfile();
    const PlayerProfile& again = Reload();
    // Each statistic keeps the larger value by itself: 900 gold replaces the old best, while 1
    // goods does not beat 42.
    EXPECT_EQ(again.BestRunStats, (PlayerRunStats{900, 42, 43, 44, 45, 46, 47, 48, 49}));
    EXPECT_EQ(again.CurrentRunStats, PlayerRunStats());
    // XML parsers turn a plain \r\n into \n, so the carriage return survives only if it is written
    // as an escape.
    EXPECT_EQ(again.SavedStructures[0].StructureInfo, "two\r\nlines\t&");
}

TEST_F(SaveDocuments, TheScramblerRefusesWhatItCannotCarry) {
    // A character is stored as twice its code: "<" is 3C and becomes 78. These three sit at the
    // edges of what fits, since 6BFF becomes D7FE, 7000 becomes E000 and 7FFF becomes FFFE.
    EXPECT_EQ(BrinkoSecurity::DecryptString(BrinkoSecurity::EncryptString("Zoë \u6BFF\u7000\u7FFF")),
              "Zoë \u6BFF\u7000\u7FFF");
    // The other byte order reads too, as its mark FF FE tells.
    EXPECT_EQ(BrinkoSecurity::DecryptBytes(std::string("\xFF\xFE\x78\x00", 4)), "<");
    // Doubled, 6C00 to 6FFF would land among the surrogates D800 to DFFF, and 8000 no longer fits
    // 16 bits. The parrot lies beyond 16 bits to begin with, and the last text is not valid UTF-8.
    for (const char* text : {"\u6C00", "\u6FFF", "\u8000", "🦜", "\xC0\xAF"})
        EXPECT_THROW(BrinkoSecurity::EncryptString(text), SaveError) << text;
}

TEST_F(SaveDocuments, TheFuzzersCorpusSurvives) {
    const auto corpus = Files::List(SaveSamples::CorpusFolder(), ".xml");
    // An empty or misplaced folder would otherwise let the loop pass without testing anything.
    ASSERT_THAT(corpus, Not(IsEmpty()));
    for (const Files::Path& file : corpus)
        EXPECT_TRUE(SaveSamples::Survives(*Files::Read(file))) << file;
    // Damaged inputs may log errors, which are expected here and are cleared.
    TakeErrors();
}

} // namespace

} // namespace skerrow
