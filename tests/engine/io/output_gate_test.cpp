#include "engine/io/output_gate.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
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

size_t CountEntries(const std::string& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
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
        // Links written through: to a file that is no input, to one still to be made, to an
        // input through a second link, into /proc, and one that leads back to itself.
        dir_.Write("elsewhere/real.txt", "real\n");
        fs::create_symlink("elsewhere/real.txt", dir_.File("to-real.txt"));
        fs::create_symlink("elsewhere/born.txt", dir_.File("dangling.txt"));
        fs::create_symlink("link.txt", dir_.File("chain.txt"));
        fs::create_symlink("elsewhere/pipe", dir_.File("to-pipe"));
        ASSERT_EQ(mkfifo(dir_.File("elsewhere/pipe").c_str(), 0644), 0);
        fs::create_symlink("missing/born.txt", dir_.File("dangling-nowhere.txt"));
        fs::create_symlink("/proc/self/fd/1", dir_.File("to-stdout"));
        fs::create_symlink("/dev/fd", dir_.File("fd-folder"));
        fs::create_symlink("loop", dir_.File("loop"));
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
        {"to-real.txt", OutputRefusal::kNone, ""},
        {"dangling.txt", OutputRefusal::kNone, ""},
        {"chain.txt", OutputRefusal::kBadName, "names the same file as"},
        {"to-pipe", OutputRefusal::kUnusable, "is not a regular file"},
        {"dangling-nowhere.txt", OutputRefusal::kBadName, "does not exist"},
        {"loop", OutputRefusal::kUnusable, "cannot be reached"},
        // A process's descriptors, however reached: no place to write, and never followed to
        // the file a descriptor has open.
        {"/proc/self/fd/1", OutputRefusal::kBadName, "leads into /proc"},
        {"/proc/self/fd/new.txt", OutputRefusal::kBadName, "leads into /proc"},
        {"/dev/stdout", OutputRefusal::kBadName, "leads into /proc"},
        {"/dev/fd/2", OutputRefusal::kBadName, "leads into /proc"},
        {"to-stdout", OutputRefusal::kBadName, "leads into /proc"},
        {"fd-folder/1", OutputRefusal::kBadName, "leads into /proc"},
        // The longest name whose temporary name fits whatever the process id, and one more.
        {std::string(228, 'k'), OutputRefusal::kNone, ""},
        {std::string(229, 'j'), OutputRefusal::kBadName, "too long"},
        {name240, OutputRefusal::kBadName, "too long"},
        {name255, OutputRefusal::kBadName, "too long"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.target.substr(0, 40));
        const std::string path = test.target[0] == '/' ? test.target : dir_.File(test.target);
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
    EXPECT_EQ(ReadText(dir_.File("elsewhere/real.txt")), "real\n");
    EXPECT_FALSE(fs::exists(dir_.File("elsewhere/born.txt")));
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
// takes; a folder still to be made holds nothing yet. Each claim is a run of its own.
TEST_F(OutputGateTest, AFolderOutputRefusesTheNamesItWouldWriteOverAnInput) {
    const auto textFiles = [](const std::string& name) {
        return name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0;
    };
    const auto pngs = [](const std::string& name) {
        return name.find(".png") != std::string::npos;
    };
    const auto pipe = [](const std::string& name) { return name == "pipe"; };
    const struct {
        std::string folder;
        std::function<bool(const std::string&)> writes;
        OutputRefusal refusal;
        const char* why;
    } cases[] = {
        {dir_.Path(), textFiles, OutputRefusal::kBadName, "names the same file as"},
        {dir_.Path(), pngs, OutputRefusal::kNone, ""},
        {dir_.File("new/deeper"), textFiles, OutputRefusal::kNone, ""},
        {dir_.Path(), pipe, OutputRefusal::kUnusable, "is not a regular file"},
        {dir_.File("script.txt"), pngs, OutputRefusal::kUnusable, "is a file"},
        {"/proc/self/fd", pngs, OutputRefusal::kBadName, "leads into /proc"},
        {"/dev/fd", pngs, OutputRefusal::kBadName, "leads into /proc"},
        {dir_.File("fd-folder"), {}, OutputRefusal::kBadName, "leads into /proc"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.folder);
        GetOutputGate().Reset();
        GetOutputGate().ProtectInput("SCRIPT", dir_.File("script.txt"));
        const OutputVerdict verdict =
            GetOutputGate().ClaimOutputFolder("OUT", test.folder, test.writes);
        EXPECT_EQ(verdict.refusal, test.refusal) << verdict.why;
        EXPECT_NE(verdict.why.find(test.why), std::string::npos) << verdict.why;
    }
    EXPECT_FALSE(fs::exists(dir_.File("new")));
}

// Two outputs of one run that are one file, where one or both are files already in an output
// folder under names the run writes (two hard-linked pictures, a picture hard-linked to a file
// output), and a folder output under the name a file output takes: each refused, naming the
// first, in whichever order the run claims them.
TEST_F(OutputGateTest, AFileInAnOutputFolderThatIsAnotherOutputIsRefused) {
    const auto pngs = [](const std::string& name) {
        return name.find(".png") != std::string::npos;
    };
    dir_.Write("linked/0.png", "png");
    fs::create_hard_link(dir_.File("linked/0.png"), dir_.File("linked/1.png"));
    dir_.Write("pics/frame-000001.png", "png");
    fs::create_hard_link(dir_.File("pics/frame-000001.png"), dir_.File("hashes.txt"));
    dir_.Write("plain/0.png", "png");
    dir_.Write("plain/1.png", "png");

    EXPECT_TRUE(GetOutputGate().ClaimOutputFolder("OUT_DIR", dir_.File("plain"), pngs).Accepted());
    const OutputVerdict twoInOne =
        GetOutputGate().ClaimOutputFolder("OUT_DIR", dir_.File("linked"), pngs);
    EXPECT_EQ(twoInOne.refusal, OutputRefusal::kBadName);
    EXPECT_NE(twoInOne.why.find("names the same file as"), std::string::npos) << twoInOne.why;
    EXPECT_EQ(twoInOne.sameAsLabel, "OUT_DIR");

    for (bool fileFirst : {true, false}) {
        SCOPED_TRACE(fileFirst ? "--hashes first" : "the folder first");
        GetOutputGate().Reset();
        const auto claimFile = [&] {
            return GetOutputGate().ClaimOutput("--hashes", dir_.File("hashes.txt"));
        };
        const auto claimFolder = [&] {
            return GetOutputGate().ClaimOutputFolder("--png-every", dir_.File("pics"), pngs);
        };
        ASSERT_TRUE((fileFirst ? claimFile() : claimFolder()).Accepted());
        const OutputVerdict second = fileFirst ? claimFolder() : claimFile();
        EXPECT_EQ(second.refusal, OutputRefusal::kBadName) << second.why;
        EXPECT_EQ(second.sameAsLabel, fileFirst ? "--hashes" : "--png-every");
    }

    // A folder still to be made under the name of a file output, and the other way round.
    GetOutputGate().Reset();
    ASSERT_TRUE(GetOutputGate().ClaimOutput("--hashes", dir_.File("h.txt")).Accepted());
    EXPECT_EQ(
        GetOutputGate().ClaimOutputFolder("--png-every", dir_.File("h.txt"), pngs).sameAsLabel,
        "--hashes");
    GetOutputGate().Reset();
    ASSERT_TRUE(
        GetOutputGate().ClaimOutputFolder("--png-every", dir_.File("h.txt"), pngs).Accepted());
    EXPECT_EQ(GetOutputGate().ClaimOutput("--hashes", dir_.File("h.txt")).sameAsLabel,
              "--png-every");
    EXPECT_FALSE(fs::exists(dir_.File("h.txt")));

    // A file output where a folder goes that the run makes above its output folder, in either
    // order; two output folders below one folder still to be made share it.
    for (bool fileFirst : {true, false}) {
        SCOPED_TRACE(fileFirst ? "--hashes first, the folder below it" : "the folder below first");
        GetOutputGate().Reset();
        const auto claimFile = [&] {
            return GetOutputGate().ClaimOutput("--hashes", dir_.File("h.txt"));
        };
        const auto claimFolder = [&] {
            return GetOutputGate().ClaimOutputFolder("--png-every", dir_.File("h.txt/a/pics"),
                                                     pngs);
        };
        ASSERT_TRUE((fileFirst ? claimFile() : claimFolder()).Accepted());
        EXPECT_EQ((fileFirst ? claimFolder() : claimFile()).sameAsLabel,
                  fileFirst ? "--hashes" : "--png-every");
    }
    GetOutputGate().Reset();
    EXPECT_TRUE(GetOutputGate().ClaimOutputFolder("A", dir_.File("new/a"), pngs).Accepted());
    EXPECT_TRUE(GetOutputGate().ClaimOutputFolder("B", dir_.File("new/b"), pngs).Accepted());
    EXPECT_FALSE(fs::exists(dir_.File("new")));
}

// The user the sticky-folder case runs as: one that owns nothing the test made.
constexpr uid_t kOtherUser = 65534;

// What the other user's child found, one bit a finding.
enum StickyFinding {
    kOthersFileRefused = 1,  // the gate refuses the other owner's file, as unusable
    kWriterRefusesIt = 2,    // the writer refuses it before it makes a temporary file
    kRenameReallyFails = 4,  // the system's rename over it fails with EPERM: the rule is real
    kOwnFileWritten = 8,     // the child's own file in the same folder is checked and written
};

// A sticky folder (mode 1777, as /tmp) holding a file of another owner that anyone may write
// (mode 666): only its owner, the folder's or a privileged process may rename over it, so a
// writer of any other user fails at the rename. The gate refuses it before the work; the
// user's own file in the same folder is taken. Run in a child that becomes another user, which
// only a privileged test can do.
TEST_F(OutputGateTest, AnotherUsersFileInAStickyFolderIsRefusedBeforeTheWork) {
    if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs a privileged test";
    ASSERT_EQ(chmod(dir_.Path().c_str(), 0755), 0);
    dir_.Write("sticky/others.txt", "others\n");
    dir_.Write("sticky/own.txt", "own\n");
    ASSERT_EQ(chmod(dir_.File("sticky").c_str(), 01777), 0);
    ASSERT_EQ(chmod(dir_.File("sticky/others.txt").c_str(), 0666), 0);
    ASSERT_EQ(chown(dir_.File("sticky/own.txt").c_str(), kOtherUser, kOtherUser), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int found = 0;
        if (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0) _exit(100);
        GetOutputGate().Reset();
        const std::string others = dir_.File("sticky/others.txt");
        const OutputVerdict verdict = GetOutputGate().ClaimOutput("--record", others);
        if (verdict.refusal == OutputRefusal::kUnusable &&
            verdict.why.find("sticky") != std::string::npos)
            found |= kOthersFileRefused;
        CFileWriter writer;
        if (!writer.Create(others)) found |= kWriterRefusesIt;
        const std::string trial = dir_.File("sticky/trial.txt");
        std::fclose(std::fopen(trial.c_str(), "w"));
        if (std::rename(trial.c_str(), others.c_str()) != 0 && errno == EPERM)
            found |= kRenameReallyFails;
        std::remove(trial.c_str());
        std::string error;
        if (GetOutputGate().ClaimOutput("--png", dir_.File("sticky/own.txt")).Accepted() &&
            WriteWholeFile(dir_.File("sticky/own.txt"), "new", 3, &error))
            found |= kOwnFileWritten;
        _exit(found);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status),
              kOthersFileRefused | kWriterRefusesIt | kRenameReallyFails | kOwnFileWritten);
    EXPECT_EQ(ReadText(dir_.File("sticky/others.txt")), "others\n");
    EXPECT_EQ(ReadText(dir_.File("sticky/own.txt")), "new");
    EXPECT_EQ(CountEntries(dir_.File("sticky")), 2u);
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
    EXPECT_EQ(
        GetOutputGate().ClaimOutputFolder("OUT_DIR", program + "/profile", profiles).sameAsLabel,
        "the player's profile");

    GetOutputGate().Reset();
    GetOutputGate().ProtectProgramFiles(program, {ProgramFileKind::kProgress});
    EXPECT_TRUE(GetOutputGate().ClaimOutput("OUT", dir_.File("progress-link")).Accepted());
    EXPECT_FALSE(GetOutputGate().ClaimOutput("OUT", program + "/zk482a.dat").Accepted());
    EXPECT_EQ(ReadText(program + "/score482.dat"), "progress\n");
}

}  // namespace
