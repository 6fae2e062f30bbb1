#include "engine/io/output_gate.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/io/file_writer.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const std::string& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[256];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, got);
        std::fclose(file);
    }
    return text;
}

// A folder holding an input of the run and every shape a target can take beside it.
class OutputGateTest : public testing::Test {
  protected:
    void SetUp() override {
        GetOutputGate().Reset();
        dir_.Write("script.txt", "0 quit\n");
        dir_.Write("other.txt", "other\n");
        fs::create_directories(dir_.File("folder"));
        fs::create_symlink(dir_.File("script.txt"), dir_.File("link.txt"));
        fs::create_hard_link(dir_.File("script.txt"), dir_.File("hard.txt"));
        ASSERT_EQ(mkfifo(dir_.File("pipe").c_str(), 0644), 0);
        GetOutputGate().ProtectInput("SCRIPT", dir_.File("script.txt"));
    }
    void TearDown() override { GetOutputGate().Reset(); }

    TempDir dir_;
};

// Every shape of target, as the writer meets it and as a dry run claims it: the same verdict
// for both, and nothing written by either.
TEST_F(OutputGateTest, EachTargetIsTakenOrRefusedAlikeByTheWriterAndTheDryRun) {
    const std::string name240(240, 'n');
    const std::string name255(255, 'm');
    const struct {
        std::string target;
        OutputRefusal refusal;
        const char* why;
    } cases[] = {
        {"new.txt", OutputRefusal::kNone, ""},
        {"other.txt", OutputRefusal::kNone, ""},
        {"script.txt", OutputRefusal::kBadName, "names the same file as"},
        {"./folder/../script.txt", OutputRefusal::kBadName, "names the same file as"},
        {"link.txt", OutputRefusal::kBadName, "names the same file as"},
        {"hard.txt", OutputRefusal::kBadName, "names the same file as"},
        {"pipe", OutputRefusal::kUnusable, "is not a regular file"},
        {"folder", OutputRefusal::kUnusable, "is a folder, not a file"},
        {"missing/new.txt", OutputRefusal::kBadName, "does not exist"},
        {"script.txt/new.txt", OutputRefusal::kUnusable, "is not a folder"},
        // The longest name whose temporary name fits whatever the process id, and one more.
        {std::string(228, 'k'), OutputRefusal::kNone, ""},
        {std::string(229, 'j'), OutputRefusal::kBadName, "too long"},
        {name240, OutputRefusal::kBadName, "too long"},
        {name255, OutputRefusal::kBadName, "too long"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.target.substr(0, 40));
        const std::string path = dir_.File(test.target);
        const OutputVerdict checked = GetOutputGate().CheckTarget(path);
        EXPECT_EQ(checked.refusal, test.refusal) << checked.why;
        EXPECT_NE(checked.why.find(test.why), std::string::npos) << checked.why;
        if (test.refusal == OutputRefusal::kBadName && checked.sameAsLabel == "SCRIPT") {
            EXPECT_EQ(checked.sameAsPath, dir_.File("script.txt"));
        }
        const OutputVerdict claimed = GetOutputGate().ClaimOutput("OUT", path);
        EXPECT_EQ(claimed.refusal, test.refusal) << claimed.why;

        CFileWriter writer;
        const bool created = writer.Create(path);
        EXPECT_EQ(created, test.refusal == OutputRefusal::kNone) << writer.GetError();
        if (!created) {
            EXPECT_NE(writer.GetError().find(test.why), std::string::npos);
        }
        writer.Abandon();
    }
    EXPECT_EQ(ReadText(dir_.File("script.txt")), "0 quit\n");
    EXPECT_EQ(fs::status(dir_.File("pipe")).type(), fs::file_type::fifo);
}

// Two outputs of one run that land on one file, however each is spelled, leave one of the two:
// the second is refused and names the first. The writer itself never refuses a second write.
TEST_F(OutputGateTest, AnOutputClaimedTwiceIsRefusedNamingTheFirst) {
    ASSERT_TRUE(GetOutputGate().ClaimOutput("--record", dir_.File("other.txt")).Accepted());
    ASSERT_TRUE(GetOutputGate().ClaimOutput("--png", dir_.File("new.png")).Accepted());
    for (const std::string& again :
         {dir_.File("other.txt"), dir_.File("folder/../other.txt"), dir_.File("new.png")}) {
        const OutputVerdict verdict = GetOutputGate().ClaimOutput("OUT", again);
        EXPECT_EQ(verdict.refusal, OutputRefusal::kBadName) << again;
        EXPECT_TRUE(verdict.sameAsLabel == "--record" || verdict.sameAsLabel == "--png");
        EXPECT_TRUE(GetOutputGate().CheckTarget(again).Accepted());
    }
}

