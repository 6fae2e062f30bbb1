#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

struct PlayRun {
    int exit_code = -1;
    std::vector<std::string> lines;  // standard output
    std::string err;
};

// Runs velmora-play (built beside the tests' working folder) on a script.
PlayRun RunPlay(const TempDir& dir, const std::string& script, const std::string& args) {
    dir.Write("script.play", script);
    const std::string out_file = dir.File("stdout.txt");
    const std::string err_file = dir.File("stderr.txt");
    const std::string command = "./velmora-play '" + dir.File("script.play") + "' " + args + " >'" +
                                out_file + "' 2>'" + err_file + "'";
    PlayRun run;
    const int status = std::system(command.c_str());
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::vector<uint8_t> out = ReadFileBytes(out_file);
    std::string line;
    for (uint8_t byte : out) {
        if (byte == '\n') {
            run.lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(byte);
        }
    }
    std::vector<uint8_t> err = ReadFileBytes(err_file);
    run.err.assign(err.begin(), err.end());
    return run;
}

// The scene ids of the "frame N scene ID" lines, in order.
std::vector<int> ScenesOf(const PlayRun& run) {
    std::vector<int> scenes;
    for (const std::string& line : run.lines) {
        long long frame = 0;
        int scene = 0;
        if (std::sscanf(line.c_str(), "frame %lld scene %d", &frame, &scene) == 2) {
            scenes.push_back(scene);
        }
    }
    return scenes;
}

TEST(PlayTool, StartUpReachesTheFirstSceneAndStopsAfterTheFrames) {
    TempDir dir;
    PlayRun run = RunPlay(dir, "# nothing pressed\n", "--frames 150");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_FALSE(run.lines.empty());
    // The first scene is entered once the fade has reached full colour.
    EXPECT_EQ(run.lines.front(), "frame 60 scene 0");
    EXPECT_EQ(run.lines.back().rfind("frames 150 scene ", 0), 0u) << run.lines.back();
    // The game's start-up made its folders and profiles beside the program.
    EXPECT_TRUE(std::filesystem::is_regular_file("profile/profile1p.pf"));
    EXPECT_TRUE(std::filesystem::is_directory("replay"));
    EXPECT_TRUE(std::filesystem::is_regular_file("config482.dat"));
}

TEST(PlayTool, ABattleStartedFromTheTitleRunsToItsEndAndEscQuits) {
    // Confirm on the title starts a battle against the computer; player 1 walks right
    // and strikes; once back on the title, Esc ends the game.
    std::string script = "120 down 44\n123 up 44\n300 down 205\n";
    for (int frame = 330; frame < 900; frame += 12) {
        script += std::to_string(frame) + " down 44\n" + std::to_string(frame + 3) + " up 44\n";
    }
    script += "900 up 205\n";
    for (int frame = 1000; frame < 4000; frame += 40) {
        script += std::to_string(frame) + " down 1\n" + std::to_string(frame + 3) + " up 1\n";
    }
    TempDir dir;
    PlayRun run = RunPlay(dir, script, "--frames 4000 --png-every 500 '" + dir.File("png") + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::vector<int> scenes = ScenesOf(run);
    // Logo, title, loading, battle, the selection that leads back to the title (a quick
    // knock-out may leave time for the strikes to start another battle from there).
    const std::vector<int> first_battle{0, 2, 6, 5, 3, 2};
    ASSERT_GE(scenes.size(), first_battle.size());
    EXPECT_TRUE(std::equal(first_battle.begin(), first_battle.end(), scenes.begin()));
    ASSERT_FALSE(run.lines.empty());
    long long frames = 0;
    int last = -2;
    ASSERT_EQ(std::sscanf(run.lines.back().c_str(), "frames %lld scene %d", &frames, &last), 2);
    EXPECT_LT(frames, 4000);  // ended by the game, not by the frame limit
    EXPECT_EQ(last, 2);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.File("png/frame-000000.png")));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.File("png/frame-000500.png")));
}

TEST(PlayTool, AScriptLineItCannotReadIsAnError) {
    TempDir dir;
    PlayRun run = RunPlay(dir, "10 down 44\n20 press 44\n", "--frames 10");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
    run = RunPlay(dir, "10 down 300\n", "");
    EXPECT_EQ(run.exit_code, 1);
    run = RunPlay(dir, "", "--frames 0");
    EXPECT_EQ(run.exit_code, 2);
}

}  // namespace
