// A tool whose output is cut (a full disk, the file-size limit) says what it could not write
// and why, and fails, instead of ending well on a truncated output.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "devtools/battle/character_pattern_writer.h"
#include "devtools/effects/pattern_writer.h"
#include "devtools/layout/design_writer.h"
#include "engine/image/bmp_image.h"
#include "engine/image/image_data.h"
#include "support/address_sanitized.h"
#include "support/play_folder.h"
#include "support/temp_dir.h"
#include "tools/tool_command.h"

namespace {
namespace tool_output_cut_test {

struct CutRun {
    int exit_code = -1;
    std::string err;
    uintmax_t out_size = 0;  // of the file standard output went to
};

// Runs `command` (a tool and its arguments) in the shell after `before`, its standard output
// to `out` and its standard error to a file of `dir`.
CutRun RunCut(const TempDir& dir, const std::string& before, const std::string& command,
              const std::string& out) {
    const std::string err_file = dir.File("stderr.txt");
    const std::string line = "(" + before + command + ") >'" + out + "' 2>'" + err_file + "'";
    CutRun run;
    const int status = std::system(line.c_str());
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const std::vector<uint8_t> err = ReadFileBytes(err_file);
    run.err.assign(err.begin(), err.end());
    std::error_code ec;
    run.out_size = std::filesystem::file_size(out, ec);
    return run;
}

// The last line of a tool's standard error (other lines may come before it).
std::string LastErrorLine(const std::string& text) {
    const size_t end = text.size() > 0 && text.back() == '\n' ? text.size() - 1 : text.size();
    const size_t start = text.rfind('\n', end == 0 ? 0 : end - 1);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start + 1));
}

// The tool itself, not through the sanitizer tree's wrapper: the wrapper keeps a tool's
// output in a file of its own and copies it, so the copy, not the tool, would meet a full
// device or the limit. None of the runs that start it so draws.
std::string DirectTool(const std::string& name) {
    return "'" + (std::filesystem::current_path() / name).string() + "'";
}

}  // namespace tool_output_cut_test
using namespace tool_output_cut_test;

// On a full device every line a tool prints is lost: each tool run that prints something
// says so and fails.
TEST(ToolOutputCut, StandardOutputOnAFullDeviceIsReportedAndFailsTheRun) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    TempDir dir;
    PatternWriter pattern;
    pattern.BeginSequence(300);
    pattern.AddFrames(2);
    ASSERT_TRUE(pattern.WriteFile(dir.File("effect.pat")));
    const std::string config = dir.File("config482.dat");
    ASSERT_EQ(
        std::system((DirectTool("velmora-files") + " defaults config '" + config + "'").c_str()),
        0);
    const struct {
        const char* tool;
        std::string args;
    } kRuns[] = {
        {"velmora-sim", "--fighters"},
        {"velmora-effect-replay", "1 10"},
        {"velmora-pack", "list zk482a.dat"},
        {"velmora-files", "check '" + config + "'"},
        {"velmora-pat", "dump '" + dir.File("effect.pat") + "'"},
        {"velmora-net", "fuzz-peer --seconds 0.1 --seed 1"},
        {"velmora-play", "--help"},
        {"velmora-smoke", "--help"},
        {"velmora-render", "--help"},
        {"velmora-databuild", "--help"},
    };
    for (const auto& run : kRuns) {
        SCOPED_TRACE(run.tool);
        const CutRun cut = RunCut(dir, "", DirectTool(run.tool) + " " + run.args, "/dev/full");
        EXPECT_EQ(cut.exit_code, 1) << cut.err;
        EXPECT_EQ(LastErrorLine(cut.err), std::string(run.tool) +
                                              ": cannot write the standard output: No space left "
                                              "on device")
            << cut.err;
    }
}

// Past the file-size limit (`ulimit -f`: one block, 512 bytes in sh) the hash lines stop at
// the limit; the run says so and fails rather than leave a cut file looking whole.
TEST(ToolOutputCut, SimHashLinesPastTheFileSizeLimitAreReportedAndFailTheRun) {
    TempDir dir;
    const std::string out = dir.File("hashes.txt");
    const CutRun cut =
        RunCut(dir, "ulimit -f 1 && ", DirectTool("velmora-sim") + " --every --frames 300", out);
    EXPECT_EQ(cut.exit_code, 1) << cut.err;
    EXPECT_EQ(cut.err, "velmora-sim: cannot write the standard output: File too large\n");
    EXPECT_GT(cut.out_size, 0u);
    EXPECT_LE(cut.out_size, 1024u);
}

