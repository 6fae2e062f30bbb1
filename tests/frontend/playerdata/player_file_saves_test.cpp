#include "frontend/playerdata/player_file_saves.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "engine/io/file_writer.h"
#include "held_saves.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class PlayerFileSavesTest : public ::testing::Test {
  protected:
    ~PlayerFileSavesTest() override { FinishPlayerFileSaves(); }

    TempDir dir_;
    ScopedCurrentDir inDir_{dir_.Path()};
};

TEST_F(PlayerFileSavesTest, SavesOfOneFileKeepTheirOrderAndTheLastStaysOnDisk) {
    HeldSaves held;
    const SaveTicket first = SavePlayerFileLater("file.dat", Bytes("first"));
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
    EXPECT_EQ(held.WritesOnTestThread(), 0);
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
        held.Release();
        FinishPlayerFileSaves();
    }
    EXPECT_EQ(ReadFileBytes(dir_.File("file.dat")), Bytes("here"));
    EXPECT_TRUE(ReadFileBytes(other.File("file.dat")).empty());
}

}  // namespace
