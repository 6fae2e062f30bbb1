// A duel's spectator plays the words it receives to the match's end: every frame it prints is
// one the players ran, and its last is the match's last, where the replay it saves ends too.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "battle/match_settings.h"
#include "battle/replay/replay_recorder.h"
#include "devtools/battle/sim_battle.h"
#include "devtools/battle/sim_run.h"
#include "devtools/battle/sim_script.h"
#include "devtools/net/duel_battle.h"
#include "frontend/playerdata/replay_file.h"
#include "support/temp_dir.h"

namespace {
namespace duel_spectator_end_test_local {

std::vector<std::string> FrameLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("frame ", 0) == 0) lines.push_back(line);
    }
    return lines;
}

TEST(DuelSpectator, PrintsTheMatchToItsLastFrameAndNoFurther) {
    const std::string data = std::filesystem::current_path().string();
    TempDir dir;
    const std::string replay = dir.File("match.rep");
    // A whole match under the CPU, recorded: the frames the players ran, to the last before
    // the win quote.
    SimOptions options;
    options.dataDir = data;
    options.fighters[0] = options.fighters[1] = SimFighter{false, 0};
    options.seed = 1;
    options.cpuLevel = 3;
    options.frames = 360000;
    options.every = true;
    options.recordPath = replay;
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunSimulation(options, SimScript()), 0);
    const std::vector<std::string> players = FrameLines(testing::internal::GetCapturedStdout());
    ASSERT_FALSE(players.empty());

    // A spectator given every word of it, as the network hands them over.
    std::string problem;
    ASSERT_TRUE(LoadReplayIntoRecorder(replay, &problem)) << problem;
    ReplayRecorder* recorder = GetReplayRecorder();
    const std::deque<std::uint16_t> words = recorder->CopyRecords().front().inputs;
    MatchSettings settings;
    recorder->LoadMatchSettings(0, &settings);
    recorder->Reset(1, kRecordedGameMode);
    recorder->BeginSpectating(0, &settings);
    DuelBattle battle;
    ASSERT_TRUE(battle.Open(data));
    ASSERT_TRUE(battle.Start(&settings, true));
    for (std::uint16_t word : words) recorder->PushInput(word);
    testing::internal::CaptureStdout();
    while (battle.Step(true)) {
    }
    const std::vector<std::string> watched = FrameLines(testing::internal::GetCapturedStdout());
    ASSERT_FALSE(watched.empty());
    EXPECT_EQ(watched.size(), players.size())
        << "the players' last frame: " << players.back() << "; the spectator's: " << watched.back();
    EXPECT_TRUE(watched == players) << "a frame the spectator printed differs from the players'";
}

}  // namespace duel_spectator_end_test_local
}  // namespace
