#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/data_version_stamp.h"
#include "frontend/playerdata/profile.h"
#include "frontend/playerdata/replay_file.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/system/system_startup.h"
#include "support/play_folder.h"
#include "support/temp_dir.h"
#include "tools/tool_command.h"

namespace {

namespace fs = std::filesystem;

struct FilesRun {
    int exit_code = -1;
    std::string err;
};

// Runs velmora-files (built in the tests' working folder, unless `tool` names another)
// inside the temporary folder, after the shell commands of `before` (a limit to run under).
FilesRun RunFiles(const TempDir& dir, const std::string& arguments, const std::string& before = "",
                  const std::string& tool = ToolCommand("velmora-files")) {
    const std::string command = "cd '" + dir.Path() + "' && " + before + tool + " " + arguments +
                                " >/dev/null 2>stderr.txt";
    FilesRun run;
    const int status = std::system(command.c_str());
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const std::vector<uint8_t> err = ReadFileBytes(dir.File("stderr.txt"));
    run.err.assign(err.begin(), err.end());
    return run;
}

int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// velmora-files in `folder` beside the game's archives, as a game copied there has it: the
// first run it stands for is that folder's (without "configex482.ini", in limited data mode).
// The command that runs it.
std::string LinkToolInto(const TempDir& folder) {
    const fs::path build = fs::current_path();
    const std::string tool = folder.File("velmora-files");
    std::error_code error;
    fs::create_hard_link(build / "velmora-files", tool, error);
    if (error) fs::copy_file(build / "velmora-files", tool);
    for (const char* archive : {"zk482a.dat", "zk482b.dat", "zk482c.dat"}) {
        if (!fs::exists(folder.File(archive)))
            fs::create_symlink(build / archive, folder.File(archive));
    }
    return "'" + tool + "'";
}

TEST(FilesToolTest, DefaultsAreTheFirstRunFilesAndRoundTripExactly) {
    TempDir dir;
    const std::string tool = LinkToolInto(dir);
    ASSERT_EQ(RunFiles(dir, "defaults config config482.dat", "", tool).exit_code, 0);
    // No "configex482.ini" beside the tool: the first run is in limited data mode.
    EXPECT_EQ(ReadFileBytes(dir.File("config482.dat")),
              EncodeConfigData(FirstRunSettings(), kDataVersionLimited));
    ASSERT_EQ(RunFiles(dir, "defaults profile first.pf", "", tool).exit_code, 0);
    ASSERT_EQ(RunFiles(dir, "defaults progress score482.dat", "", tool).exit_code, 0);

    for (const char* name : {"config482.dat", "first.pf", "score482.dat"}) {
        SCOPED_TRACE(name);
        fs::create_directory(dir.File("out"));
        EXPECT_EQ(RunFiles(dir, std::string("check ") + name).exit_code, 0);
        EXPECT_EQ(RunFiles(dir, std::string("roundtrip ") + name + " out/" + name).exit_code, 0);
        EXPECT_EQ(ReadFileBytes(dir.File(std::string("out/") + name)),
                  ReadFileBytes(dir.File(name)));
        // Rewriting a file in place is the command's job.
        const FilesRun inPlace =
            RunFiles(dir, std::string("roundtrip out/") + name + " out/" + name);
        EXPECT_EQ(inPlace.exit_code, 0) << inPlace.err;
        EXPECT_EQ(ReadFileBytes(dir.File(std::string("out/") + name)),
                  ReadFileBytes(dir.File(name)));
    }

    // The default profile carries the built decks: 20 cards in every slot.
    Profile profile;
    std::string problem;
    const std::vector<uint8_t> bytes = ReadFileBytes(dir.File("first.pf"));
    ASSERT_TRUE(profile.Decode(bytes.data(), bytes.size(), &problem));
    EXPECT_EQ(profile.GetDeck(nullptr, 19, 3)->size(), 20u);
    EXPECT_NE(profile.GetDeck(nullptr, 0, 0)->front(), 0);

    // The first-run progress of limited data: stamped so, five versus characters.
    std::vector<uint8_t> plain;
    const std::vector<uint8_t> stored = ReadFileBytes(dir.File("score482.dat"));
    ASSERT_TRUE(UnpackScoreFile(stored.data(), stored.size(), &plain));
    ScoreData progress;
    ASSERT_TRUE(DecodeScorePlain(plain.data(), plain.size(), &progress, &problem));
    EXPECT_EQ(plain[0] | plain[1] << 8 | plain[2] << 16, 65746);
    EXPECT_EQ(
        std::count(std::begin(progress.versusAvailable), std::end(progress.versusAvailable), 1), 5);
}

// `defaults config` writes the settings file the game writes on a first run in the tool's
// folder: each seat on its default profile file, stamped with the data mode that folder's
// "configex482.ini" decides, whatever the caller's folder holds.
TEST(FilesToolTest, DefaultsConfigIsTheFileAFirstRunOfTheGameBesideItWrites) {
    const std::string predecessor =
        "[zk309path]\npath=" + (fs::current_path() / "predecessor").string() + "\n";
    for (const bool besideTheGame : {false, true}) {
        SCOPED_TRACE(besideTheGame ? "configex482.ini beside the game"
                                   : "configex482.ini in the caller's folder");
        play_folder::PlayFolder game;
        const std::string tool = LinkToolInto(game.dir());
        TempDir caller;
        (besideTheGame ? game.dir() : caller).Write("configex482.ini", predecessor);
        std::vector<std::string> lines;
        ASSERT_EQ(game.Run("", &lines, "", 1), 0) << game.Errors();

        ASSERT_EQ(RunFiles(caller, "defaults config config482.dat", "", tool).exit_code, 0);
        const std::vector<uint8_t> firstRun = ReadFileBytes(game.dir().File("config482.dat"));
        ASSERT_FALSE(firstRun.empty());
        EXPECT_EQ(ReadFileBytes(caller.File("config482.dat")), firstRun);
    }
}

// A profile with bytes after its last deck is taken, as the game takes it, and said so.
TEST(FilesToolTest, AProfileWithBytesAfterItsDecksIsTakenWithOneLine) {
    TempDir dir;
    Profile profile;
    profile.SetDefaults();
    std::vector<uint8_t> bytes = profile.Encode();
    bytes.insert(bytes.end(), 3, 0xEE);
    dir.Write("long.pf", bytes);
    const FilesRun check = RunFiles(dir, "check long.pf");
    EXPECT_EQ(check.exit_code, 0);
    EXPECT_EQ(Lines(check.err), 1) << check.err;
    EXPECT_NE(check.err.find("3 bytes after the last deck are ignored"), std::string::npos)
        << check.err;
}

TEST(FilesToolTest, RefusedFilesGiveOneLineAndExitOne) {
    TempDir dir;
    ConfigData config;
    config.connectionHistory = {"a", "b"};
    std::vector<uint8_t> settings = EncodeConfigData(config, 210);
    dir.Write("cut/config482.dat", std::vector<uint8_t>(settings.begin(), settings.begin() + 30));
    settings[4] = 0xFF;  // a profile-name length far over its cap
    dir.Write("big/config482.dat", settings);
    Profile profile;
    profile.SetDefaults();
    std::vector<uint8_t> pf = profile.Encode();
    pf.resize(pf.size() - 1);
    dir.Write("cut.pf", pf);
    dir.Write("notes.txt", "x");
    ScoreData progress;
    progress.loaded = 1;
    std::vector<uint8_t> stored = PackScoreFile(EncodeScorePlain(progress, 210));
    dir.Write("cut/score482.dat", std::vector<uint8_t>(stored.begin() + 1, stored.end()));

    for (const char* name :
         {"cut/config482.dat", "big/config482.dat", "cut.pf", "notes.txt", "cut/score482.dat"}) {
        SCOPED_TRACE(name);
        const FilesRun check = RunFiles(dir, std::string("check ") + name);
        EXPECT_EQ(check.exit_code, 1);
        EXPECT_EQ(Lines(check.err), 1) << check.err;
        EXPECT_EQ(RunFiles(dir, std::string("roundtrip ") + name + " out.pf").exit_code, 1);
    }
    // A file that is not there is a refused argument.
    EXPECT_EQ(RunFiles(dir, "check absent.pf").err,
              "velmora-files: FILE absent.pf: no such file\n");
    EXPECT_EQ(RunFiles(dir, "roundtrip absent.pf out.pf").exit_code, 2);
    EXPECT_FALSE(fs::exists(dir.File("out.pf")));
    EXPECT_EQ(RunFiles(dir, "defaults score out.dat").exit_code, 2);
    EXPECT_EQ(RunFiles(dir, "check").exit_code, 2);
}

// The game's start and the check decide alike on every settings file: what the game takes,
// the check passes; what the game keeps aside as damaged, the check refuses. What a taken file
// left out (bytes after the last setting, a setting out of range) both say in the same words,
// as they say a profile's bytes after its last deck.
TEST(FilesToolTest, TheCheckAndTheGameGiveOneVerdictOnASettingsFile) {
    ConfigData config;
    config.connectionHistory = {"10.0.0.1:10800", "example.org:7000"};
    const std::vector<uint8_t> whole = EncodeConfigData(config, 210);
    auto cut = [&whole](size_t length) {
        return std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(length));
    };
    auto longer = whole;
    longer.insert(longer.end(), {1, 2, 3, 4, 5});
    auto outOfRange = whole;
    outOfRange[outOfRange.size() - 16] = 9;  // difficulty 9: kept at its value, said
    const std::string text = "volume=80\ndifficulty=2\nfull screen=no\n";
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool taken;
        const char* said = nullptr;  // what both say of a taken file; null: nothing
    } cases[] = {
        {"whole", whole, true},
        {"with bytes after the last setting", longer, true,
         "5 bytes after the last setting are ignored"},
        {"a setting out of range", outOfRange, true, "the difficulty 9 is out of range"},
        {"empty", {}, false},
        {"cut in the stamp", cut(3), false},
        {"cut in a profile name", cut(12), false},
        {"cut in the ports", cut(40), false},
        {"cut in the history", cut(62), false},
        {"cut before the last setting", cut(whole.size() - 1), false},
        {"garbage", std::vector<uint8_t>(text.begin(), text.end()), false},
        {"larger than any the game writes", std::vector<uint8_t>(kConfigFileMaxSize + 1, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.Write("config482.dat", c.bytes);
        const FilesRun check = RunFiles(dir, "check config482.dat");
        EXPECT_EQ(check.exit_code, c.taken ? 0 : 1) << check.err;
        ConfigData read;
        PlayerFileOutcome outcome;
        testing::internal::CaptureStderr();
        EXPECT_EQ(ReadConfigFileFrom(dir.File("config482.dat"), &read, &outcome), c.taken);
        const std::string gameSaid = testing::internal::GetCapturedStderr();
        EXPECT_EQ(outcome.refusal,
                  c.taken ? PlayerFileRefusal::kNone : PlayerFileRefusal::kKeptAside);
        if (!c.taken) continue;
        if (!c.said) {
            EXPECT_EQ(check.err, "");
            EXPECT_EQ(gameSaid, "");
            continue;
        }
        EXPECT_EQ(Lines(check.err), 1) << check.err;
        EXPECT_NE(check.err.find(c.said), std::string::npos) << check.err;
        EXPECT_EQ(Lines(gameSaid), 1) << gameSaid;
        EXPECT_NE(gameSaid.find(c.said), std::string::npos) << gameSaid;
    }
}

// A command line it cannot take is said in one line naming what is wrong (the usage is only
// for --help), exit 2, before any file is touched.
TEST(FilesToolTest, ABadArgumentIsNamedInOneLine) {
    TempDir dir;
    const struct {
        const char* args;
        const char* said;
    } cases[] = {
        {"", "no command: check, roundtrip or defaults (--help prints the usage)"},
        {"copy a.pf b.pf", "copy: not a command: check, roundtrip or defaults"},
        {"check", "check: FILE is missing (check FILE)"},
        {"check a.pf b.pf", "check a.pf b.pf: b.pf is one argument too many (check FILE)"},
        {"roundtrip a.pf", "roundtrip a.pf: OUT is missing (roundtrip FILE OUT)"},
        {"defaults score out.dat", "defaults score: not a kind: config, profile or progress"},
        {"defaults profile", "defaults profile: OUT is missing (defaults KIND OUT)"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.args);
        const FilesRun run = RunFiles(dir, test.args);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_EQ(run.err, std::string("velmora-files: ") + test.said + "\n");
    }
    EXPECT_FALSE(fs::exists(dir.File("out.dat")));
}

// A file longer than the process may write (`ulimit -f`) fails as on a full disk: one line
// naming the tool, the file (a line break in its name shown as \n) and the reason, exit 1, the
// old file kept byte for byte, nothing left beside it. The failure took two lines, the first
// naming "velmora".
TEST(FilesToolTest, AWritePastTheFileSizeLimitFailsInOneLineAndKeepsTheOldFile) {
    TempDir dir;
    Profile profile;
    profile.SetDefaults();
    const std::vector<uint8_t> bytes = profile.Encode();
    ASSERT_GT(bytes.size(), 2048u);
    dir.Write("new.pf", bytes);
    const std::string old = "the old file";
    const struct {
        std::string arguments;
        std::string kept;  // the old file, below dir
        std::string said;
    } cases[] = {
        {"roundtrip new.pf kept/old.pf", "kept/old.pf", "kept/old.pf"},
        {"defaults profile kept/old.pf", "kept/old.pf", "kept/old.pf"},
        {"roundtrip new.pf 'kept/two\nlines.pf'", "kept/two\nlines.pf", "kept/two\\nlines.pf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        fs::remove_all(dir.File("kept"));
        dir.Write(c.kept, old);
        // In blocks of 512 bytes: the profile is longer.
        const FilesRun run = RunFiles(dir, c.arguments, "ulimit -f 2 && ");
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, "velmora-files: cannot write " + c.said + ": File too large\n");
        EXPECT_EQ(ReadFileBytes(dir.File(c.kept)), std::vector<uint8_t>(old.begin(), old.end()));
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.File("kept")), {}), 1);
    }
}