// A folder the run fills: only the names the run writes count, and each must be one the writer
// takes; a folder still to be made holds nothing yet.
TEST_F(OutputGateTest, AFolderOutputRefusesTheNamesItWouldWriteOverAnInput) {
    const auto textFiles = [](const std::string& name) {
        return name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0;
    };
    const auto pngs = [](const std::string& name) {
        return name.find(".png") != std::string::npos;
    };
    const OutputVerdict overScript = GetOutputGate().ClaimOutputFolder(dir_.Path(), textFiles);
    EXPECT_EQ(overScript.refusal, OutputRefusal::kBadName);
    EXPECT_EQ(overScript.sameAsLabel, "SCRIPT");
    EXPECT_TRUE(GetOutputGate().ClaimOutputFolder(dir_.Path(), pngs).Accepted());
    EXPECT_TRUE(GetOutputGate().ClaimOutputFolder(dir_.File("new/deeper"), textFiles).Accepted());
    const auto pipe = [](const std::string& name) { return name == "pipe"; };
    EXPECT_EQ(GetOutputGate().ClaimOutputFolder(dir_.Path(), pipe).refusal,
              OutputRefusal::kUnusable);
    EXPECT_EQ(GetOutputGate().ClaimOutputFolder(dir_.File("script.txt"), pngs).refusal,
              OutputRefusal::kUnusable);
    EXPECT_FALSE(fs::exists(dir_.File("new")));
}

// The program's own files: a run's claim is refused over each, however spelt, the player's
// files too, and a folder's output over one of them; the writer, which the game's saves go
// through, still writes the player's files and refuses the others. A kind the command writes
// is its own to claim.
TEST_F(OutputGateTest, TheProgramsOwnFilesAreRefusedToEveryClaimAndThePlayersLeftToTheGame) {
    const std::string program = dir_.File("program");
    dir_.Write("program/zk482a.dat", "archive\n");
    dir_.Write("program/velmora-sim", "program\n");
    dir_.Write("program/velmora.txt", "no program's name\n");
    dir_.Write("program/score482.dat", "progress\n");
    dir_.Write("program/profile/mine.pf", "profile\n");
    dir_.Write("program/replay/vs/0001.rep", "replay\n");
    fs::create_hard_link(program + "/score482.dat", dir_.File("progress-link"));
    fs::create_symlink(program, dir_.File("linked"));
    GetOutputGate().ProtectProgramFiles(program);
    const struct {
        std::string target;
        const char* label;  // the refused claim's; null when the claim is taken
        bool writerTakes;
    } cases[] = {
        {program + "/zk482a.dat", "the archive", false},
        {dir_.File("linked/configex482.ini"), "the program's settings", false},
        {program + "/velmora-sim", "the program", false},
        {program + "/score482.dat", "the player's progress", true},
        {dir_.File("progress-link"), "the player's progress", true},
        {dir_.File("linked/config482.dat"), "the player's settings", true},
        {program + "/profile/mine.pf", "the player's profile", true},
        {program + "/replay/vs/0001.rep", "the player's replay", true},
        {program + "/replay/vs/0002.rep", nullptr, true},
        {program + "/profile/new.pf", nullptr, true},
        {program + "/velmora.txt", nullptr, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.target);
        const OutputVerdict claimed = GetOutputGate().ClaimOutput("OUT", test.target);
        EXPECT_EQ(claimed.Accepted(), test.label == nullptr) << claimed.why;
        if (test.label) {
            EXPECT_EQ(claimed.sameAsLabel, test.label);
        }
        EXPECT_EQ(GetOutputGate().CheckTarget(test.target).Accepted(), test.writerTakes);
    }
    const auto profiles = [](const std::string& name) { return name == "mine.pf"; };
    EXPECT_EQ(GetOutputGate().ClaimOutputFolder(program + "/profile", profiles).sameAsLabel,
              "the player's profile");

    GetOutputGate().Reset();
    GetOutputGate().ProtectProgramFiles(program, {ProgramFileKind::kProgress});
    EXPECT_TRUE(GetOutputGate().ClaimOutput("OUT", dir_.File("progress-link")).Accepted());
    EXPECT_FALSE(GetOutputGate().ClaimOutput("OUT", program + "/zk482a.dat").Accepted());
    EXPECT_EQ(ReadText(program + "/score482.dat"), "progress\n");
}

}  // namespace
