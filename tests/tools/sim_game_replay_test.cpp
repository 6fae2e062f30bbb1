// The game's own replays checked headless: a battle fought from the title with keys (cards
// turned and used), saved by the game and played back from its replay browser; velmora-sim
// plays the same file to the playback's last frame with the same hash on every frame, the
// decks, stage, music, seed and difficulty all from the replay.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/data_version_stamp.h"
#include "support/play_folder.h"
#include "tools/tool_process.h"

namespace {
namespace sim_game_replay_test_local {

using play_folder::PlayFolder;
using play_folder::Taps;

constexpr int kZ = 44, kX = 45, kC = 46, kA = 30, kS = 31, kD = 32;
constexpr int kEsc = 1, kDown = 208, kLeft = 203, kRight = 205;
constexpr int kReplaysEntry = 6;
constexpr int kFightFrames = 600;

struct GameMode {
    const char* name;
    int titleEntry;
    std::string selection;  // the character select's keys, from entering it
    int pauseRow;           // the pause menu's row that leaves for the selection
};

// Walks, attacks, turns the hand and uses its front card.
std::string Fight() {
    const int buttons[] = {kZ, kD, kX, kS, kC, kD, kA, kZ};
    std::string script;
    for (int frame = 100, i = 0; frame < kFightFrames; frame += 23, ++i) {
        if (i % 5 == 0) {
            script += std::to_string(frame) + " down " + std::to_string(kRight) + "\n" +
                      std::to_string(frame + 12) + " up " + std::to_string(kRight) + "\n";
        } else {
            script += Taps({{frame, buttons[i % 8]}});
        }
    }
    return script;
}

// From the title: the mode's entry, its selection, a fight left from the pause menu for the
// selection (the game saves the replay at once), Esc to the title, and the one replay played
// from the browser (the title's cursor is back on the mode's entry); back on the title after
// it, the game ends.
std::string RecordAndPlayBack(const GameMode& mode) {
    std::vector<std::pair<int, int>> title = {{30, kZ}};
    for (int step = 0; step < mode.titleEntry; ++step) title.push_back({60 + 15 * step, kDown});
    title.push_back({120, kZ});
    std::vector<std::pair<int, int>> replays;
    for (int step = mode.titleEntry; step < kReplaysEntry; ++step)
        replays.push_back({30 + 15 * (step - mode.titleEntry), kDown});
    for (int frame : {100, 130, 160}) replays.push_back({frame, kZ});
    const int leave = kFightFrames + 100;
    std::string script = "at scene 2\n";
    for (const auto& [frame, key] : title) script += Taps({{frame, key}});
    script += "at scene 3\n" + mode.selection + "at scene 5\n" + Fight() + Taps({{leave, kEsc}});
    for (int row = 0; row < mode.pauseRow; ++row) script += Taps({{leave + 30 + 20 * row, kDown}});
    script += Taps({{leave + 100, kZ}}) + "at scene 3\n" + Taps({{30, kEsc}}) + "at scene 2\n";
    for (const auto& [frame, key] : replays) script += Taps({{frame, key}});
    // Back from the playback, the game ends.
    return script + "at scene 5\nat scene 2\n30 quit\n";
}

// The "frame N hash H" lines of each battle in the hash file, a battle starting at frame 0.
std::vector<std::vector<std::string>> Battles(const std::string& file) {
    std::vector<std::vector<std::string>> battles;
    FILE* in = std::fopen(file.c_str(), "r");
    if (!in) return battles;
    char line[128];
    while (std::fgets(line, sizeof(line), in)) {
        const std::string text(line);
        if (text.rfind("frame 0 ", 0) == 0) battles.emplace_back();
        if (!battles.empty()) battles.back().push_back(text.substr(0, text.size() - 1));
    }
    std::fclose(in);
    return battles;
}

class SimGameReplay : public testing::TestWithParam<GameMode> {};

TEST_P(SimGameReplay, PlaysTheGamesReplayToItsLastFrameAndHash) {
    PlayFolder game;
    ConfigData settings;
    settings.replaySaving = kReplaySaveAll;
    ASSERT_TRUE(settings.WriteTo(game.dir().File("config482.dat"), kDataVersionLimited));
    std::vector<std::string> lines;
    const std::string hashes = game.dir().File("hashes.txt");
    ASSERT_EQ(game.Run(RecordAndPlayBack(GetParam()), &lines, "--hashes " + hashes, 8000), 0)
        << game.Errors();
    const std::vector<std::string> replays = game.Replays();
    std::string scenes;
    for (const std::string& line : lines)
        if (line.rfind("hand ", 0) != 0) scenes += line + "\n";
    ASSERT_EQ(replays.size(), 1u) << scenes << game.Errors();
    const std::vector<std::vector<std::string>> battles = Battles(hashes);
    ASSERT_EQ(battles.size(), 2u) << "a recording and its playback";
    const std::vector<std::string>& playback = battles[1];
    ASSERT_GT(playback.size(), static_cast<std::size_t>(kFightFrames));

    const ToolOutput sim =
        FinishTool(StartTool("velmora-sim", "--replay " + replays.front() + " --every", " 2>&1"));
    ASSERT_EQ(sim.status, 0) << sim.output;
    std::string expected;
    for (const std::string& line : playback) expected += line + "\n";
    expected += "final " + playback.back() + "\n";
    EXPECT_EQ(sim.output, expected);
}

INSTANTIATE_TEST_SUITE_P(
    TitleModes, SimGameReplay,
    testing::Values(
        // Random fighters for both sides, the computer fighting player 2.
        GameMode{"VersusTheComputer", 2, Taps({{30, kA}, {50, kA}, {140, kZ}}), 2},
        // One keyboard picks for both: fighter 0 twice, then the decks, stage and music.
        GameMode{"VersusASecondPlayer", 3,
                 Taps({{30, kZ},
                       {100, kZ},
                       {120, kLeft},
                       {140, kZ},
                       {160, kLeft},
                       {180, kZ},
                       {200, kZ},
                       {290, kZ}}),
                 3}),
    [](const testing::TestParamInfo<GameMode>& row) { return std::string(row.param.name); });

}  // namespace sim_game_replay_test_local
}  // namespace
