// Arcade runs played from the title by the game itself, to their end: the CPU fights every
// match for player 1 (velmora-play --cpu-player) against opponents that stand still
// (--still-opponent), so that every match is won and the run meets its whole route: seven
// fighters of the pool, then the final pair (with only this game's data, Vossel and Cradda),
// each loaded between two matches, then the end menu with the cards won. Two runs with
// different fighters, at the tests' seed (play_folder::kPlaySeed): each meets the same route
// and fights the same battles on every run. Each plays about 50,000 frames, so the test is
// left out of the tools' program runs (DISABLED_) and each run is a check of its own
// (velmora_arcade_run_play_0 and velmora_arcade_run_play_1).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/data_version_stamp.h"
#include "support/play_folder.h"

namespace {
namespace arcade_run_play_test_local {

using play_folder::PlayFolder;
using play_folder::Scenes;
using play_folder::Taps;

constexpr int kZ = 44;
constexpr int kX = 45;
constexpr int kEsc = 1;
constexpr int kDown = 208;
constexpr int kRouteLength = 9;
// The CPU that loses none of its presses wins its matches soonest.
constexpr std::uint32_t kHardestCpu = 3;
// The final pair of every run with only this game's data.
constexpr unsigned kFinalPair[] = {18, 19};
constexpr int kFrameLimit = 200000;
constexpr int kBattleFrames = 100000;

struct Pair {
    unsigned player = 0;
    unsigned opponent = 0;
};

// The "frame N fighters C1 C2" lines: each match's pair.
std::vector<Pair> Matches(const std::vector<std::string>& lines) {
    std::vector<Pair> pairs;
    for (const std::string& line : lines) {
        long long frame = 0;
        Pair pair;
        if (std::sscanf(line.c_str(), "frame %lld fighters %u %u", &frame, &pair.player,
                        &pair.opponent) == 3) {
            pairs.push_back(pair);
        }
    }
    return pairs;
}

class ArcadeRunPlay : public testing::TestWithParam<int> {};

// The parameter is the steps down the arcade's wheel of fighters from the first.
TEST_P(ArcadeRunPlay, DISABLED_ARunMeetsItsWholeRouteAndEndsInTheEndMenu) {
    PlayFolder game;
    ConfigData settings;
    settings.replaySaving = kReplaySaveNever;
    settings.difficulty = kHardestCpu;
    ASSERT_TRUE(settings.WriteTo(game.dir().File("config482.dat"), kDataVersionLimited));
    // Arcade is the title's second entry (confirm may still be held from it); the fighter is
    // taken and its panel confirmed.
    std::string script =
        "at scene 2\n" + Taps({{30, kZ}, {60, kDown}, {90, kZ}}) + "at scene 16\n1 up 44\n";
    for (int step = 0; step < GetParam(); ++step) script += Taps({{30 + 20 * step, kDown}});
    script += Taps({{120, kZ}, {150, kZ}}) + "at scene 5\n";
    // Confirm turns the win quotes' pages and closes the end menu's list of cards won,
    // which leaves for the selection; Esc there goes to the title, where the game is quit.
    for (int frame = 30; frame < kBattleFrames; frame += 8) script += Taps({{frame, kZ}});
    script += "at scene 16\n1 up 44\n" + Taps({{30, kEsc}}) + "at scene 2\n" +
              Taps({{100, kX}, {140, kX}, {160, kZ}});
    std::vector<std::string> lines;
    ASSERT_EQ(game.Run(script, &lines, "--cpu-player --still-opponent", kFrameLimit), 0)
        << game.Errors();
    EXPECT_EQ(Scenes(lines), (std::vector<int>{0, 2, 16, 6, 5, 16, 2})) << game.Errors();

    const std::vector<Pair> matches = Matches(lines);
    ASSERT_EQ(matches.size(), static_cast<std::size_t>(kRouteLength)) << game.Errors();
    std::set<unsigned> opponents;
    for (const Pair& match : matches) {
        EXPECT_EQ(match.player, matches.front().player);
        opponents.insert(match.opponent);
    }
    EXPECT_EQ(opponents.size(), static_cast<std::size_t>(kRouteLength)) << "a fighter met twice";
    EXPECT_EQ(matches[kRouteLength - 2].opponent, kFinalPair[0]);
    EXPECT_EQ(matches[kRouteLength - 1].opponent, kFinalPair[1]);
}

// Two different fighters: the wheel's first, and three steps on.
INSTANTIATE_TEST_SUITE_P(TwoFighters, ArcadeRunPlay, testing::Values(0, 3));

}  // namespace arcade_run_play_test_local
}  // namespace
