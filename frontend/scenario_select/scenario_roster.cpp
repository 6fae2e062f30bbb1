#include "frontend/scenario_select/scenario_roster.h"

#include <cstdio>
#include <string>

#include "battle/story/story_table_check.h"
#include "engine/io/csv_table.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/system/game_system.h"

namespace {
// The story can always be played with the first; the other two open one after the other.
constexpr int kFirstStoryCharacter = 15;
constexpr int kLaterStoryCharacters[] = {16, 17};
}  // namespace

std::vector<int> BuildScenarioRoster(int gameMode, const ScoreData& score) {
    std::vector<int> roster;
    if (gameMode == kGameModeStory) {
        roster.push_back(kFirstStoryCharacter);
        for (int character : kLaterStoryCharacters) {
            if (score.storyAvailable[character]) roster.push_back(character);
        }
        return roster;
    }
    for (int character = 0; character < kScoreCharacterCount; ++character) {
        if (score.versusAvailable[character]) roster.push_back(character);
    }
    return roster;
}

StoryTableState CheckStoryTableOf(int character) {
    const std::string path =
        std::string("data/csv/") + GetCharacterFolderName(character) + "/story.csv";
    CCsvTable table;
    if (!table.Load(path)) return StoryTableState::kMissing;
    std::string problem;
    if (!CheckStoryTable(table, &problem)) {
        std::fprintf(stderr, "velmora: story: %s: %s\n", path.c_str(), problem.c_str());
        return StoryTableState::kDamaged;
    }
    table.Rewind();
    // A story of no stages would only go back to the title: it is not built yet.
    return table.ReadInt() > 0 ? StoryTableState::kPlayable : StoryTableState::kMissing;
}
