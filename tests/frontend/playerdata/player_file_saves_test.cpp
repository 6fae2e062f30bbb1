/*
 * Checks the background queue that writes player files: the order of saves, what a reader sees
 * while they wait, and what failures, a changed current directory and symbolic links do. The tests
 * use relative names inside a temporary directory made the current one. HeldSaves stops the
 * writing so that a test can look at the queue before anything reaches the disk; Release and then
 * FinishPlayerFileSaves let the saves through. Results are read from the SaveTicket and from the
 * file itself.
 */
#include "frontend/playerdata/player_file_saves.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/file_writer.h"
#include "frontend/playerdata/player_file.h"
#include "frontend/playerdata/profile.h"
#include "held_saves.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class PlayerFileSavesTest : public ::testing::Test {
  protected:
    // The body runs before the members are destroyed, so a save still queued is finished while the
    // directory it goes to exists.
    ~PlayerFileSavesTest() override { FinishPlayerFileSaves(); }

    TempDir dir_;
    // Declared after dir_, whose path it needs, and so destroyed before it.
    ScopedCurrentDir inDir_{dir_.Path()};
};

TEST_F(PlayerFileSavesTest, SavesOfOneFileKeepTheirOrderAndTheLastStaysOnDisk) {
    HeldSaves held;
    const SaveTicket first = SavePlayerFileLater("file.dat", Bytes("first"));
    // Waits for the first save to be under way, so that the second is queued behind it.
    held.WaitUntilHolding();
    const SaveTicket second = SavePlayerFileLater("file.dat", Bytes("second"));
    EXPECT_TRUE(first.IsPending());
    EXPECT_TRUE(second.IsPending());
    EXPECT_TRUE(IsPlayerFileSaveQueued("file.dat")) << "a name a queued save takes";
    EXPECT_FALSE(IsPlayerFileSaveQueued("other.dat"));
    EXPECT_TRUE(ReadFileBytes(dir_.File("file.dat")).empty()) << "nothing written while held";
    held.Release();
    FinishPlayerFileSaves();
    EXPECT_TRUE(first.Saved());
    EXPECT_TRUE(second.Saved());
    EXPECT_EQ(ReadFileBytes(dir_.File("file.dat")), Bytes("second"));
    EXPECT_FALSE(IsPlayerFileSaveQueued("file.dat"));
    // Although the test thread waits in FinishPlayerFileSaves, the writes run on another thread.
    EXPECT_EQ(held.WritesOnTestThread(), 0);
}

// A file whose saves are still on the way is read as the newest of them leaves it, as the disk
// holds it a moment later: a profile the menu has just made and the player picks at once is
// that profile, where it was not there yet and the pick did nothing.
TEST_F(PlayerFileSavesTest, AFileIsReadAsItsNewestQueuedSaveLeavesIt) {
    dir_.Write("file.dat", "old");
    std::filesystem::create_directory(dir_.File("profile"));
    HeldSaves held;
    SavePlayerFileLater("file.dat", Bytes("first"));
    held.WaitUntilHolding();
    SavePlayerFileLater("file.dat", Bytes("second"));
    std::vector<std::uint8_t> read;
    std::string problem;
    // The disk still holds "old" here, so "second" can only come from the queue.
    EXPECT_EQ(TryReadPlayerFile("file.dat", 64, &read, &problem), PlayerFileRead::kRead);
    EXPECT_EQ(read, Bytes("second"));

    Profile made;
    made.SetDefaults();
    // Makes the profile differ from the defaults, so that equal bytes below prove Load read the
    // queued one.
    made.decks[2][0] = {7, 8, 9};
    made.SaveLater("new.pf");
    Profile picked;
    EXPECT_TRUE(picked.Load("new.pf"));
    EXPECT_EQ(picked.Encode(), made.Encode());

    held.Release();
    FinishPlayerFileSaves();
    EXPECT_EQ(ReadFileBytes(dir_.File("file.dat")), Bytes("second"));
    ASSERT_EQ(TryReadPlayerFile("file.dat", 64, &read, &problem), PlayerFileRead::kRead);
    EXPECT_EQ(read, Bytes("second"));
}

TEST_F(PlayerFileSavesTest, AFailedWriteReadsAsFailedAndKeepsTheOldFile) {
    dir_.Write("file.dat", "old");
    for (FileWriteStep step : {FileWriteStep::kCreate, FileWriteStep::kWrite, FileWriteStep::kSync,
                               FileWriteStep::kRename}) {
        SCOPED_TRACE(static_cast<int>(step));
        testing::internal::CaptureStderr();
        SaveTicket ticket;
        {
            ScopedFileWriteFault diskFull(step, ENOSPC);
            ticket = SavePlayerFileLater("file.dat", Bytes("new"));
            // The write happens after the call returns, so the queue is emptied while the fault is
            // still set.
            FinishPlayerFileSaves();
        }
        const std::string reported = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ticket.State(), SaveState::kFailed);
        EXPECT_NE(reported.find("file.dat"), std::string::npos) << reported;
        EXPECT_EQ(ReadFileBytes(dir_.File("file.dat")), Bytes("old"));
    }
    EXPECT_EQ(SaveTicket().State(), SaveState::kFailed) << "a ticket of no save";
}

TEST_F(PlayerFileSavesTest, ASaveGoesWhereItsPathPointedWhenItWasAsked) {
    TempDir other;
    HeldSaves held;
    SavePlayerFileLater("file.dat", Bytes("here"));
    held.WaitUntilHolding();
    {
        ScopedCurrentDir elsewhere(other.Path());
        // The save was asked for in dir_ but is written while another directory is current, so its
        // path has to be fixed when it is queued.
        held.Release();
        FinishPlayerFileSaves();
    }
    EXPECT_EQ(ReadFileBytes(dir_.File("file.dat")), Bytes("here"));
    EXPECT_TRUE(ReadFileBytes(other.File("file.dat")).empty());
}

// A settings file or profile the player keeps as a symbolic link to a file elsewhere (or to
// one not made yet) is saved at the file the link names; the link stays a link.
TEST_F(PlayerFileSavesTest, AFileKeptAsALinkIsSavedAtTheFileItNames) {
    namespace fs = std::filesystem;
    TempDir elsewhere;
    elsewhere.Write("settings.dat", "old");
    fs::create_directories(dir_.File("profile"));
    const struct {
        const char* saved;
        std::string names;
    } cases[] = {
        {"config482.dat", elsewhere.File("settings.dat")},
        {"profile/named.pf", elsewhere.File("not-yet.pf")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.saved);
        fs::create_symlink(test.names, dir_.File(test.saved));
        const SaveTicket ticket = SavePlayerFileLater(test.saved, Bytes("new"));
        FinishPlayerFileSaves();
        EXPECT_TRUE(ticket.Saved());
        // A temporary file renamed onto the link's own path would replace the link, so the save
        // has to go through to the target.
        EXPECT_TRUE(fs::is_symlink(dir_.File(test.saved)));
        EXPECT_EQ(ReadFileBytes(test.names), Bytes("new"));
    }
}

}  // namespace
