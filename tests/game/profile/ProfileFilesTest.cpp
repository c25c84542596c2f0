/*
 * Runs the profile code against a real folder and checks what is left there after failed writes,
 * killed processes, damaged files, bad names, renames and cloud copies. A test puts a document on
 * disk, works on the loaded profile or calls the static profile functions, then reads back the
 * file bytes, the folder or the gold on disk. The logged errors are part of what is checked:
 * TakeErrors hands over those gathered so far, so a count covers just the calls since it was last
 * taken. The stock document holds 1000 gold, which is why other amounts show which copy survived.
 */
#include "tests/game/profile/ProfileTest.h"

#include "engine/base/Random.h"
#include "tests/support/FaultyDisk.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace skerrow {

namespace {

using namespace testing;
namespace fs = std::filesystem;

class ProfileFiles : public ProfileTest {
protected:
    // Takes every entry, including stray and half-made files that Listed would not show. The
    // iterator promises no order, so compare the result directly only when at most one file is
    // expected.
    static Ids FilesInFolder() {
        Ids names;
        for (const auto& entry : fs::directory_iterator(PlayerProfile::InternalProfilePath()))
            names.push_back(entry.path().filename());
        return names;
    }

    // Refreshing first makes the list reflect the disk. The order is kept, because one test relies
    // on profiles coming oldest first.
    static Ids Listed() {
        PlayerProfile::RefreshSystemProfiles();
        Ids names;
        for (const auto& profile : PlayerProfile::ProfilesOnSystem)
            names.push_back(profile->PlayerName);
        return names;
    }
};

TEST_F(ProfileFiles, AFailedSaveKeepsTheOldFileAndTheNextOneTriesAgain) {
    using enum FaultyDisk::Fault;
    PlayerProfile& anne = Load();
    anne.PlayerInventory.PlayerCurrency.Gold = 2000;
    const auto before = Files::Read(FileOf("Anne"));
    // Each fault breaks a save at a different step. The three calls in the loop log one error
    // each, and Anne's file must keep its old bytes with no leftover beside it.
    for (FaultyDisk::Fault fault : {Open, FullDisk, Sync, Close, Rename}) {
        SCOPED_TRACE(ToInt(fault));
        const FaultyDisk disk(fault);
        EXPECT_EQ(PlayerProfile::SaveProfile(), -1);
        EXPECT_EQ(Create("Bert"), PlayerProfile::CreateFailed);
        PlayerProfile::ConvertFromBytes("Anne", Everything("<Gold>1000", "<Gold>5"));
        EXPECT_THAT(TakeErrors(), SizeIs(3));
        EXPECT_EQ(Files::Read(FileOf("Anne")), before);
        EXPECT_EQ(FilesInFolder(), Ids{"Anne.brnk"});
    }
    // A short write is not a failure: the save has to carry on with the remaining bytes, so this
    // one succeeds and the 2000 gold held in memory all along reaches the disk.
    const FaultyDisk disk(ShortWrite);
    EXPECT_EQ(PlayerProfile::SaveProfile(), 0);
    EXPECT_EQ(GoldOnDisk(), 2000);
}

TEST_F(ProfileFiles, AGameKilledWhileSavingLeavesTheOldProfileOrTheNew) {
    PlayerProfile& anne = Load();
    std::array<std::string, 2> versions;
    for (int gold : {0, 1}) {
        anne.PlayerInventory.PlayerCurrency.Gold = gold;
        // Each version sits at the index of its gold, and these are the only two contents the file
        // may have after a kill.
        versions[gold] = BrinkoSecurity::EncryptToBytes(SaveDocument::Write(anne));
    }
    const auto start = std::chrono::steady_clock::now();
    // Besides giving the timing, this puts the version with 1 gold on disk. Without it, a child
    // killed before its first save would leave the 1000 gold file, which matches neither version.
    PlayerProfile::SaveProfile();
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    for (int round = 0; round < 300; ++round) {
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            // Writing in small pieces keeps the file half-written for most of the time.
            const FaultyDisk disk(FaultyDisk::Fault::ShortWrite);
            // Starting from the round number makes the first save alternate between 0 and 1 gold
            // from one round to the next.
            for (int save = round;; ++save) {
                anne.PlayerInventory.PlayerCurrency.Gold = save % 2;
                PlayerProfile::SaveProfile();
            }
        }
        // The wait spans up to about four saves, so kills land at varied points: a 1500
        // microsecond save gives up to 6000, while one of 8000 would give 32000 and is capped at
        // 20000.
        usleep(Random.Int(0, std::min(4 * static_cast<int>(oneSave.count()), 20'000)));
        kill(game, SIGKILL);
        // The child must be gone before the file is read, and reaping it keeps 300 rounds from
        // piling up zombies.
        waitpid(game, nullptr, 0);
        ASSERT_GE(IndexOf(versions, Files::Read(FileOf("Anne"))), 0) << "round " << round;
    }
    EXPECT_EQ(Listed(), Ids{"Anne"});
    // Only after the folder is claimed is it expected to hold nothing but Anne's file; the check
    // before it looks at listed profiles alone.
    ASSERT_TRUE(Files::ClaimDataFolder());
    EXPECT_EQ(FilesInFolder(), Ids{"Anne.brnk"});
}

TEST_F(ProfileFiles, PickupsShareOneWriteThatNothingCanLose) {
    int& gold = Load().PlayerInventory.PlayerCurrency.Gold;
    for (int frame = 0; frame < 50; ++frame) {
        ++gold;
        PlayerProfile::SaveProfileSoon();
        RunFrames();
    }
    // Fifty requests in fifty frames have written nothing yet; a quarter of a second later one
    // write carries all fifty coins, 1050.
    EXPECT_EQ(GoldOnDisk(), 1000);
    RunSeconds(0.25f);
    EXPECT_EQ(GoldOnDisk(), 1050);

    void (*const interruptions[])() = {
        [] { Engine::SetFocus(false), Engine::SetFocus(true); },
        [] { PlayerProfile::RefreshSystemProfiles(); },
        [] { PlayerProfile::ConvertToBytes("Anne"); },
        [] { PlayerProfile::LoadProfile("Anne"); },
    };
    // Each interruption must bring the waiting save to disk at once, giving 1051 to 1054. The gold
    // reference points into the profile loaded at the start, so the check uses a copy, and the
    // entry that loads again stands last.
    for (const auto interrupt : interruptions) {
        const int expected = ++gold;
        PlayerProfile::SaveProfileSoon();
        interrupt();
        EXPECT_EQ(GoldOnDisk(), expected);
    }
}

TEST_F(ProfileFiles, DamagedAndStrayFilesAreLeftAloneAndTheRestLoadOldestFirst) {
    Store("Anne", Everything());
    Store("Bert", Everything("01/02/2025", "01/02/2020"));
    Store("Undated", Everything("01/02/2025", "long ago"));
    Store("Cut", Everything().substr(0, 2000));
    Store("Strict", Everything("<Goods>6", "<Goods>x"));
    fs::copy(FileOf("Anne"), FileOf("Anne") + ".bak");
    // The backup has the wrong ending and this folder has the right one, yet neither may be listed
    // or reported.
    fs::create_directory(FileOf("Folder"));
    const auto cut = Files::Read(FileOf("Cut"));

    Store("Empty", "");
    // Written directly rather than through Store, so the bytes are not encrypted. The call returns
    // something true on failure, hence ASSERT_FALSE.
    ASSERT_FALSE(Files::WriteAtomically(FileOf("Noise"), "\x13\xF7\x02\xA9\x88\x00\x01\xFF\xFE\x7F"));
    const auto noise = Files::Read(FileOf("Noise"));

    // A date that cannot be read counts as the oldest, so Undated comes before 2020 and 2025.
    EXPECT_EQ(Listed(), (Ids{"Undated", "Bert", "Anne"}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cut.brnk"), HasSubstr("Empty.brnk"), HasSubstr("Noise.brnk"),
                                          HasSubstr("Strict.brnk")));
    std::vector<std::array<std::string, 3>> damaged;
    for (const auto& file : PlayerProfile::DamagedProfiles)
        damaged.push_back({file.Name, file.Reason, file.Path});
    EXPECT_THAT(damaged, ElementsAre(ElementsAre("Cut", "it is cut short", FileOf("Cut")),
                                     ElementsAre("Empty", "it is empty", FileOf("Empty")),
                                     ElementsAre("Noise", "it is garbled", FileOf("Noise")),
                                     ElementsAre("Strict", "a value in it cannot be read", FileOf("Strict"))));
    // Another look at the list logs nothing new, nothing counts them, and nothing writes over them.
    EXPECT_EQ(PlayerProfile::GetNumProfiles(), 3);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // A damaged file is missing from the list but still holds its name.
    EXPECT_EQ(Create("Cut"), PlayerProfile::NameTaken);
    PlayerProfile::LoadProfile("Cut");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("couldn't be found")));
    EXPECT_EQ(Files::Read(FileOf("Cut")), cut);
    EXPECT_EQ(Files::Read(FileOf("Noise")), noise);
}

TEST_F(ProfileFiles, TheFirstStartMakesAProfileEvenBesideADamagedOne) {
    Store("KelvoStudios", "<GameSave");
    StartUnhostedRoutine(PlayerProfile::InitializeProfileSystem());
    RunFrames(3);
    // The damaged file already holds the first name, so the new profile gets a 2 after it.
    EXPECT_EQ(PlayerProfile::LoadedProfile->PlayerName, "KelvoStudios 2");
    EXPECT_EQ(BrinkoSecurity::DecryptFile(FileOf("KelvoStudios")), "<GameSave");
    TakeErrors();
}

TEST_F(ProfileFiles, ADocumentCannotChooseWhereItIsSaved) {
    // The name comes from the file, not from the attribute inside the document.
    EXPECT_EQ(Load(Everything(R"(name="Anne")", R"(name="../Escaped")")).PlayerName, "Anne");
    PlayerProfile::SaveProfile();
    EXPECT_FALSE(fs::exists(Files::DataFolder() / "Escaped.brnk"));
}

TEST_F(ProfileFiles, UnusualNamesSurviveSavingAndTheCloud) {
    for (const std::string& name :
         Ids{"a&b<c>\"'", "Zoë", "海賊", "🦜", " two\nlines ", "tab\there", std::string(250, 'x')}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Create(name), PlayerProfile::Created);
        Reload(name).PlayerInventory.GiveCurrencySingle(E_CURRENCY_TYPE::GOLD, 7, E_REWARD_SOURCE_TYPE::AD, true);
        const std::string cloud = PlayerProfile::ConvertToBytes(name).value();
        EXPECT_THAT(cloud, Each(Truly(isascii)));
        EXPECT_EQ(SaveDocument::Read(cloud)->PlayerName, name);
        // With the local file deleted, the 7 gold can only come from the cloud text.
        PlayerProfile::DeleteProfile(name);
        PlayerProfile::ConvertFromBytes(name, cloud);
        EXPECT_EQ(Reload(name).PlayerInventory.PlayerCurrency.Gold, 7);
    }
}

