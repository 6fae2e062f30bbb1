#pragma once

#include <vector>

class ScoreData;

// The characters the story and arcade selection offers: in story the first story
// character, then the two that its clears open once they are story-available; in arcade
// every versus-available character in id order.
std::vector<int> BuildScenarioRoster(int gameMode, const ScoreData& score);

// Whether the character's story can be started: a story whose stages are not built yet has
// no table (or one of no stages), and a damaged table (a count that is no number, a table
// cut short) would only lead back to the title; the selection says which instead of
// starting it. A damaged table is named on standard error with its row.
enum class StoryTableState { kPlayable, kMissing, kDamaged };
StoryTableState CheckStoryTableOf(int character);
