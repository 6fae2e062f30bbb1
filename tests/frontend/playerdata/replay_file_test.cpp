/*
 * Checks the replay file format in both directions and the refusal of files that do not hold to
 * it. RecordVersusMatch puts a known match into the recorder, and VersusFile gives the same match
 * as bytes laid out by hand, so writer and reader are tested against a layout the game's code did
 * not produce. WriteReplayFile and ReadReplayFile work on the current recorder, which the tests
 * inspect afterwards. A refused file leaves the records alone but clears the file path.
 */
#include "frontend/playerdata/replay_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/file_writer.h"
#include "le_bytes.h"
#include "replay_test_support.h"

namespace {

namespace fs = std::filesystem;

class ReplayFileTest : public testing::Test, public ReplayFolderFixture {
  protected:
    // Player 1 recorded with key option 1, a CPU player 2, and three frames of words.
    void RecordVersusMatch() {
        live_.SetExternalFeed(true);
        binding_.manager = &live_;
        binding_.keySet = 1;
        MatchSettings settings = VersusSettings(&binding_);
        settings.players[0].palette = 4;
        settings.players[0].deck = {0x0102, 0x0304};
        settings.players[1].control = kControllerCpu;
        settings.difficulty = 3;
        settings.stage = 12;
        settings.music = 12;
        settings.seed = 0x11223344;
        // Reset comes first, then the settings of record 0, then its input words: PushInput adds
        // to the record stored last.
        recorder_.Reset(1, 2);
        recorder_.StoreMatchSettings(0, settings);
        for (std::uint16_t word : {0x8010, 0x0003, 0x03FF}) recorder_.PushInput(word);
    }

    // The file RecordVersusMatch gives, written field by field from the layout.
    static LeBytes VersusFile(std::uint32_t stamp) {
        // A 4-byte stamp and 10 header bytes, then for each player the character, palette, deck
        // count, cards and three more bytes, then difficulty, stage, music, seed and the input
        // words behind their 32-bit count: 53 bytes in all.
        LeBytes file;
        file.U32(stamp);
        for (std::uint8_t byte : {0, 0, 3, 5, 2, 0, 0, 1, 1, 0}) file.U8(byte);
        file.U8(0).U8(4).U32(2).U16(0x0102).U16(0x0304).U8(0).U8(kControllerCpu).U8(1);
        file.U8(1).U8(0).U32(0).U8(1).U8(kControllerCpu).U8(0);
        file.U8(3).U8(12).U8(12).U32(0x11223344);
        file.U32(3).U16(0x8010).U16(0x0003).U16(0x03FF);
        return file;
    }