TEST_F(ProfileFiles, UnfitNamesAreRefusedEverywhere) {
    Load();
    const Files::Path outside = Files::DataFolder() / "x.brnk";
    ASSERT_FALSE(Files::WriteAtomically(outside, "keep"));
    // The explicit length keeps the zero byte inside its name. 300 characters are too many, while
    // 250 are accepted in the test above.
    for (const std::string& name :
         Ids{"../x", "", "..", "a\\b", "bell\a", "\xFF", std::string("a\0b", 3), std::string(300, 'x')}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Create(name), PlayerProfile::CreateFailed);
        PlayerProfile::ConvertFromBytes(name, Everything());
        PlayerProfile::RenameProfile("Anne", name);
        PlayerProfile::DeleteProfile(name);
        EXPECT_THAT(TakeErrors(), SizeIs(3));
    }
    EXPECT_EQ(FilesInFolder(), Ids{"Anne.brnk"});
    EXPECT_EQ(Files::Read(outside), "keep");
}

TEST_F(ProfileFiles, ADeletedProfileStaysDeleted) {
    Load();
    PlayerProfile::SaveProfileSoon();
    PlayerProfile::DeleteProfile("Anne");
    // Long enough for the save requested before the deletion to have run and brought the file
    // back.
    RunSeconds(2);
    EXPECT_EQ(PlayerProfile::SaveProfile(), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to save game. No profile has been loaded!"));
    EXPECT_THAT(FilesInFolder(), IsEmpty());
}

TEST_F(ProfileFiles, AnIndexOutsideTheListKeepsTheLoadedProfile) {
    PlayerProfile& anne = Load();
    // With one profile in the list only index 0 is valid, so these fall just below and just past
    // it.
    for (int index : {-1, 1})
        PlayerProfile::LoadProfile(index);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    EXPECT_EQ(PlayerProfile::LoadedProfile.Get(), &anne);
}

TEST_F(ProfileFiles, RenamingNeverOverwritesAnotherProfile) {
    Store("Bert", Everything("<Gold>1000", "<Gold>5"));
    Load();
    PlayerProfile::RenameProfile("Anne", "Bert");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    // Bert is not the loaded profile, so this covers renaming a file alone; renaming Anne must
    // also change the name in memory.
    PlayerProfile::RenameProfile("Bert", "Carl");
    PlayerProfile::RenameProfile("Anne", "Dora");
    EXPECT_EQ(PlayerProfile::LoadedProfile->PlayerName, "Dora");
    EXPECT_THAT(Listed(), UnorderedElementsAre("Carl", "Dora"));
    EXPECT_EQ(GoldOnDisk("Carl"), 5);
    EXPECT_EQ(GoldOnDisk("Dora"), 1000);
}

TEST_F(ProfileFiles, TheCloudCopyWinsOnlyWhenItIsSoundAndNotOlder) {
    const auto cloud = [](std::string_view from, std::string_view to) {
        return ReplaceAll(Everything(from, to), "<Gold>1000", "<Gold>5");
    };
    // Local copies hold 1000 gold and cloud copies 5, so the last column tells which won. Equal
    // times go to the cloud, and an unreadable time loses.
    const std::tuple<std::string, std::string, int> cases[] = {
        {Everything(), cloud("12:00:00</SaveTime>", "12:00:01</SaveTime>"), 5},
        {Everything(), cloud("", ""), 5},
        {Everything(), cloud("12:00:00</SaveTime>", "11:59:59</SaveTime>"), 1000},
        {Everything(), cloud("12:00:00</SaveTime>", "noon</SaveTime>"), 1000},
        {Everything(), cloud("</GameSave>", ""), 1000},
        {Everything(), cloud("<Goods>6", "<Goods>x"), 1000},
        {Everything(), "", 1000},
    };
    for (int row = 0; const auto& [local, downloaded, gold] : cases) {
        Store("Anne", local);
        PlayerProfile::ConvertFromBytes("Anne", downloaded);
        EXPECT_EQ(GoldOnDisk(), gold) << "row " << row;
        ++row;
    }
    // Five rows keep the local copy but only three errors are expected, so losing is not always an
    // error.
    EXPECT_THAT(TakeErrors(), SizeIs(3));

    // A damaged file is the player's to copy away, so not even a sound copy replaces it.
    Store("Anne", Everything("<Goods>6", "<Goods>x"));
    const auto damaged = Files::Read(FileOf("Anne"));
    PlayerProfile::ConvertFromBytes("Anne", cloud("<SaveTime>06/15/2025", "<SaveTime>06/15/2001"));
    EXPECT_EQ(Files::Read(FileOf("Anne")), damaged);
    TakeErrors();
}

TEST_F(ProfileFiles, AnUploadIsTheLastSaveOrNothing) {
    Load().PlayerInventory.PlayerCurrency.Gold = 5;
    // The 5 gold was never saved or requested to be, so the upload still carries the 1000 on disk.
    EXPECT_EQ(PlayerProfile::ConvertToBytes("Anne"), Everything());
    EXPECT_EQ(PlayerProfile::GetDescription("Anne"), "Anne Level 3");
    Store("Anne", "<GameSave");
    EXPECT_FALSE(PlayerProfile::ConvertToBytes("Anne"));
    EXPECT_FALSE(PlayerProfile::ConvertToBytes("Nobody"));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

} // namespace

} // namespace skerrow
