#pragma once

#include <vector>

class ScoreData;

// The characters the story and arcade selection offers: in story the first story
// character, then the two that its clears open once they are story-available; in arcade
// every versus-available character in id order.
std::vector<int> BuildScenarioRoster(int gameMode, const ScoreData& score);