// velmora-sim's recording and picture, cut by the limit once the battle is fought: one line
// naming the tool and the file (a line break in its name shown as \n), exit 1, and no file
// left, not even the writer's temporary one.
TEST(ToolOutputCut, SimFilesPastTheFileSizeLimitAreReportedInOneLineAndFailTheRun) {
    TempDir dir;
    dir.Write("walk.txt", "0 1 8\n0 2 4\n");
    for (const std::string output : {"--record", "--png 300"}) {
        SCOPED_TRACE(output);
        const CutRun cut =
            RunCut(dir, "ulimit -f 1 && ",
                   ToolCommand("velmora-sim") + " --frames 3000 --script '" + dir.File("walk.txt") +
                       "' " + output + " '" + dir.File("cut\nshort") + "'",
                   "/dev/null");
        EXPECT_EQ(cut.exit_code, 1) << cut.err;
        EXPECT_EQ(cut.err,
                  "velmora-sim: cannot write " + dir.File("cut\\nshort") + ": File too large\n");
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            left.push_back(entry.path().filename().string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"stderr.txt", "walk.txt"}));
    }
}

// The play tool's own files, the frame log and its pictures: cut by the limit, the run names
// the file and fails. The hash file of a battle's
// frames is below. The game's start-up takes most of a run: left to the gcc tree, as the
// hash file is (about 20 CPU-seconds sanitized against 3).
TEST(ToolOutputCut, PlayFilesPastTheFileSizeLimitAreReportedAndFailTheRun) {
    if (kAddressSanitized) GTEST_SKIP() << "the game's start-up is long sanitized";
    TempDir dir;
    dir.Write("idle.play", "# nothing pressed\n");
    const std::string log = dir.File("frames.log");
    const struct {
        std::string environment;
        std::string args;
        std::string line;  // how the one line on standard error starts
    } kRuns[] = {
        {"VELMORA_PLAY_MEASURE=1 VELMORA_PLAY_FRAME_LOG='" + log + "' ", "",
         "velmora-play: cannot write " + log + ": File too large"},
        // The file writer names the picture it could not write, and why.
        {"", " --png-every 60 '" + dir.File("pictures") + "'",
         "velmora-play: cannot write " + dir.File("pictures") +
             "/frame-000000.png: File too large"},
    };
    for (const auto& run : kRuns) {
        SCOPED_TRACE(run.line);
        const CutRun cut = RunCut(
            dir, "ulimit -f 1 && " + run.environment,
            ToolCommand("velmora-play") + " '" + dir.File("idle.play") + "' --frames 61" + run.args,
            "/dev/null");
        EXPECT_EQ(cut.exit_code, 1) << cut.err;
        EXPECT_EQ(cut.err.rfind(run.line, 0), 0u) << cut.err;
        EXPECT_EQ(std::count(cut.err.begin(), cut.err.end(), '\n'), 1) << cut.err;
    }
}

// The hash file is written in a battle only, some 900 frames from the start: left to the
// gcc tree, where that costs a few seconds.
TEST(ToolOutputCut, PlayHashFilePastTheFileSizeLimitIsReportedAndFailsTheRun) {
    if (kAddressSanitized) GTEST_SKIP() << "a battle from the title is long sanitized";
    TempDir dir;
    // Against the computer from the title's third entry, random fighters; the game ends 80
    // frames into the battle (DIK codes: 44 confirm, 208 down, 30 random).
    dir.Write("battle.play",
              "at scene 2\n30 down 44\n33 up 44\n60 down 208\n63 up 208\n75 down 208\n"
              "78 up 208\n105 down 44\n108 up 44\n"
              "at scene 3\n30 down 30\n33 up 30\n50 down 30\n53 up 30\n140 down 44\n"
              "143 up 44\n"
              "at scene 5\n80 quit\n");
    const std::string hashes = dir.File("hashes.txt");
    const CutRun cut = RunCut(dir, "ulimit -f 1 && ",
                              ToolCommand("velmora-play") + " '" + dir.File("battle.play") +
                                  "' --frames 4000 --hashes '" + hashes + "'",
                              "/dev/null");
    EXPECT_EQ(cut.exit_code, 1) << cut.err;
    EXPECT_EQ(cut.err.rfind("velmora-play: cannot write " + hashes + ": File too large", 0), 0u)
        << cut.err;
    EXPECT_EQ(std::count(cut.err.begin(), cut.err.end(), '\n'), 1) << cut.err;
    std::error_code ec;
    EXPECT_LE(std::filesystem::file_size(hashes, ec), 1024u);
}