// A small replay as the game writes one: a versus match with a few words, reserved header
// bytes of an older file kept.
std::vector<uint8_t> SampleReplay(uint32_t stamp, uint8_t stage = 0) {
    ReplayFileContents replay;
    replay.stamp = stamp;
    replay.header[0] = 0x5A;
    replay.header[kReplayHeaderMonth] = 3;
    replay.header[kReplayHeaderDay] = 5;
    replay.header[kReplayHeaderGameMode] = 3;
    replay.header[kReplayHeaderRecordCount] = 1;
    replay.header[kReplayHeaderRecordedPlayers] = 3;
    ReplayMatchRecord& record = replay.records.emplace_back();
    record.character[1] = 1;
    record.deck[0] = {100, 101};
    record.stage = stage;
    record.seed = 77;
    record.inputs = {0x8010, 0x0020, 0x0003, 0x0000};
    return EncodeReplayFile(replay);
}

TEST(FilesToolTest, ReplaysCheckAndRoundTrip) {
    TempDir dir;
    dir.Write("replay/a.rep", SampleReplay(210));
    dir.Write("limited.REP", SampleReplay(65746));
    for (const char* name : {"replay/a.rep", "limited.REP"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RunFiles(dir, std::string("check ") + name).exit_code, 0);
        EXPECT_EQ(RunFiles(dir, std::string("roundtrip ") + name + " out/sub/copy.rep").exit_code,
                  0);
        EXPECT_EQ(ReadFileBytes(dir.File("out/sub/copy.rep")), ReadFileBytes(dir.File(name)));
    }
    std::vector<uint8_t> cut = SampleReplay(210);
    cut.resize(cut.size() - 3);
    dir.Write("cut.rep", cut);
    dir.Write("other.rep", SampleReplay(211));
    // A stage byte the game does not have (stage -1): the battle would wait for ever.
    dir.Write("nostage.rep", SampleReplay(210, 0xFF));
    for (const char* name : {"cut.rep", "other.rep", "nostage.rep"}) {
        SCOPED_TRACE(name);
        const FilesRun check = RunFiles(dir, std::string("check ") + name);
        EXPECT_EQ(check.exit_code, 1);
        EXPECT_EQ(Lines(check.err), 1) << check.err;
        EXPECT_EQ(RunFiles(dir, std::string("roundtrip ") + name + " bad.rep").exit_code, 1);
    }
    EXPECT_EQ(RunFiles(dir, "check absent.rep").exit_code, 2);
    // A replay's folder is made when missing, but never below a file, and only after the
    // replay read.
    dir.Write("notes.txt", "x");
    const FilesRun belowFile = RunFiles(dir, "roundtrip replay/a.rep notes.txt/sub/copy.rep");
    EXPECT_EQ(belowFile.exit_code, 1);
    EXPECT_EQ(belowFile.err,
              "velmora-files: OUT notes.txt/sub/copy.rep: notes.txt is not a folder\n");
    EXPECT_EQ(RunFiles(dir, "roundtrip cut.rep new/bad.rep").exit_code, 1);
    EXPECT_FALSE(fs::exists(dir.File("bad.rep")));
    EXPECT_FALSE(fs::exists(dir.File("new")));
}

}  // namespace
