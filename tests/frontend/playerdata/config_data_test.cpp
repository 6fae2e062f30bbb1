/*
 * Pins the byte layout of the settings file and how damaged files are treated. SampleConfig and
 * SampleFile hold the same settings, as a record and as hand-laid bytes, so encoding and decoding
 * are each checked against an independent form. Decoding may refuse a file whole, which leaves the
 * record alone, or accept it with a problem text, where out-of-range values and surplus history
 * are passed over. The last tests save and load a real file in a temporary directory, some with
 * failing saves. Write takes its stamp from the global data mode, so tests comparing saved bytes
 * set it first.
 */
#include "frontend/playerdata/config_data.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "engine/io/file_writer.h"
#include "frontend/playerdata/data_version_stamp.h"
#include "frontend/system/limited_data_mode.h"
#include "le_bytes.h"
#include "support/temp_dir.h"

namespace {

// Little-endian pieces of a hand-made file.

ConfigData SampleConfig() {
    ConfigData config;
    config.profileFile[0] = "alice.pf";
    config.profileFile[1] = "\x83\x5c\x83\x74\x83\x67.pf";  // a two-byte name
    config.hostPort = 10900;
    config.address[0] = 10;
    config.address[1] = 0;
    config.address[2] = 2;
    config.address[3] = 255;
    config.port = 7500;
    config.connectionHistory = {"10.0.0.1:10800", "example.org:7000"};
    config.reservedBytes[0] = 1;
    config.reservedBytes[1] = 2;
    config.reservedBytes[2] = 3;
    config.reservedWord = 0xA1B2C3D4;
    config.difficulty = 3;
    config.musicVolume = 55;
    // Zero is a valid volume and differs from the default of 100, so a reader that skipped it or
    // took it for unset would show up.
    config.soundVolume = 0;
    config.fullScreen = 1;
    config.frameSkip = 0;
    config.showFrameRate = 1;
    config.replaySaving = kReplaySaveNever;
    return config;
}

// The sample written field by field from the file layout.
std::vector<uint8_t> SampleFile(uint32_t stamp) {
    // Each text is a 32-bit length followed by its bytes: alice.pf takes 4 + 8 = 12. The address
    // numbers take 16 bits each although they stay within 255. The whole file is 110 bytes.
    return LeBytes()
        .U32(stamp)
        .Text("alice.pf")
        .Text("\x83\x5c\x83\x74\x83\x67.pf")
        .U32(10900)
        .U16(10)
        .U16(0)
        .U16(2)
        .U16(255)
        .U32(7500)
        .U32(2)
        .Text("10.0.0.1:10800")
        .Text("example.org:7000")
        .U8(1)
        .U8(2)
        .U8(3)
        .U32(0xA1B2C3D4)
        .U32(3)
        .U32(55)
        .U32(0)
        .U8(1)
        .U8(0)
        .U8(1)
        .U8(3)
        .data;
}

// Comparing the encoded bytes covers the stored fields at once, but it cannot see what the encoder
// clips, such as a history beyond ten entries. The stamp is no part of the record, so both sides
// get the same 0.
void ExpectSameSettings(const ConfigData& a, const ConfigData& b) {
    EXPECT_EQ(EncodeConfigData(a, 0), EncodeConfigData(b, 0));
}

TEST(ConfigDataTest, DefaultsFollowTheSettingsTable) {
    const ConfigData config;
    EXPECT_EQ(config.profileFile[0], "Profile1P.dat");
    EXPECT_EQ(config.profileFile[1], "Profile2P.dat");
    EXPECT_EQ(config.hostPort, 10800u);
    EXPECT_EQ(config.port, 10800u);
    EXPECT_TRUE(config.connectionHistory.empty());
    EXPECT_EQ(config.reservedBytes[0] + config.reservedBytes[1] + config.reservedBytes[2], 3);
    EXPECT_EQ(config.reservedWord, 1u);
    EXPECT_EQ(config.difficulty, 1u);
    EXPECT_EQ(config.musicVolume, 100u);
    EXPECT_EQ(config.soundVolume, 100u);
    EXPECT_EQ(config.fullScreen + config.frameSkip + config.showFrameRate, 0);
    EXPECT_EQ(config.replaySaving, kReplaySaveAsk);
    for (uint16_t number : config.address) EXPECT_LE(number, 255);
}

TEST(ConfigDataTest, WritesAndReadsTheGoldenLayout) {
    EXPECT_EQ(EncodeConfigData(SampleConfig(), 210), SampleFile(210));

    const std::vector<uint8_t> file = SampleFile(kDataVersionLimited);
    ConfigData read;
    const ConfigDecodeResult result = DecodeConfigData(file.data(), file.size(), &read);
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.problem, "");
    EXPECT_EQ(result.stamp, kDataVersionLimited);
    ExpectSameSettings(read, SampleConfig());
    EXPECT_EQ(read.connectionHistory, SampleConfig().connectionHistory);
}

