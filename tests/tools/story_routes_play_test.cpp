// The three stories played from the title by the game itself, one after the other on one
// progress file: Heltor's, the only one a new player is offered; then Ostlin's, which its
// clear opens; then Jaspet's. The CPU fights every battle for player 1 (velmora-play
// --cpu-player) while confirm, pressed all along, turns the scenes' pages and takes any
// continue; each ending's pages are turned and Esc leaves its staff roll for the title,
// where the end menu lists the cards won. Every stage of each story's table is fought in its
// order, the boss last. Fighting about 150,000 frames it runs minutes (half an hour on a
// loaded machine), so it is
// left out of the tools' program runs (DISABLED_) and runs as a check of its own
// (velmora_story_routes_play).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/csv_table.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/data_version_stamp.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/system/system_tables.h"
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
// Far beyond the stories' length under the CPU: a story that never ends fails on it.
constexpr int kFrameLimit = 400000;
constexpr int kBattleFrames = 120000;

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

TEST(StoryRoutesPlay, DISABLED_TheThreeStoriesFromTheTitleOneAfterTheOther) {
    PlayFolder game;
    ConfigData settings;
    settings.replaySaving = kReplaySaveNever;
    ASSERT_TRUE(settings.WriteTo(game.dir().File("config482.dat"), kDataVersionLimited));
    // Confirm skips the intro, then chooses story, the title's first entry.
    std::string script = "at scene 2\n" + Taps({{30, kZ}, {75, kZ}}) + PlayStory(0);
    // The cursor is still on story.
    for (int story = 1; story < 3; ++story) {
        script += LeaveTheCardList() + Taps({{120, kZ}}) + PlayStory(story);
    }
    // Cancel puts the cursor on quit, and confirm quits.
    script += LeaveTheCardList() + Taps({{120, kX}, {160, kZ}});
    std::vector<std::string> lines;
    ASSERT_EQ(game.Run(script, &lines, "--cpu-player", kFrameLimit), 0) << game.Errors();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().find("frames " + std::to_string(kFrameLimit)), std::string::npos)
        << "the game did not end by its quit entry";

    std::vector<int> expected = {0, kTitle};
    for (int story = 0; story < 3; ++story) {
        expected.insert(expected.end(), {kStorySelect, kLoading, kBattle, kEnding, kTitle});
    }
    EXPECT_EQ(Scenes(lines), expected) << game.Errors();
    // Each story's first stage loads with its character as player 1.
    std::vector<std::string> players;
    for (const std::string& line : lines) {
        if (line.rfind("match ", 0) != 0) continue;
        const std::size_t at = line.find(" player ");
        players.push_back(line.substr(at + 8, line.find(' ', at + 8) - at - 8));
    }
    EXPECT_EQ(players, (std::vector<std::string>{"15", "16", "17"}));
    // Every stage of every story was fought, in the order of its stage table.
    const auto met = OpponentsMet(lines);
    for (int character : kStoryCharacters) {
        const auto found = met.find(static_cast<unsigned>(character));
        ASSERT_NE(found, met.end()) << character;
        EXPECT_EQ(found->second, RouteOpponents(character)) << character;
    }

    ScoreData progress;
    ASSERT_TRUE(ReadScoreFileFrom(game.dir().File(kScoreFileName), &progress));
    for (int character : kStoryCharacters) {
        SCOPED_TRACE("story character " + std::to_string(character));
        EXPECT_NE(progress.storyClearBits[character], 0);
        EXPECT_EQ(progress.storyAvailable[character], 1);
        // The story cards beaten on the way are counted for the results.
        int cleared = 0;
        for (const StoryCardRecord& record : progress.storyCards[character]) {
            cleared += record.timesCleared;
        }
        EXPECT_GT(cleared, 0);
    }
}

}  // namespace story_routes_play_test_local
}  // namespace