// A write that fails is one line naming the tool, the path as the caller gave it and the
// reason (here the file-size limit's, injected): velmora-render text gave no reason, layout,
// trail and cutin named the path made absolute (they read from the picture's folder), and
// velmora-pat frender said "cannot be written".
TEST(ToolOutputCut, AFailedWriteIsOneLineNamingThePathAsGivenAndWhy) {
    TempDir dir;
    ImageData red;
    red.depth = 32;
    red.width = red.stride = red.height = 1;
    red.pixels = {0, 0, 0xFF, 0xFF};
    dir.Write("ui/pic.bmp", EncodeBmpImage(red, nullptr));
    CDesignWriter layout;
    layout.AddSprite(0, layout.AddTexture("pic.bmp", {0, 0, 1, 1}), 10, 10);
    dir.Write("ui/hud.dat", layout.Bytes());
    CharacterPatternWriter fighter;
    fighter.AddImage("pic.bmp");
    fighter.BeginAction(7);
    CharacterPatternWriter::Frame frame;
    frame.rectWidth = frame.rectHeight = 1;
    fighter.AddFrame(frame);
    ASSERT_TRUE(fighter.WriteFile(dir.File("ui/kid.pat")));
    const struct {
        const char* tool;
        const char* args;
        const char* path;  // as the caller gave it
    } kRuns[] = {
        {"velmora-render", "text hi big.png", "big.png"},
        {"velmora-render", "layout ui/hud.dat big.png", "big.png"},
        {"velmora-render", "trail ui/pic.bmp big.png", "big.png"},
        {"velmora-render", "cutin ui/pic.bmp big.png", "big.png"},
        {"velmora-pat", "frender ui/kid.pat 7 bigf", "bigf/7_00_000.png"},
    };
    for (const auto& run : kRuns) {
        SCOPED_TRACE(std::string(run.tool) + " " + run.args);
        const CutRun cut = RunCut(dir, "cd '" + dir.Path() + "' && VELMORA_WRITE_FAULT=write:27 ",
                                  ToolCommand(run.tool) + " " + run.args, "/dev/null");
        EXPECT_EQ(cut.exit_code, 1) << cut.err;
        EXPECT_EQ(cut.err,
                  std::string(run.tool) + ": cannot write " + run.path + ": File too large\n");
    }
}

// velmora-play under the file-size limit: the game's saves of the player's files failed in a
// line each ("velmora: cannot write ..."), two to four of them, and the run exited 0. The run
// now fails with one line of its own: the first of its own outputs that failed (a picture,
// named as the caller gave its folder), else the game's first save, with how many more failed.
TEST(ToolOutputCut, PlayTellsTheFailedWritesOfItsRunInOneLine) {
    if (kAddressSanitized) GTEST_SKIP() << "the game's start-up is long sanitized";
    const struct {
        const char* options;
        const char* line;  // how standard error's one line starts
    } kRuns[] = {
        {"", "velmora-play: cannot write "},
        {" --png-every 5 pics", "velmora-play: cannot write pics/frame-000000.png: File too large"},
    };
    for (const auto& run : kRuns) {
        SCOPED_TRACE(run.options);
        const play_folder::PlayFolder folder;
        folder.dir().Write("quit.play", std::string_view("10 quit\n"));
        // Standard error through a pipe: a file would meet the limit too.
        const std::string command = "cd '" + folder.dir().Path() +
                                    "' && (ulimit -f 0 && ./velmora-play quit.play --seed 1" +
                                    run.options + ") 2>&1 >/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string err;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) err += buffer;
        const int status = pclose(pipe);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << err;
        EXPECT_EQ(err.rfind(run.line, 0), 0u) << err;
        EXPECT_NE(err.find(": File too large"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

}  // namespace