TEST(ConfigDataTest, StampFollowsTheDataMode) {
    SetLimitedDataMode(true);
    EXPECT_EQ(DataVersionStamp(), 65746u);
    // The mode is global and outlasts the test, so the limited one is tried first and the normal
    // one left behind. 65746 is 65536 + 210.
    SetLimitedDataMode(false);
    EXPECT_EQ(DataVersionStamp(), 210u);
}

TEST(ConfigDataTest, WriterClipsNamesAndHistoryToTheirCaps) {
    ConfigData config;
    config.profileFile[0] = std::string(300, 'n');
    for (int i = 0; i < 12; ++i) config.connectionHistory.push_back("host" + std::to_string(i));
    // The writer has to clip, since the reader refuses a whole file over a name longer than 260 or
    // a history entry longer than 1024. Of twelve entries the first ten survive, host9 being the
    // last.
    config.connectionHistory[0] = std::string(1100, 'h');

    const std::vector<uint8_t> file = EncodeConfigData(config, 210);
    ConfigData read;
    read.connectionHistory = {};
    ASSERT_TRUE(DecodeConfigData(file.data(), file.size(), &read).accepted);
    EXPECT_EQ(read.profileFile[0], std::string(260, 'n'));
    ASSERT_EQ(read.connectionHistory.size(), 10u);
    EXPECT_EQ(read.connectionHistory[0], std::string(1024, 'h'));
    EXPECT_EQ(read.connectionHistory[9], "host9");
}

TEST(ConfigDataTest, StoredTextRulesOfTheReader) {
    // A stored name of length 0 keeps the name; one of zero bytes clears it; an empty
    // history entry is not added; text stops at its first zero byte.
    std::vector<uint8_t> file = LeBytes()
                                    .U32(210)
                                    .U32(0)
                                    .Text(std::string("\0\0", 2))
                                    .U32(1)
                                    .U16(2)
                                    .U16(3)
                                    .U16(4)
                                    .U16(5)
                                    .U32(6)
                                    .U32(2)
                                    .U32(0)
                                    .Text(std::string("ab\0cd", 5))
                                    .U8(1)
                                    .U8(1)
                                    .U8(1)
                                    .U32(1)
                                    .U32(1)
                                    .U32(100)
                                    .U32(100)
                                    .U8(0)
                                    .U8(0)
                                    .U8(0)
                                    .U8(4)
                                    .data;
    ConfigData read;
    const ConfigDecodeResult result = DecodeConfigData(file.data(), file.size(), &read);
    EXPECT_TRUE(result.accepted);
    // The last byte, replay saving 4, passes without a complaint, while 5 is turned down in
    // FieldsOutOfRangeKeepTheirValues, so 4 is the top of its range.
    EXPECT_EQ(result.problem, "");
    EXPECT_EQ(read.profileFile[0], "Profile1P.dat");
    EXPECT_EQ(read.profileFile[1], "");
    EXPECT_EQ(read.connectionHistory, ConnectionHistory{"ab"});
    EXPECT_EQ(read.address[3], 5);
}

// A file cut short anywhere, empty too, is no settings file the game ever wrote: it is refused
// whole and the record stays as it was.
TEST(ConfigDataTest, EveryTruncationRefusesTheFile) {
    const std::vector<uint8_t> file = SampleFile(210);
    // The file has 110 bytes, so the cuts run from 0 to 109 and fall inside numbers and texts as
    // well as between fields.
    for (size_t length = 0; length < file.size(); ++length) {
        SCOPED_TRACE(length);
        const std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<long>(length));
        ConfigData before;
        // 2 is neither the default 1 nor the stored 3, so a reset record and a half-read one would
        // both be noticed.
        before.difficulty = 2;
        ConfigData read = before;
        const ConfigDecodeResult result = DecodeConfigData(cut.data(), cut.size(), &read);
        EXPECT_FALSE(result.accepted);
        EXPECT_NE(result.problem.find("the file ends in"), std::string::npos) << result.problem;
        ExpectSameSettings(read, before);
    }
}

