#pragma once

#include <string>

// Front-end services the game system reaches through one place each: the menu stack and
// menu kit, the progress record, the common cards and the replay files. Those whose
// records come with later work hold nothing yet (no menu is ever open, cards load
// nothing); the progress calls reach the ScoreData and the replay is written to a new
// file named after the two players.

// Menu stack.
void InitMenuKit();
void ShutdownMenuKit();
void UpdateMenuStack();
bool DrawMenuStack();
bool IsMenuOpen();
void CloseVisibleMenus();
void HideMenus(bool hide);

// Progress ("score482.dat").
void ReadScoreFile();
void WriteScoreFile();
void MarkMusicHeard(const std::string& path);

// Common cards and the card bar.
void InitCommonCards();
void ReleaseCommonCards();

// Replays.
void WriteReplayOfMatch(const std::string& player1, const std::string& player2);
