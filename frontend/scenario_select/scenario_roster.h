#pragma once

#include <vector>

class ScoreData;

// The characters the story and arcade selection offers: in story the first story
// character, then the two that its clears open once they are story-available; in arcade
// every versus-available character in id order.
std::vector<int> BuildScenarioRoster(int gameMode, const ScoreData& score);

// Whether the character's story table can be read: a story whose stages are not built yet
// has none, and the selection says so instead of starting it.
bool HasStoryTable(int character);
