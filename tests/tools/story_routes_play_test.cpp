// The three stories played from the title by the game itself: Heltor's, the only one a new
// player is offered; Ostlin's, which its clear opens; then Jaspet's, which Ostlin's clear
// opens. Each story is a process of its own, on the progress the stories before it leave (a
// new progress with those stories cleared), so that the routes run side by side. The CPU
// fights every battle for player 1 (velmora-play --cpu-player) while confirm, pressed all
// along, turns the scenes' pages and takes any continue; the ending's pages are turned and Esc
// leaves its staff roll for the title, where the end menu lists the cards won. Every stage of
// the story's table is fought in its order, the boss last. Each story is played at a seed of
// its own, at which the CPU clears it: the game would take the clock's, and the CPU then ran out
// of continues in some runs. Fighting 60,000 to 120,000 frames a story runs minutes, so the
// test is left out of the tools' program runs (DISABLED_) and each story is a check of its own
// (velmora_story_routes_play_0 to _2).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/csv_table.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/data_version_stamp.h"
#include "frontend/playerdata/player_file_saves.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/system/system_tables.h"
#include "support/built_archives.h"
#include "support/play_folder.h"

namespace {
namespace story_routes_play_test_local {

using play_folder::PlayFolder;
using play_folder::Scenes;
using play_folder::Taps;

constexpr int kZ = 44;
constexpr int kX = 45;
constexpr int kEsc = 1;
constexpr int kDown = 208;
constexpr int kTitle = 2;
constexpr int kStorySelect = 16;
constexpr int kLoading = 6;
constexpr int kBattle = 5;
constexpr int kEnding = 20;
constexpr int kStoryCharacters[] = {15, 16, 17};
constexpr int kStoryCount = 3;
// The seed each story is played at. A change to the fighters or the story programs fights other
// battles at every seed: when the CPU runs out of continues at one, the test says so, and a seed
// at which it clears is taken here (velmora-play SCRIPT --cpu-player --seed N plays one).
constexpr std::uint32_t kStorySeeds[kStoryCount] = {1, 1, 1};
// Far beyond a story's length under the CPU: a story that never ends fails on it.
constexpr int kFrameLimit = 300000;
// Confirm is tapped through this many frames from the first battle on: a story's battles
// under the CPU take up to about 120,000 frames, and their length varies from run to run.
constexpr int kBattleFrames = 200000;

// One story from the story selection: the wheel steps down to the story's character, its
// panel is confirmed at the offered difficulty, every battle is fought, the ending's pages
// are turned and Esc leaves its staff roll.
std::string PlayStory(int wheelSteps) {
    // Confirm may still be held from the title's last tap.
    std::string script = "at scene 16\n1 up 44\n";
    for (int step = 0; step < wheelSteps; ++step) script += Taps({{30 + 20 * step, kDown}});
    script += Taps({{90, kZ}, {120, kZ}}) + "at scene 5\n";
    for (int frame = 30; frame < kBattleFrames; frame += 8) script += Taps({{frame, kZ}});
    // Confirm may still be held from the battle's last tap.
    return script + "at scene 20\n1 up 44\n" +
           Taps({{30, kZ}, {60, kZ}, {90, kZ}, {120, kZ}, {400, kEsc}, {800, kEsc}});
}

// Back on the title after an ending: the first confirm opens the end menu with the cards
// won, the second closes it (no replay is kept) and the title's menu takes the keys.
std::string LeaveTheCardList() {
    return "at scene 2\n" + Taps({{30, kZ}, {60, kZ}});
}

// The opponents of a story's stages, in order, as its stage table names them.
std::vector<unsigned> RouteOpponents(int character) {
    CCsvTable table;
    std::ifstream in(std::filesystem::path(VELMORA_DATA_SOURCES) / "csv" /
                     GetCharacterFolderName(character) / "story.csv");
    std::stringstream text;
    text << in.rdbuf();
    table.Parse(text.str());
    std::vector<unsigned> opponents;
    const std::int32_t stages = table.ReadInt();
    for (std::int32_t stage = 0; stage < stages && table.NextRow(); ++stage) {
        table.ReadInt();
        std::string folder;
        table.ReadString(&folder);
        opponents.push_back(FindCharacterId(folder));
        const std::int32_t patterns = table.ReadInt();
        for (std::int32_t row = 0; row < patterns; ++row) table.NextRow();
    }
    return opponents;
}

// The "frame N fighters C1 C2" lines: the opponents each player 1 met, by player 1.
std::map<unsigned, std::vector<unsigned>> OpponentsMet(const std::vector<std::string>& lines) {
    std::map<unsigned, std::vector<unsigned>> met;
    for (const std::string& line : lines) {
        long long frame = 0;
        unsigned player = 0;
        unsigned opponent = 0;
        if (std::sscanf(line.c_str(), "frame %lld fighters %u %u", &frame, &player, &opponent) ==
            3) {
            met[player].push_back(opponent);
        }
    }
    return met;
}

// The lines from the first battle scene's entry to the scene after it.
std::vector<std::string> FirstBattle(const std::vector<std::string>& lines) {
    std::vector<std::string> battle;
    bool in = false;
    for (const std::string& line : lines) {
        long long frame = 0;
        int scene = 0;
        if (std::sscanf(line.c_str(), "frame %lld scene %d", &frame, &scene) == 2) {
            if (in) return battle;
            in = scene == kBattle;
        }
        if (in) battle.push_back(line);
    }
    return battle;
}

// The progress the stories before `story` leave: a new progress (the cards and story
// records of the built data set) with each of them cleared at `difficulty`, written into the
// game's folder as the game writes it on each clear.
void WriteProgressBefore(int story, std::uint32_t difficulty, const PlayFolder& game) {
    SetPackedDataEnabled(true);
    ASSERT_TRUE(MountBuiltArchives());
    {
        ScopedCurrentDir inGame(game.dir().Path());
        ScoreData progress;
        progress.InitNew();
        for (int earlier = 0; earlier < story; ++earlier) {
            progress.SetStoryCleared(kStoryCharacters[earlier], static_cast<int>(difficulty));
        }
    }
    // A clear's progress is written on the saving thread.
    FinishPlayerFileSaves();
    ResetPackageManager();
    ASSERT_TRUE(std::filesystem::exists(game.dir().File(kScoreFileName)));
}

// The parameter is the story: its place on the story selection's wheel.
class StoryRoutesPlay : public testing::TestWithParam<int> {};

TEST_P(StoryRoutesPlay, DISABLED_AStoryFromTheTitleToItsEnding) {
    const int story = GetParam();
    const int character = kStoryCharacters[story];
    PlayFolder game;
    ConfigData settings;
    settings.replaySaving = kReplaySaveNever;
    ASSERT_TRUE(settings.WriteTo(game.dir().File("config482.dat"), kDataVersionLimited));
    if (story > 0) {
        ASSERT_NO_FATAL_FAILURE(WriteProgressBefore(story, settings.difficulty, game));
    }
    // Confirm skips the intro, then chooses story, the title's first entry; cancel then puts
    // the cursor on quit, and confirm quits.
    const std::string script = "at scene 2\n" + Taps({{30, kZ}, {75, kZ}}) + PlayStory(story) +
                               LeaveTheCardList() + Taps({{120, kX}, {160, kZ}});
    const std::uint32_t seed = kStorySeeds[story];
    std::vector<std::string> lines;
    ASSERT_EQ(game.Run(script, &lines, "--cpu-player", kFrameLimit, seed), 0) << game.Errors();
    ASSERT_FALSE(lines.empty());
    const std::vector<unsigned> route = RouteOpponents(character);
    ASSERT_FALSE(route.empty()) << character;
    EXPECT_EQ(route.back(), static_cast<unsigned>(kBossCharacterId)) << "the boss comes last";

    // The battle scene ends in the ending, or the CPU ran out of continues at this seed: said
    // plainly, not as the scenes and stages of the story chosen again that follow.
    const std::vector<int> scenes = Scenes(lines);
    const auto battle = std::find(scenes.begin(), scenes.end(), kBattle);
    ASSERT_NE(battle, scenes.end()) << game.Errors();
    if (battle + 1 != scenes.end() && *(battle + 1) == kStorySelect) {
        const std::vector<unsigned> fought =
            OpponentsMet(FirstBattle(lines))[static_cast<unsigned>(character)];
        const int last = fought.empty() ? -1 : static_cast<int>(fought.back());
        FAIL() << "the CPU ran out of continues in " << GetCharacterFolderName(character)
               << "'s story at seed " << seed << ", at stage " << fought.size() << " of "
               << route.size() << " (" << GetCharacterFolderName(last)
               << "): take a seed at which it clears (kStorySeeds)";
    }
    EXPECT_EQ(lines.back().find("frames " + std::to_string(kFrameLimit)), std::string::npos)
        << "the game did not end by its quit entry";

    EXPECT_EQ(scenes,
              (std::vector<int>{0, kTitle, kStorySelect, kLoading, kBattle, kEnding, kTitle}))
        << game.Errors();
    // The story's first stage loads with its character as player 1.
    std::vector<std::string> players;
    for (const std::string& line : lines) {
        if (line.rfind("match ", 0) != 0) continue;
        const std::size_t at = line.find(" player ");
        players.push_back(line.substr(at + 8, line.find(' ', at + 8) - at - 8));
    }
    EXPECT_EQ(players, std::vector<std::string>{std::to_string(character)});
    // Every stage of the story was fought, in the order of its stage table.
    const auto met = OpponentsMet(lines);
    const auto found = met.find(static_cast<unsigned>(character));
    ASSERT_NE(found, met.end()) << character;
    EXPECT_EQ(found->second, route) << character;
    EXPECT_EQ(met.size(), 1u) << "only the story's character is player 1";

    ScoreData progress;
    ASSERT_TRUE(ReadScoreFileFrom(game.dir().File(kScoreFileName), &progress));
    EXPECT_NE(progress.storyClearBits[character], 0);
    EXPECT_EQ(progress.storyAvailable[character], 1);
    // The clear offers the next story.
    if (story + 1 < kStoryCount) {
        EXPECT_EQ(progress.storyAvailable[kStoryCharacters[story + 1]], 1);
    }
    // The story cards beaten on the way are counted for the results.
    int cleared = 0;
    for (const StoryCardRecord& record : progress.storyCards[character]) {
        cleared += record.timesCleared;
    }
    EXPECT_GT(cleared, 0);
}

INSTANTIATE_TEST_SUITE_P(ThreeStories, StoryRoutesPlay, testing::Range(0, kStoryCount));

}  // namespace story_routes_play_test_local
}  // namespace