    CInputManagerEx live_;
    InputBinding binding_;
};

TEST_F(ReplayFileTest, WritesTheLayoutFieldByField) {
    RecordVersusMatch();
    ASSERT_TRUE(WriteReplayFile("replay/match.rep"));
    EXPECT_EQ(ReadFileBytes(dir_.File("replay/match.rep")), VersusFile(210).data);
    SetLimitedDataMode(true);
    ASSERT_TRUE(WriteReplayFile("replay/limited.rep"));
    // Limited mode adds 0x10000 to the stamp: 65536 + 210 is 65746. The rest of the file is the
    // same.
    EXPECT_EQ(ReadFileBytes(dir_.File("replay/limited.rep")), VersusFile(65746).data);
}

TEST_F(ReplayFileTest, ReadingBackRestoresTheMatchForPlayback) {
    RecordVersusMatch();
    const std::vector<ReplayMatchRecord> recorded = recorder_.CopyRecords();
    ASSERT_TRUE(WriteReplayFile("replay/match.rep"));

    ReplayRecorder player;
    // A second recorder becomes the current one, so the records compared below can only have come
    // from the file.
    SetReplayRecorder(&player);
    ASSERT_TRUE(ReadReplayFile("replay/match.rep"));
    EXPECT_EQ(player.GetFilePath(), "replay/match.rep");
    EXPECT_EQ(player.CopyRecords(), recorded);
    EXPECT_EQ(player.GetLastStoredIndex(), 0);
    EXPECT_EQ(player.GetHeader()[kReplayHeaderGameMode], 2);
    EXPECT_TRUE(player.GetPlaybackInput(0)->IsExternalFeed());
    EXPECT_TRUE(player.GetPlaybackInput(1)->IsExternalFeed());
    MatchSettings settings;
    player.LoadMatchSettings(0, &settings);
    // Playback uses the recorder's own binding, not the live one of the recorded match; the key
    // option comes from the file, and the CPU player has no binding.
    ASSERT_EQ(settings.players[0].binding, player.GetPlaybackBinding(0));
    EXPECT_EQ(settings.players[0].binding->keySet, 1);
    EXPECT_EQ(settings.players[1].binding, nullptr);
    EXPECT_EQ(settings.seed, 0x11223344u);
}

TEST_F(ReplayFileTest, AStoryRunWritesTheStagesItReached) {
    recorder_.Reset(5, 0);
    for (int stage = 0; stage < 3; ++stage) {
        recorder_.StoreMatchSettings(stage, VersusSettings());
        // The word is the number of its stage, which shows at records[2] that inputs go to the
        // stage stored last.
        recorder_.PushInput(static_cast<std::uint16_t>(stage));
    }
    ASSERT_TRUE(WriteReplayFile("replay/story/run.rep"));
    ReplayFileContents contents;
    std::string problem;
    ASSERT_TRUE(LoadReplayContents("replay/story/run.rep", &contents, &problem)) << problem;
    EXPECT_EQ(contents.header[kReplayHeaderRecordCount], 3);
    EXPECT_EQ(contents.header[kReplayHeaderRecordedPlayers], 0);
    ASSERT_EQ(contents.records.size(), 3u);
    EXPECT_EQ(contents.records[2].inputs, (std::deque<std::uint16_t>{2}));
}

TEST_F(ReplayFileTest, ReservedHeaderBytesComeBackFromTheLastFileRead) {
    LeBytes file = VersusFile(210);
    // The header begins after the 4-byte stamp, hence 4 + reserved. 0xA0 is unlike the 0 these
    // bytes hold in VersusFile, so a writer that cleared them would fail.
    for (int reserved : {0, 1, 5, 6, 9}) file.data[4 + static_cast<std::size_t>(reserved)] = 0xA0;
    dir_.Write("replay/old.rep", file.data);
    ASSERT_TRUE(ReadReplayFile("replay/old.rep"));
    ASSERT_TRUE(WriteReplayFile("replay/again.rep"));
    const std::vector<std::uint8_t> again = ReadFileBytes(dir_.File("replay/again.rep"));
    for (int reserved : {0, 1, 5, 6, 9}) EXPECT_EQ(again.at(4 + reserved), 0xA0) << reserved;
}

TEST_F(ReplayFileTest, TheStampDecidesWhichGameMayPlayAFile) {
    struct Case {
        bool limited;
        std::uint32_t stamp;
        bool accepted;
    };
    // In normal mode the low 16 bits decide: 65746 is 0x100D2 and ends in 0x00D2 (210) like
    // 0x200D2, while 211 does not. In limited mode 65746 is the one stamp accepted here.
    const Case cases[] = {
        {false, 210, true},  {false, 65746, true}, {false, 0x200D2, true}, {false, 211, false},
        {true, 65746, true}, {true, 210, false},   {true, 0x200D2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limited << " " << c.stamp);
        SetLimitedDataMode(c.limited);
        dir_.Write("replay/stamped.rep", VersusFile(c.stamp).data);
        // A path set beforehand shows that a refused file clears it.
        recorder_.SetFilePath("before");
        testing::internal::CaptureStderr();
        EXPECT_EQ(ReadReplayFile("replay/stamped.rep"), c.accepted);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(recorder_.GetFilePath(), c.accepted ? "replay/stamped.rep" : "");
        EXPECT_EQ(errors.empty(), c.accepted) << errors;
    }
}

TEST_F(ReplayFileTest, AMissingFileIsRefusedQuietly) {
    recorder_.SetFilePath("before");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ReadReplayFile("replay/none.rep"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(recorder_.GetFilePath(), "");
    // -1 means no file, as opposed to the 0 that a file too short for a stamp gives.
    EXPECT_EQ(ReplayRecorder::PeekFileVersion("replay/none.rep"), -1);
}

// Damaged and hostile files: each is refused with one line, before anything is allocated
// for a count the file cannot hold, and the recorder keeps what it had.
TEST_F(ReplayFileTest, HostileFilesAreRefusedWithOneLine) {
    const std::vector<std::uint8_t> good = VersusFile(210).data;
    // Gives a stamp and a header that is zero but for the record count, to which the cases append
    // the start of a record.
    auto header = [](std::uint8_t count) {
        LeBytes file;
        file.U32(210);
        for (int i = 0; i < kReplayHeaderSize; ++i) {
            file.U8(i == kReplayHeaderRecordCount ? count : 0);
        }
        return file;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The entries with empty bytes are filled by index further down, so the order of this list
    // matters.
    std::vector<Case> cases = {
        {"header cut short", header(1).data},
        {"no match records", header(0).data},
        {"128 match records", header(128).data},
        {"255 match records", header(255).data},
        {"huge deck count", header(1).U8(0).U8(0).U32(0xFFFFFFFF).data},
        {"deck above the cap", header(1).U8(0).U8(0).U32(kReplayMaxDeckCards + 1).data},
        {"deck longer than the file", header(1).U8(0).U8(0).U32(10).U16(1).U8(2).data},
        {"input count above the format's cap", {}},
        {"input count beyond the file", {}},
        {"ends inside the seed", {}},
        {"second record missing", {}},
    };
    // Keeps the 4 stamp bytes and 5 of the 10 header bytes.
    cases[0].bytes.resize(9);
    // The good file's input count sits 8 bytes before its end.
    auto with_input_count = [&](std::uint32_t count) {
        std::vector<std::uint8_t> bytes = good;
        // The file ends with the 32-bit count and three 16-bit words, so the count starts 4 + 3 *
        // 2 = 10 bytes before the end.
        const std::size_t at = bytes.size() - 10;
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(count >> (8 * i));
        return bytes;
    };
    cases[7].bytes = with_input_count(kReplayMaxInputCount + 1);
    // This count is within the cap, but only 6 bytes of words follow, so the check against the
    // bytes left has to refuse it.
    cases[8].bytes = with_input_count(kReplayMaxInputCount);
    // Taking off the 10 bytes of inputs and 2 more leaves half of the 4-byte seed.
    cases[9].bytes.assign(good.begin(), good.end() - 12);
    cases[10].bytes = good;
    cases[10].bytes[4 + kReplayHeaderRecordCount] = 2;

    dir_.Write("replay/good.rep", good);
    // Fills the recorder first, so that a refused file which emptied or replaced its records would
    // be noticed.
    ASSERT_TRUE(ReadReplayFile("replay/good.rep"));
    const std::vector<ReplayMatchRecord> kept = recorder_.CopyRecords();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir_.Write("replay/bad.rep", c.bytes);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ReadReplayFile("replay/bad.rep"));
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_NE(errors.find("replay/bad.rep"), std::string::npos) << errors;
        EXPECT_EQ(recorder_.CopyRecords(), kept);
        EXPECT_EQ(recorder_.GetFilePath(), "");
    }
}

TEST_F(ReplayFileTest, AFailedWriteLeavesTheOldFile) {
    RecordVersusMatch();
    ASSERT_TRUE(WriteReplayFile("replay/match.rep"));
    const std::vector<std::uint8_t> old_file = ReadFileBytes(dir_.File("replay/match.rep"));
    // One more word makes the new file differ from the old, so an unchanged file proves the write
    // did not go through.
    recorder_.PushInput(0x1);
    for (FileWriteStep step : {FileWriteStep::kCreate, FileWriteStep::kWrite, FileWriteStep::kSync,
                               FileWriteStep::kRename}) {
        ScopedFileWriteFault fault(step, ENOSPC);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(WriteReplayFile("replay/match.rep"));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(ReadFileBytes(dir_.File("replay/match.rep")), old_file);
    }
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir_.File("replay"))) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 2);  // .keep and match.rep: no temporary file left behind
}

TEST_F(ReplayFileTest, TheWriterMakesFoldersButNeverClimbsOut) {
    RecordVersusMatch();
    EXPECT_TRUE(WriteReplayFile("replay/vs/1003/A.rep"));
    EXPECT_TRUE(fs::is_regular_file(dir_.File("replay/vs/1003/A.rep")));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteReplayFile("replay/../escaped.rep"));
    // The backslash counts as a separator too, so this path also climbs out.
    EXPECT_FALSE(WriteReplayFile("replay/./..\\escaped.rep"));
    EXPECT_FALSE(WriteReplayFile(""));
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(dir_.File("escaped.rep")));
}

TEST_F(ReplayFileTest, PeekFileVersionReadsTheFirstWord) {
    dir_.Write("replay/a.rep", VersusFile(65746).data);
    // Two bytes are not a whole stamp, so the result is 0 even though the first byte alone is 210.
    dir_.Write("replay/short.rep", std::vector<std::uint8_t>{0xD2, 0});
    EXPECT_EQ(ReplayRecorder::PeekFileVersion("replay/a.rep"), 65746);
    EXPECT_EQ(ReplayRecorder::PeekFileVersion("replay/short.rep"), 0);
}

}  // namespace