// Lengths over their caps, or far beyond the file, refuse it whole.
TEST(ConfigDataTest, OversizeLengthsAndCountsRefuseTheFile) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    };
    auto join = [](std::initializer_list<std::vector<uint8_t>> parts) {
        std::vector<uint8_t> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // Both names, the ports and the address.
    const std::vector<uint8_t> head =
        LeBytes().U32(210).Text("a").Text("b").U32(1).U16(2).U16(3).U16(4).U16(5).U32(6).data;
    // 261 and 1025 are one over their caps with all bytes present, so only the cap can refuse
    // them. The others announce bytes that do not follow, and the expected message shows that the
    // cap is checked before the remaining size.
    const Case cases[] = {
        {"name 261", join({LeBytes().U32(210).U32(261).data, std::vector<uint8_t>(261, 'x')})},
        {"name 2^32-1", LeBytes().U32(210).U32(0xFFFFFFFF).data},
        {"second name 1000", LeBytes().U32(210).Text("a").U32(1000).data},
        {"entry 1025",
         join({head, LeBytes().U32(1).U32(1025).data, std::vector<uint8_t>(1025, 'e')})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigData read;
        read.difficulty = 2;
        const ConfigDecodeResult result = DecodeConfigData(c.file.data(), c.file.size(), &read);
        EXPECT_FALSE(result.accepted);
        EXPECT_NE(result.problem.find("over its limit"), std::string::npos);
        // In the last two cases the first name was already read as "a" before the refusal, yet the
        // record still holds the default: nothing reaches it until the whole file has passed.
        EXPECT_EQ(read.profileFile[0], "Profile1P.dat");
        EXPECT_EQ(read.difficulty, 2u);
    }
}

// A history longer than the writer makes is read through: its first entries are kept and
// the settings after it load. A count far beyond the file ends it inside the history.
TEST(ConfigDataTest, AHistoryOverItsCapKeepsItsFirstEntriesAndTheLaterSettings) {
    const std::vector<uint8_t> head =
        LeBytes().U32(210).Text("a").Text("b").U32(1).U16(2).U16(3).U16(4).U16(5).U32(6).data;
    const std::vector<uint8_t> tail =
        LeBytes().U8(1).U8(2).U8(3).U32(7).U32(3).U32(55).U32(40).U8(1).U8(0).U8(1).U8(2).data;
    for (uint32_t count : {11u, 12u, 300u}) {
        SCOPED_TRACE(count);
        std::vector<uint8_t> file = head;
        LeBytes entries;
        entries.U32(count);
        for (uint32_t i = 0; i < count; ++i) entries.Text("host" + std::to_string(i) + ":1");
        file.insert(file.end(), entries.data.begin(), entries.data.end());
        file.insert(file.end(), tail.begin(), tail.end());
        ConfigData read;
        const ConfigDecodeResult result = DecodeConfigData(file.data(), file.size(), &read);
        EXPECT_TRUE(result.accepted);
        EXPECT_NE(result.problem.find("history count"), std::string::npos) << result.problem;
        ASSERT_EQ(read.connectionHistory.size(), 10u);
        EXPECT_EQ(read.connectionHistory.front(), "host0:1");
        EXPECT_EQ(read.connectionHistory.back(), "host9:1");
        EXPECT_EQ(read.profileFile[1], "b");
        // The tail can only decode to these values if the surplus entries were stepped over by
        // their own lengths; stopping after ten would read host10 as settings.
        EXPECT_EQ(read.difficulty, 3u);
        EXPECT_EQ(read.soundVolume, 40u);
        EXPECT_EQ(read.replaySaving, 2);
    }

    // 2^31 entries announced, two present: the file ends in the history and is refused.
    std::vector<uint8_t> file = head;
    const std::vector<uint8_t> entries = LeBytes().U32(0x80000000).Text("x:1").Text("y:2").data;
    file.insert(file.end(), entries.begin(), entries.end());
    ConfigData read;
    const ConfigDecodeResult result = DecodeConfigData(file.data(), file.size(), &read);
    // Both present entries are used up and the third has no length to read. This ends the reading
    // long before the count does, and the two entries already read are not handed over.
    EXPECT_FALSE(result.accepted);
    EXPECT_NE(result.problem.find("history entry"), std::string::npos) << result.problem;
    EXPECT_TRUE(read.connectionHistory.empty());
}

TEST(ConfigDataTest, FieldsOutOfRangeKeepTheirValues) {
    std::vector<uint8_t> file = SampleFile(210);
    const size_t end = file.size();
    // The file ends in three 32-bit values and four single bytes, 16 in all, so difficulty starts
    // 16 from the end and music volume 12. Numbers are little-endian, and changing the first byte
    // turns 3 into 9 because the others are 0.
    file[end - 16] = 9;    // difficulty 9
    file[end - 12] = 101;  // music volume 101
    file[end - 1] = 5;     // replay saving 5
    ConfigData read;
    const ConfigDecodeResult result = DecodeConfigData(file.data(), file.size(), &read);
    EXPECT_TRUE(result.accepted);
    EXPECT_NE(result.problem.find("difficulty"), std::string::npos);
    EXPECT_EQ(read.difficulty, 1u);
    EXPECT_EQ(read.musicVolume, 100u);
    EXPECT_EQ(read.replaySaving, kReplaySaveAsk);
    // Full screen is stored after the bad music volume, and its 1 differs from the default 0: the
    // reader goes on past a value it rejects.
    EXPECT_EQ(read.fullScreen, 1);
}

class ConfigFileTest : public ::testing::Test {
  protected:
    TempDir dir_;
    ScopedCurrentDir in_dir_{dir_.Path()};
};

TEST_F(ConfigFileTest, WriteThenReadReproducesEveryField) {
    SetLimitedDataMode(false);
    ASSERT_TRUE(SampleConfig().Write());
    EXPECT_EQ(ReadFileBytes(dir_.File("config482.dat")), SampleFile(210));

    ConfigData read;
    read.connectionHistory.clear();
    ASSERT_TRUE(read.Read());
    ExpectSameSettings(read, SampleConfig());
}

TEST_F(ConfigFileTest, MissingOrRefusedFileKeepsTheRecord) {
    ConfigData read;
    read.musicVolume = 35;
    EXPECT_FALSE(read.Read());
    EXPECT_EQ(read.musicVolume, 35u);

    dir_.Write("config482.dat", LeBytes().U32(210).U32(5000).data);
    EXPECT_FALSE(read.Read());
    EXPECT_EQ(read.musicVolume, 35u);
    EXPECT_EQ(read.profileFile[0], "Profile1P.dat");
}

// A save that fails after any number of bytes, or at any later step, leaves the old file
// as it was and reports the failure.
TEST_F(ConfigFileTest, InterruptedSaveKeepsTheOldFile) {
    SetLimitedDataMode(false);
    ASSERT_TRUE(ConfigData().Write());
    const std::vector<uint8_t> old_file = ReadFileBytes(dir_.File("config482.dat"));
    const ConfigData changed = SampleConfig();
    const size_t size = EncodeConfigData(changed, 210).size();
    for (size_t after = 0; after < size; ++after) {
        SCOPED_TRACE(after);
        // The fault lasts for one pass only. The byte count runs from 0 to 109, so the disk fills
        // up once before each byte of the new file.
        ScopedFileWriteFault fault(FileWriteStep::kWrite, ENOSPC, after);
        EXPECT_FALSE(changed.Write());
        EXPECT_EQ(ReadFileBytes(dir_.File("config482.dat")), old_file);
    }
    // Even a failure at the rename, with the new bytes all written, must leave the old file whole,
    // so a save cannot write over it in place.
    for (FileWriteStep step : {FileWriteStep::kCreate, FileWriteStep::kSync, FileWriteStep::kClose,
                               FileWriteStep::kRename}) {
        ScopedFileWriteFault fault(step, EIO);
        EXPECT_FALSE(changed.Write());
        EXPECT_EQ(ReadFileBytes(dir_.File("config482.dat")), old_file);
    }
    // The failed tries must leave nothing behind that blocks a later save.
    EXPECT_TRUE(changed.Write());
    EXPECT_EQ(ReadFileBytes(dir_.File("config482.dat")), SampleFile(210));
}

}  // namespace
