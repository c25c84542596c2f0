/*
 * Checks that the data folder can be claimed by one process at a time, that claiming it clears
 * away abandoned drafts, and that a folder which cannot be written is refused with a readable
 * reason.
 */
#include "engine/base/Files.h"

#include "tests/support/EngineTest.h"

#include <sys/wait.h>
#include <unistd.h>

namespace skerrow {
namespace {

using DataFolder = EngineTest;

bool AnotherProcessCanClaimIt() {
    // A second process is needed to see whether the claim keeps others out. The child leaves
    // through _exit, so it does not run the test program's exit handlers or flush its copied
    // output buffers.
    const pid_t child = fork();
    if (child == 0)
        _exit(Files::ClaimDataFolder() ? 0 : 1);
    // Starts as a failure, so a fork or wait that goes wrong does not count as a successful claim.
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
}

TEST_F(DataFolder, BelongsToOneGameAtATime) {
    EXPECT_TRUE(AnotherProcessCanClaimIt());
    ASSERT_TRUE(Files::ClaimDataFolder()) << "a game that has ended holds nothing";
    EXPECT_FALSE(AnotherProcessCanClaimIt());
}

TEST_F(DataFolder, ClaimingItRemovesOnlyDrafts) {
    const Files::Path draft = Files::DataFolder() / "Saves" / ".draft-1.tmp";
    const Files::Path notes = Files::DataFolder() / "Saves" / "notes.tmp";
    // WriteAtomically gives back something true on failure, so neither may be true here.
    ASSERT_FALSE(Files::WriteAtomically(draft, "half") || Files::WriteAtomically(notes, "mine"));
    ASSERT_TRUE(Files::ClaimDataFolder());
    EXPECT_FALSE(Files::Read(draft));
    // Both files end in .tmp; the extension alone must not get a player's file deleted.
    EXPECT_EQ(Files::Read(notes), "mine");
}

TEST_F(DataFolder, ThatCannotBeWrittenIsRefusedWithItsReason) {
    // A path below an ordinary file can never become a folder, which gives a sure "Not a
    // directory".
    const Files::Path file = TemporaryFolder / "a file";
    ASSERT_FALSE(Files::WriteAtomically(file, "not a folder"));
    const struct {
        Files::Path Folder;
        const char* Reason;
    } cases[] = {
        {file / "skerrow", "Not a directory"},
        {"/proc/skerrow", ""},
        {"/sys/kernel", ""}, // there, even a user that may write anywhere cannot add a file
    };
    for (const auto& [folder, reason] : cases) {
        Files::SetDataFolder(folder);
        EXPECT_THAT([] { (void)Files::ClaimDataFolder(); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::StartsWith("Saves cannot be kept in " + folder.string() + ": "),
                                       testing::HasSubstr(reason), testing::EndsWith("."))))
            << folder;
    }
}

} // namespace
} // namespace skerrow
