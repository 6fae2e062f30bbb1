#include "frontend/scenario_select/scenario_roster.h"

#include <string>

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

bool HasStoryTable(int character) {
    CCsvTable table;
    return table.Load(std::string("data/csv/") + GetCharacterFolderName(character) + "/story.csv");
}
